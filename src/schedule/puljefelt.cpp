/*
 * Reads and writes the per-pool row of PuljeData: the eight time fields of the normal or return
 * setup, and the class, game type, courts and day-2 fields. It also handles the two print choices
 * kept in Versjon. Values from the boxes are checked first, times by gyldigTidsverdi and courts by
 * banelisteFeil; a warning in the interface language stops the store. Stored times that fail the
 * check are read as an empty text and collected for erstattetTekst. Field writes go through
 * skrivRad in one transaction and end with poolDataChanged for the pool.
 */
#include "schedule/puljefelt.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "database/database.h"
#include "schedule/baneliste.h"
#include "schedule/sprakvalg.h"

namespace kv {

namespace {

// Column names after the N or R of the setup, in the order of the boxes.
const char* const Tidskolonner[AntallTidsfelt] = {"StartTid1", "InterVall1", "StartPause1", "Pause1",
                                                  "StartTid2", "InterVall2", "StartPause2", "Pause2"};

// R is used for the return setup and N otherwise; for example, Retur with i = 5 gives
// "RInterVall2".
QString kolonne(Oppsettvalg oppsett, int i)
{
    return QLatin1String(oppsett == Oppsettvalg::Retur ? "R" : "N") + QLatin1String(Tidskolonner[i]);
}

// Gives none both for a column absent from the row and for a NULL one, so callers cannot tell the
// two apart.
std::optional<QString> tekstfelt(const Row& r, const char* navn)
{
    const QString n = QString::fromLatin1(navn);
    if (!r.has(n) || r.isNull(n))
        return std::nullopt;
    return r.text(n);
}

std::optional<bool> janeifelt(const Row& r, const char* navn)
{
    const QString n = QString::fromLatin1(navn);
    if (!r.has(n) || r.isNull(n))
        return std::nullopt;
    return r.yes(n);
}

// When several rows share the pool number, the earliest written one is read.
std::optional<Row> puljerad(const Database& db, int pulje)
{
    return db.first(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr = ? ORDER BY rowid"), {pulje});
}

const LangText Klokkeslettfeil{
    "\"%1\" er ikke et gyldig klokkeslett (0000-2400).\rPuljedata er ikke lagret.",
    "\"%1\" er ikke et gyldigt klokkeslæt (0000-2400).\rPuljedata er ikke gemt.",
    "\"%1\" is not a valid time of day (0000-2400).\rThe group data are not stored.",
    "\"%1\" är inte ett giltigt klockslag (0000-2400).\rGruppdata är inte sparade.",
    "\"%1\" ei ole kelvollinen kellonaika (0000-2400).\rRyhmän tietoja ei ole tallennettu.",
};
const LangText Minuttfeil{
    "\"%1\" er ikke et gyldig antall minutter (0-200).\rPuljedata er ikke lagret.",
    "\"%1\" er ikke et gyldigt antal minutter (0-200).\rPuljedata er ikke gemt.",
    "\"%1\" is not a valid number of minutes (0-200).\rThe group data are not stored.",
    "\"%1\" är inte ett giltigt antal minuter (0-200).\rGruppdata är inte sparade.",
    "\"%1\" ei ole kelvollinen minuuttimäärä (0-200).\rRyhmän tietoja ei ole tallennettu.",
};
// The second line when the value stops a schedule instead of a store.
const LangText IkkeLagret{"Puljedata er ikke lagret.", "Puljedata er ikke gemt.", "The group data are not stored.",
                          "Gruppdata är inte sparade.", "Ryhmän tietoja ei ole tallennettu."};
// Replaces IkkeLagret inside the two texts above. The replace in feltfeilTekst works only while
// IkkeLagret matches their second line word for word in each of the five languages.
const LangText IkkeLaget{"Kampoppsettet er ikke laget.", "Kampprogrammet er ikke lavet.",
                         "The competition setup is not made.", "Matchuppställningen är inte gjord.",
                         "Ottelun kokoonpanoa ei ole tehty."};
const LangText Erstattet{
    "Pulje %1: lagrede tider som ikke kan brukes, er erstattet med standardverdien:",
    "Pulje %1: gemte tider, som ikke kan bruges, er erstattet med standardværdien:",
    "Group %1: stored times that cannot be used are replaced by the default:",
    "Grupp %1: sparade tider som inte kan användas är ersatta med standardvärdet:",
    "Ryhmä %1: tallennetut ajat, joita ei voi käyttää, on korvattu oletusarvolla:",
};
// Indexed by field number modulo 4: the day-2 fields 4 to 7 reuse the names of 0 to 3 and get Dag2
// appended.
const LangText Tidsfeltnavn[4] = {
    {"Starttid", "Starttid", "Start time", "Starttid", "Aloitusaika"},
    {"Intervall", "Interval", "Interval", "Intervall", "Väli"},
    {"Start pause", "Start pause", "Pause start", "Start paus", "Tauon alku"},
    {"Varighet pause", "Varighed pause", "Pause length", "Längd paus", "Tauon pituus"},
};
const LangText Dag2{" 2. dag", " 2. dag", " day 2", " dag 2", " päivä 2"};
const LangText Returoppsett{"Returoppsett: ", "Returprogram: ", "Return setup: ", "Returuppställning: ",
                            "Paluukierros: "};
const LangText Feiltittel{"Puljedata", "Puljedata", "Group data", "Gruppdata", "Ryhmän tiedot"};

// Counts the pool's rows. When there are none and nyRad is set, it inserts a row holding only
// PuljeNr before the update; without nyRad nothing is written and funnet stays false. Column names
// go into the SQL text while the values are bound in order, with the pool number appended last for
// the WHERE clause. verdier is taken by value, so that append leaves the caller's list alone. The
// update reaches every row of the pool.
void skrivRad(AppState& app, int pulje, const QStringList& kolonner, QVariantList verdier, bool nyRad, bool& funnet)
{
    Database& db = app.db();
    db.transaction([&] {
        funnet = db.scalar(QStringLiteral("SELECT COUNT(*) FROM PuljeData WHERE PuljeNr = ?"), {pulje}).toInt() > 0;
        if (!funnet) {
            if (!nyRad)
                return;
            db.exec(QStringLiteral("INSERT INTO PuljeData (PuljeNr) VALUES (?)"), {pulje});
            funnet = true;
        }
        QString sql = QStringLiteral("UPDATE PuljeData SET ");
        for (int i = 0; i < kolonner.size(); ++i)
            sql += (i ? QStringLiteral(", ") : QString()) + kolonner[i] + QStringLiteral(" = ?");
        sql += QStringLiteral(" WHERE PuljeNr = ?");
        verdier.append(pulje);
        db.exec(sql, verdier);
    });
}

} // namespace

// Box order is start, interval, pause start and pause length for day 1, then the same for day 2.
// Retur, and any value outside the enum, gives the return set.
const Tidsfelt& standardtider(Standardtider hvilke)
{
    static const Tidsfelt lasting{"1000", "30", "1200", "0", "1000", "30", "1200", "0"};
    static const Tidsfelt normal{"1000", "30", "1200", "0", "1300", "30", "1430", "0"};
    static const Tidsfelt retur{"1300", "30", "1430", "0", "1300", "30", "1430", "0"};
    switch (hvilke) {
    case Standardtider::Lasting: return lasting;
    case Standardtider::Normal: return normal;
    case Standardtider::Retur: break;
    }
    return retur;
}

// Gives none when the pool has no row. A stored value that fails gyldigTidsverdi is reported with
// its trimmed text, when erstattet is given, and is replaced by an empty text. A NULL column stays
// none and is not reported.
std::optional<LesteTidsfelt> lesTidsfelt(const Database& db, int pulje, Oppsettvalg oppsett,
                                         std::vector<ErstattetTid>* erstattet)
{
    const std::optional<Row> r = puljerad(db, pulje);
    if (!r)
        return std::nullopt;
    LesteTidsfelt ut;
    for (int i = 0; i < AntallTidsfelt; ++i) {
        ut[i] = tekstfelt(*r, kolonne(oppsett, i).toLatin1().constData());
        if (ut[i] && !gyldigTidsverdi(*ut[i], erKlokkeslett(i))) {
            if (erstattet)
                erstattet->push_back({oppsett, i, ut[i]->trimmed()});
            ut[i] = QString();
        }
    }
    return ut;
}

// Writes one line per replaced value after the heading. For example, felt 5 of the return setup
// gives Returoppsett, then Tidsfeltnavn[1] (5 % 4 = 1), then Dag2 (since 5 >= 4), then the value
// in quotes.
QString erstattetTekst(const QString& sprak, int pulje, const std::vector<ErstattetTid>& erstattet)
{
    QString t = kampoppsettTekst(sprak, Erstattet).arg(pulje);
    for (const ErstattetTid& e : erstattet) {
        t += QLatin1Char('\r');
        if (e.oppsett == Oppsettvalg::Retur)
            t += kampoppsettTekst(sprak, Returoppsett);
        t += kampoppsettTekst(sprak, Tidsfeltnavn[e.felt % 4]);
        if (e.felt >= 4)
            t += kampoppsettTekst(sprak, Dag2);
        t += QStringLiteral(": \"%1\"").arg(e.verdi);
    }
    return t;
}

QString tidsfeltTittel(const QString& sprak)
{
    return kampoppsettTekst(sprak, Feiltittel);
}

std::optional<Puljerad> lesPuljerad(const Database& db, int pulje)
{
    const std::optional<Row> r = puljerad(db, pulje);
    if (!r)
        return std::nullopt;
    Puljerad p;
    p.TypeSpill = tekstfelt(*r, "TypeSpill");
    p.Klasse = tekstfelt(*r, "Klasse");
    p.Klasse_T = tekstfelt(*r, "Klasse_T");
    p.Baner1 = tekstfelt(*r, "Baner1");
    p.Lag1Dag2 = tekstfelt(*r, "Lag1Dag2");
    p.FriTekst = tekstfelt(*r, "FriTekst");
    p.Dag2Angitt = janeifelt(*r, "Dag2Angitt");
    p.KO_Opsjon1 = janeifelt(*r, "KO_Opsjon1");
    return p;
}

// The first failing field in box order wins. The break time brudd is checked last, as a clock
// time, and is reported as field -1.
std::optional<Feltfeil> sjekkTidsfelt(const Tidsfelt& tider, const QString* brudd)
{
    for (int i = 0; i < AntallTidsfelt; ++i)
        if (!gyldigTidsverdi(tider[i], erKlokkeslett(i)))
            return Feltfeil{i, tider[i].trimmed()};
    if (brudd && !gyldigTidsverdi(*brudd, true))
        return Feltfeil{-1, brudd->trimmed()};
    return std::nullopt;
}

// Field -1 and the clock-time fields get the clock-time text; the rest get the minutes text.
QString feltfeilTekst(const QString& sprak, const Feltfeil& feil, bool oppsett)
{
    const bool klokkeslett = feil.felt < 0 || erKlokkeslett(feil.felt);
    QString t = kampoppsettTekst(sprak, klokkeslett ? Klokkeslettfeil : Minuttfeil).arg(feil.verdi);
    if (oppsett)
        t.replace(kampoppsettTekst(sprak, IkkeLagret), kampoppsettTekst(sprak, IkkeLaget));
    return t;
}

// Times are checked before courts, and either failure writes nothing. Text fields are stored
// trimmed, and Lag1Dag2 as the number ValInt reads from it. KO_Opsjon1 is written only when set,
// so an unset value keeps the stored one. IngenRad means the pool had no row and nyRad was false.
Lagring lagrePuljefelt(AppState& app, MessageService& msg, int pulje, Oppsettvalg oppsett, const Puljefelt& felt,
                       bool nyRad)
{
    if (const std::optional<Feltfeil> feil = sjekkTidsfelt(felt.tider, &felt.Lag1Dag2)) {
        msg.show(MsgIcon::Warning, kampoppsettTekst(app.Sprak, Feiltittel), feltfeilTekst(app.Sprak, *feil));
        return Lagring::Avvist;
    }
    if (const std::optional<QString> feil = banelisteFeil(felt.Baner1, Banefelt::Bane, app.Sprak, true)) {
        msg.show(MsgIcon::Warning, banelisteFeilTittel(app.Sprak), *feil);
        return Lagring::Avvist;
    }
    QStringList kolonner;
    QVariantList verdier;
    for (int i = 0; i < AntallTidsfelt; ++i) {
        kolonner << kolonne(oppsett, i);
        verdier << felt.tider[i].trimmed();
    }
    kolonner << QStringLiteral("Klasse") << QStringLiteral("TypeSpill") << QStringLiteral("Baner1")
             << QStringLiteral("Dag2Angitt") << QStringLiteral("Lag1Dag2") << QStringLiteral("FriTekst");
    verdier << felt.Klasse.trimmed() << felt.TypeSpill.trimmed() << felt.Baner1.trimmed() << felt.Dag2Angitt
            << QString::number(ValInt(felt.Lag1Dag2)) << felt.FriTekst.trimmed();
    if (felt.KO_Opsjon1) {
        kolonner << QStringLiteral("KO_Opsjon1");
        verdier << *felt.KO_Opsjon1;
    }
    bool funnet = false;
    skrivRad(app, pulje, kolonner, verdier, nyRad, funnet);
    if (!funnet)
        return Lagring::IngenRad;
    emit app.tournament.poolDataChanged(pulje);
    return Lagring::Lagret;
}

// Writes only the eight time columns of the chosen setup and never creates a row. A pool without a
// row gives IngenRad and no signal.
Lagring lagreTidsfelt(AppState& app, MessageService& msg, int pulje, Oppsettvalg oppsett, const Tidsfelt& tider)
{
    if (const std::optional<Feltfeil> feil = sjekkTidsfelt(tider)) {
        msg.show(MsgIcon::Warning, kampoppsettTekst(app.Sprak, Feiltittel), feltfeilTekst(app.Sprak, *feil));
        return Lagring::Avvist;
    }
    QStringList kolonner;
    QVariantList verdier;
    for (int i = 0; i < AntallTidsfelt; ++i) {
        kolonner << kolonne(oppsett, i);
        verdier << tider[i].trimmed();
    }
    bool funnet = false;
    skrivRad(app, pulje, kolonner, verdier, false, funnet);
    if (!funnet)
        return Lagring::IngenRad;
    emit app.tournament.poolDataChanged(pulje);
    return Lagring::Lagret;
}

// Defaults stay when Versjon has no row or a column is NULL. The first row by rowid is read, and
// any nonzero number counts as on.
Arkvalg lesArkvalg(const Database& db)
{
    Arkvalg a;
    const std::optional<Row> r = db.first(QStringLiteral("SELECT * FROM Versjon ORDER BY rowid"));
    if (!r)
        return a;
    if (!r->isNull(u"ToTrePoeng_Futball"))
        a.EnkelUtskrift = r->toLong(u"ToTrePoeng_Futball") != 0;
    if (!r->isNull(u"ToTrePoeng_Ishockey"))
        a.FriTekstPaDommerskjema = r->toLong(u"ToTrePoeng_Ishockey") != 0;
    return a;
}

// Writes the same first row that lesArkvalg reads. With Versjon empty, MIN(rowid) is NULL and
// nothing changes.
void lagreEnkelUtskrift(Database& db, bool pa)
{
    db.exec(QStringLiteral("UPDATE Versjon SET ToTrePoeng_Futball = ? WHERE rowid = (SELECT MIN(rowid) FROM Versjon)"),
            {pa ? 1 : 0});
}

void lagreFriTekstPaDommerskjema(Database& db, bool pa)
{
    db.exec(QStringLiteral("UPDATE Versjon SET ToTrePoeng_Ishockey = ? WHERE rowid = (SELECT MIN(rowid) FROM Versjon)"),
            {pa ? 1 : 0});
}

// When the pool has a row, only its type is updated; otherwise a row with class and type is
// inserted. The active type and class are set from the arguments either way, not from the stored
// row.
void velgTypeSpill(AppState& app, int pulje, const QString& typeSpill, const QString& klasse)
{
    Database& db = app.db();
    db.transaction([&] {
        if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM PuljeData WHERE PuljeNr = ?"), {pulje}).toInt() > 0)
            db.exec(QStringLiteral("UPDATE PuljeData SET TypeSpill = ? WHERE PuljeNr = ?"), {typeSpill, pulje});
        else
            db.exec(QStringLiteral("INSERT INTO PuljeData (PuljeNr, Klasse, TypeSpill) VALUES (?, ?, ?)"),
                    {pulje, klasse, typeSpill});
    });
    app.AktivTypeSpill = typeSpill;
    app.AktivKlasse = klasse;
    emit app.tournament.poolDataChanged(pulje);
}

// The length test uses the trimmed text but the cut takes the raw text. For example, "
// Fotball-turnering" (17 after trimming) is cut to "  Fotball-" and then trimmed to "Fotball-".
// Ten characters or fewer after trimming return the text untouched, blanks included.
QString kuttTypeSpill(const QString& tekst, bool* kuttet)
{
    const bool lang = tekst.trimmed().size() > 10;
    if (kuttet)
        *kuttet = lang;
    return lang ? tekst.left(10).trimmed() : tekst;
}

// Both texts are compared without regard to case. The option is set only when Klasse_T is present:
// boccia gives 2 for JUNIOR and 1 otherwise; curling gives 4 for DAMER, 5 for JUNIOR and 3
// otherwise. Other game types keep the defaults of Klassevalg.
Klassevalg klassevalg(const QString& typeSpill, const std::optional<QString>& klasse_T)
{
    Klassevalg v;
    const QString type = typeSpill.toUpper();
    const QString klasse = klasse_T ? klasse_T->toUpper() : QString();
    if (type == QLatin1String("BOCCIA")) {
        v.ramme = Klassevalg::Ramme::Boccia;
        if (klasse_T)
            v.option = klasse == QLatin1String("JUNIOR") ? 2 : 1;
    } else if (type == QLatin1String("CURLING")) {
        v.ramme = Klassevalg::Ramme::Curling;
        if (klasse_T)
            v.option = klasse == QLatin1String("DAMER") ? 4 : klasse == QLatin1String("JUNIOR") ? 5 : 3;
    }
    return v;
}

// Curling colours do not depend on the language. Other games get the Norwegian words only for
// SprakNorsk and the English ones for every other language.
Lagfarger lagfarger(const QString& typeSpill, bool curlingGulBla, const QString& sprak)
{
    if (typeSpill.toUpper() == QLatin1String("CURLING")) {
        if (curlingGulBla)
            return {QString::fromUtf8("Blått"), QStringLiteral("Gult")};
        return {QString::fromUtf8("Rødt"), QStringLiteral("Hvitt")};
    }
    if (sprak == SprakNorsk)
        return {QString::fromUtf8("Rødt"), QString::fromUtf8("Blått")};
    return {QStringLiteral("Red"), QStringLiteral("Blue")};
}

} // namespace kv
