#include "printing/fritekst.h"

#include "database/database.h"
#include "printing/canvas.h"

namespace kv {

namespace {

constexpr int Linjebredde = 100;

QString utenBlankeForan(const QString& t)
{
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    return t.mid(i);
}

// The position (from 1) of the last blank among the first Linjebredde
// characters that leaves something to print before it; 0 when there is none.
qsizetype brytepunkt(const QString& t)
{
    for (qsizetype p = Linjebredde; p >= 2; --p)
        if (t.at(p - 1) == QLatin1Char(' ') && !t.left(p).trimmed().isEmpty())
            return p;
    return 0;
}

} // namespace

QStringList ombrytTekst(const QString& tekst)
{
    QString t = tekst;
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList linjer;
    bool forste = true;
    while (t.size() > Linjebredde) {
        const qsizetype p = brytepunkt(t);
        QString linje;
        if (p > 0) {
            // The blank at the cut ends this line and starts the rest.
            linje = t.left(p);
            t = t.mid(p - 1);
        } else {
            linje = t.left(Linjebredde);
            t = t.mid(Linjebredde);
        }
        linjer << (forste ? linje : utenBlankeForan(linje));
        forste = false;
    }
    linjer << utenBlankeForan(t);
    return linjer;
}

void Skriv_Ombrutt_Tekst(Canvas& c, const QString& tekst, double venstremarg)
{
    for (const QString& linje : ombrytTekst(tekst)) {
        c.setX(venstremarg);
        c.print(linje, Canvas::End::Line);
    }
}

void Print_FriTekst(const Database& db, int pulje, Canvas& c, double venstremarg)
{
    const auto r = db.first(QStringLiteral("SELECT FriTekst FROM PuljeData WHERE PuljeNr=? ORDER BY rowid"), {pulje});
    const QString tekst = r ? r->text(u"FriTekst") : QString();
    if (tekst.isEmpty())
        return;
    c.newLine();
    Skriv_Ombrutt_Tekst(c, tekst, venstremarg);
}

} // namespace kv
