/*
 * Draws referee sheets from a layout description, one page per match row. skrivDommerskjema builds
 * an Arkside for each row and draws in a fixed order: heading, the layout's side block, grid
 * posts, footer posts and free text, then a new page. The Post constructors describe the text,
 * line and box entries of the grid and footer. tegnPoster filters these entries by the number of
 * ends and the extra-ends option, and passes their Y through the page offset unless it is fixed.
 * The database helpers find a team's pool, its participants and a player's club.
 */
#include "refsheets/dommerskjema.h"

#include "app/sammenligning.h"
#include "database/database.h"

#include <algorithm>
#include <cmath>

namespace kv {

QString medPrikker(const char* tekst, int prikker)
{
    // Example: "Navn" with 3 dots gives "Navn ...".
    return QString::fromUtf8(tekst) + QLatin1Char(' ') + QString(prikker, QLatin1Char('.'));
}

Post Post::Tekst(double x, double y, Tekstpar t, Canvas::End slutt, Nar nar)
{
    Post p;
    p.slag = Slag::Tekst;
    p.nar = nar;
    p.x1 = x;
    p.y1 = y;
    p.tekst = std::move(t);
    p.slutt = slutt;
    return p;
}

Post Post::Tekst(double x, Tekstpar t, Canvas::End slutt, Nar nar)
{
    Post p = Tekst(x, 0, std::move(t), slutt, nar);
    // Without a Y the text prints on the current line: tegnPoster moves only X.
    p.settY = false;
    return p;
}

Post Post::FastTekst(double x, double sideY, Tekstpar t, Canvas::End slutt, Nar nar)
{
    Post p = Tekst(x, sideY, std::move(t), slutt, nar);
    // A fixed Y is used as given and is not passed through the page offset s.y.
    p.fastY = true;
    return p;
}

Post Post::Linje(double x1, double y1, double x2, double y2, Nar nar)
{
    Post p;
    p.slag = Slag::Linje;
    p.nar = nar;
    p.x1 = x1;
    p.y1 = y1;
    p.x2 = x2;
    p.y2 = y2;
    return p;
}

Post Post::Boks(double x1, double y1, double x2, double y2, Nar nar)
{
    Post p = Linje(x1, y1, x2, y2, nar);
    // A box reuses the line's two corners and changes only its kind.
    p.slag = Slag::Boks;
    return p;
}

namespace {

bool skalTegnes(Nar nar, const Dommerskjemavalg& v)
{
    switch (nar) {
    case Nar::Alltid: return true;
    case Nar::Omganger4: return v.omganger() == 4;
    // Any number of ends other than 4 counts as the six-end layout.
    case Nar::Omganger6: return v.omganger() != 4;
    case Nar::Ekstra: return !v.UtenEkstraOmganger;
    }
    // Reached only for a value outside the enum.
    return true;
}

void rektangel(Arkside& s, const Rektangel& r)
{
    s.c.box(r.x1, s.y(r.y1), r.x2, s.y(r.y2));
}

// The free text as one line: a line break prints as a blank.
QString enLinje(QString tekst)
{
    // CRLF is replaced first so that the pair becomes one blank, not two.
    tekst.replace(QLatin1String("\r\n"), QLatin1String(" "));
    tekst.replace(QLatin1Char('\r'), QLatin1Char(' '));
    tekst.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return tekst;
}

} // namespace

double sentrering(const Canvas& c, const QString& navn, double bredde)
{
    // Half the spare width, rounded to a whole number; it is negative when the trimmed name is
    // wider than the field. Example: a width of 4000 and a name 1000 wide give 1500.
    return std::nearbyint((bredde - c.textWidth(navn.trimmed())) / 2);
}

QString sentrertTilKant(const Canvas& c, const QString& navn, double x, double bredde, double venstre, double hoyre)
{
    const double midt = x + bredde / 2;
    // The name may reach from its centre to the nearer box edge, less 100. Example: x 1000, width
    // 4000, edges 500 and 6000: the centre is 3000, the half width min(2500, 3000) - 100 = 2400,
    // and the name may be up to 4800 wide.
    const double halv = std::min(midt - venstre, hoyre - midt) - 100;
    const QString blekk = navn.trimmed();
    const QString kuttet = tilKant(c, 0, QString(), blekk, 2 * halv);
    // An uncut name is returned as given, with its blanks, so that sentrering still trims it the
    // same way.
    return kuttet.size() == blekk.size() ? navn : kuttet;
}

void tegnHode(Arkside& s)
{
    Canvas& c = s.c;
    const Hodeoppsett& h = s.o.hode;
    const Dommerskjemavalg& v = s.v;
    const Arkrad& r = s.rad;

    c.setFontSize(s.o.tittelStorrelse);
    // The title and code positions are absolute; every later Y goes through the page offset s.y.
    c.moveTo(h.tittelX, h.tittelY);
    c.print(h.tittel.i(v));
    c.print(v.TypeSpill, Canvas::End::Line);
    c.setFontSize(s.o.kodeStorrelse);
    c.moveTo(h.kodeX, h.kodeY);
    c.print(s.o.kode, Canvas::End::Line);
    switch (h.merke) {
    // The mark is drawn from a point to that same point, as a line or as a filled box.
    case Hodeoppsett::Merke::Linje: c.line(h.merkeX, s.y(h.merkeY), h.merkeX, s.y(h.merkeY)); break;
    case Hodeoppsett::Merke::FyltBoks:
        c.box(h.merkeX, s.y(h.merkeY), h.merkeX, s.y(h.merkeY), QColor(Qt::black));
        break;
    case Hodeoppsett::Merke::Ingen: break;
    }
    c.setFontSize(s.o.brodStorrelse);

    c.moveTo(h.datoX, s.y(h.datoY));
    c.print(h.dato.i(v));
    if (!v.Tomt)
        c.print(v.TurneringDato.trimmed() + (r.Dag != 1 ? h.dag2.i(v) : QString()));
    c.setX(h.puljeX);
    c.print(v.Cup ? QStringLiteral("Cup ") + h.pulje.i(v) : h.pulje.i(v));
    if (!v.Tomt)
        c.printNumber(v.Pulje);
    c.setX(h.kampX);
    c.print(h.kamp.i(v));
    if (!v.Tomt) {
        // A return-pass sheet prints the match number followed by the layout's return text.
        if (r.returmerke)
            c.print(QString::number(r.KampNr) + h.retur, Canvas::End::Line);
        else
            c.printNumber(r.KampNr, Canvas::End::Line);
    }

    c.moveTo(h.tidX, s.y(h.tidY));
    c.print(h.tid.i(v));
    if (!v.Tomt && !v.UtenTid)
        c.print(r.KampTid);
    // A long class, court or tournament name ends before the next item of its
    // line, or inside the heading box.
    const double kant = h.boks.x2;
    c.setX(h.klasseX);
    c.print(h.klasse.i(v));
    if (!v.Tomt)
        skrivTilKant(c, v.Klasse.trimmed(), h.baneX - 100);
    c.setX(h.baneX);
    // The court name is printed even on a blank sheet.
    c.print(h.bane.i(v) + tilKant(c, h.baneX, h.bane.i(v), r.BaneNavn, kant));

    c.moveTo(h.turneringX, s.y(h.turneringY));
    c.print(h.turnering.i(v));
    // The tournament name and place print on every sheet, blank or not, joined by " / ".
    skrivTilKant(c, v.TurneringNavn.trimmed() + QStringLiteral(" / ") + v.TurneringSted.trimmed(), kant,
                 Canvas::End::Line);
    rektangel(s, h.boks);
}

void Lagnavnblokk::tegnBoks(Arkside& s, int side) const
{
    Canvas& c = s.c;
    const Lagboks& b = m_boks;
    // A long name is cut to stay inside its box, clear of the other side's.
    const QString navn = sentrertTilKant(c, side == 0 ? s.rad.HLag : s.rad.BLag, b.navnX[side],
                                         b.sentreringsbredde, b.boks[side].x1, b.boks[side].x2);
    rektangel(s, b.boks[side]);
    c.moveTo(b.navnX[side], s.y(b.navnY));
    // The centring offset is added to the box's name X after moving there.
    c.setX(c.x() + sentrering(c, navn, b.sentreringsbredde));
    if (!s.v.Tomt)
        c.print(navn, Canvas::End::Line);
    c.line(b.boks[side].x1, s.y(b.skilleY), b.boks[side].x2, s.y(b.skilleY));
    c.moveTo(b.fargeX[side], s.y(b.fargeY));
    // The colour line prints on blank sheets too.
    c.print((side == 0 ? s.v.Hjemmefarge : s.v.Bortefarge) + b.fargeEtterledd.i(s.v), Canvas::End::Line);
}

void Lagnavnblokk::tegn(Arkside& s) const
{
    tegnBoks(s, 0);
    tegnBoks(s, 1);
}

int lagetsPulje(const Database& db, const Dommerskjemavalg& v, const QString& lag)
{
    // In a series every team belongs to the sheet's pool. A cup team is looked up by the first 30
    // characters of its name, and the lowest matching pool is taken; 0 when none matches.
    if (!v.Cup)
        return v.Pulje;
    const std::optional<Row> r =
        db.first(QStringLiteral("SELECT Pulje FROM SerieTabell WHERE ") + sqlSammeNavn(u"substr(Lag, 1, 30)")
                     + QStringLiteral(" ORDER BY Pulje, rowid LIMIT 1"),
                 {lag.trimmed()});
    return r ? r->toInt(u"Pulje") : 0;
}

QStringList deltakere(const Database& db, int pulje, const QString& lag, bool tomRute)
{
    QStringList navn;
    // An empty slot has no participants, so its list prints only blanks.
    if (tomRute)
        return navn;
    const Rows rader = db.query(QStringLiteral("SELECT Deltaker FROM Deltakere WHERE Pulje = ? AND ")
                                    + sqlSammeNavn(u"substr(Lag, 1, 30)") + QStringLiteral(" ORDER BY rowid"),
                                {pulje, lag.trimmed()});
    for (const Row& r : rader)
        navn << r.text(u"Deltaker");
    return navn;
}

std::optional<QString> klubb(const Database& db, int pulje, const QString& spiller)
{
    const std::optional<Row> r =
        db.first(QStringLiteral("SELECT Lag2 FROM SerieTabell WHERE Pulje = ? AND ") + sqlSammeNavn(u"substr(Lag, 1, 30)")
                     + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                 {pulje, spiller.trimmed()});
    // Both a missing row and a Null club give none.
    if (!r || r->isNull(u"Lag2"))
        return std::nullopt;
    return r->text(u"Lag2");
}

void Deltakerblokk::tegn(Arkside& s) const
{
    Lagnavnblokk::tegn(s);
    Canvas& c = s.c;
    const Deltakerlinjer& l = m_linjer;
    for (int side = 0; side < 2; ++side) {
        const QString& lag = side == 0 ? s.rad.HLag : s.rad.BLag;
        const QStringList navn = deltakere(s.db, lagetsPulje(s.db, s.v, lag), lag, s.rad.tomRute);
        const QString& etikett = l.etikett.i(s.v);
        // A name ends at the right edge of its team's box.
        const double kant = boks().boks[side].x2;
        for (int i = 0; i < static_cast<int>(l.y.size()); ++i) {
            c.moveTo(l.x[side], s.y(l.y[static_cast<size_t>(i)]));
            // The label takes the 1-based line number, so the first line reads as number 1.
            const QString ledd = etikett.arg(i + 1);
            // A team with more participants than lines shows only the first ones; lines with no
            // participant get the layout's dots.
            c.print(i < navn.size() ? ledd + tilKant(c, l.x[side], ledd, navn[i], kant)
                                    : ledd + QString(l.prikker, QLatin1Char('.')),
                    Canvas::End::Line);
        }
    }
}

void tegnPoster(Arkside& s, const std::vector<Post>& poster)
{
    Canvas& c = s.c;
    for (const Post& p : poster) {
        // Posts are drawn in list order, and skipped ones leave the cursor where it was.
        if (!skalTegnes(p.nar, s.v))
            continue;
        const double y1 = p.fastY ? p.y1 : s.y(p.y1);
        const double y2 = p.fastY ? p.y2 : s.y(p.y2);
        switch (p.slag) {
        case Post::Slag::Tekst:
            if (p.settY)
                c.moveTo(p.x1, y1);
            else
                c.setX(p.x1);
            c.print(p.tekst.i(s.v), p.slutt);
            break;
        case Post::Slag::Linje: c.line(p.x1, y1, p.x2, y2); break;
        case Post::Slag::Boks: c.box(p.x1, y1, p.x2, y2); break;
        }
    }
}

void tegnFritekst(Arkside& s)
{
    if (!s.v.FriTekstPaArk)
        return;
    const Fritekstlinje& f = s.o.fritekst;
    // The free text starts on the line after whatever was printed last, which is why it is drawn
    // after the footer.
    s.c.newLine();
    s.c.setX(f.x);
    // A long text, or one of wide letters, is cut where it would cross the
    // frame, so that it stays on the sheet and on the paper.
    s.c.print(tilKant(s.c, f.x, QString(), enLinje(s.v.FriTekst.left(f.tegn)), f.kant), Canvas::End::Line);
}

void skrivDommerskjema(Canvas& c, const Database& db, const Dommerskjemavalg& v, const Arkoppsett& o,
                       const std::vector<Arkrad>& rader)
{
    try {
        for (const Arkrad& rad : rader) {
            Arkside s{c, db, v, o, rad};
            // The line width is set again on every page before anything is drawn.
            c.setDrawWidth(o.strekbredde);
            tegnHode(s);
            if (o.side)
                o.side->tegn(s);
            tegnPoster(s, o.rutenett);
            tegnPoster(s, o.bunn);
            tegnFritekst(s);
            // Every row, the last one included, ends with a new page; an empty row list only ends
            // the document.
            c.newPage();
        }
    } catch (...) {
        // The pages printed so far go to the printer; the failure is the
        // print command's to report.
        c.endDocument();
        // The exception is passed on after the document has been closed.
        throw;
    }
    c.endDocument();
}

} // namespace kv
