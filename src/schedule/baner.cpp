/*
 * Handles the court box of a pool and the Baner table, plus the texts of the court window.
 * forlatBane cuts the box text, writes it into a record of app.files.Lagposter, and marks the
 * series data as changed. velgBane edits the box text in place. skrivBaner checks every row before
 * it opens its transaction.
 */
#include "schedule/baner.h"

#include "app/appstate.h"
#include "app/language.h"
#include "database/database.h"

namespace kv {

QString forlatBane(AppState& app, const QString& bane, bool* kuttet)
{
    const bool lang = bane.size() > 20;
    if (kuttet)
        *kuttet = lang;
    const QString ut = bane.left(20);
    // When AktivPulje + 30 falls outside the records, no record is written, but the flag is still
    // set and the cut text is still returned.
    const int post = app.AktivPulje + 30;
    if (post >= 0 && post < AntallLagposter) {
        LagPost& p = app.files.Lagposter[post];
        // "Bane 1, Bane 2, Bane 3" is cut to 20 characters, giving the class "Bane 1, Ba" and the
        // type "ne 2, Bane".
        p.Klasse = ut.left(10).trimmed();
        p.TypeSpill = ut.mid(10, 10).trimmed();
    }
    app.SeriedataEndret = true;
    return ut;
}

BaneValg velgBane(QString& bane, int nr)
{
    // An empty box gets the bare number, with no leading separator.
    if (bane.isEmpty()) {
        bane = QString::number(nr);
        return BaneValg::Lagt;
    }
    const QStringList deler = bane.split(QLatin1Char(','));
    bool finnes = false;
    for (const QString& d : deler) {
        bool ok = false;
        const int n = d.trimmed().toInt(&ok);
        // Every entry must parse, even after a match is found. "1, x" with nr 1 gives Ugyldig, not
        // Finnes, and so does a trailing comma.
        if (!ok)
            return BaneValg::Ugyldig;
        finnes = finnes || n == nr;
    }
    if (finnes)
        return BaneValg::Finnes;
    // The separator is ", ", so "1, 2" with 3 becomes "1, 2, 3".
    bane += QStringLiteral(", ") + QString::number(nr);
    return BaneValg::Lagt;
}

QString baneFinnesTekst(const QString& sprak)
{
    // Only Norwegian gets its own text; every other language shows English.
    return sprak == SprakNorsk ? QStringLiteral("Denne banen finnes allerede, velg en annen!!")
                               : QStringLiteral("This court is already used, choose an other!!");
}

std::vector<BaneRad> lesBaner(const Database& db)
{
    std::vector<BaneRad> ut;
    for (const Row& r : db.query(QStringLiteral("SELECT BaneNr, BaneNavn, Banetype FROM Baner ORDER BY rowid")))
        ut.push_back({r.toInt(u"BaneNr"), r.text(u"BaneNavn"), r.text(u"Banetype")});
    return ut;
}

std::optional<QString> skrivBaner(Database& db, const std::vector<BaneRad>& baner, const QString& sprak)
{
    // All rows are checked before the transaction, so a length error never leaves the table half
    // rewritten.
    for (const BaneRad& b : baner) {
        for (const QString& t : {b.BaneNavn, b.Banetype}) {
            if (t.size() > BanetekstLengde) {
                const LangText tekst{
                    "\"%1\" er lengre enn 30 tegn. Banene er ikke lagret.",
                    "\"%1\" er længere end 30 tegn. Banerne er ikke gemt.",
                    "\"%1\" is longer than 30 characters. The courts are not stored.",
                    "\"%1\" är längre än 30 tecken. Banorna är inte sparade.",
                    "\"%1\" on pidempi kuin 30 merkkiä. Polkuja ei ole tallennettu.",
                };
                return kv::tekst(sprak, tekst, Chinese::Plain).arg(t);
            }
        }
    }
    db.transaction([&] {
        db.exec(QStringLiteral("DELETE FROM Baner"));
        // The input's BaneNr values are ignored; courts are renumbered from 1 in list order.
        int nr = 1;
        for (const BaneRad& b : baner)
            db.exec(QStringLiteral("INSERT INTO Baner (BaneNr, BaneNavn, Banetype) VALUES (?, ?, ?)"),
                    {nr++, b.BaneNavn, b.Banetype});
    });
    return std::nullopt;
}

Banertekster banertekster(const QString& sprak)
{
    switch (langOf(sprak, Chinese::Plain)) {
    case Lang::Norsk: return {"Definisjon av baner", "Ferdig", " baner", "Bane"};
    case Lang::Dansk: return {"Definition af baner", "Ferdig", " baner", "Bane"};
    case Lang::English: return {"Definition of courts", "Exit", " courts", "Court"};
    case Lang::Svensk: return {QString::fromUtf8("Definition av baneor"), QString::fromUtf8("Färdig"), " banor", "Bana"};
    case Lang::Finnish:
        return {QString::fromUtf8("Polkujen määrittely"), QString::fromUtf8("Päättynyt"), " polut", "Polku"};
    case Lang::Other: break;
    }
    // Reached only for Lang::Other. The capital "B" differs from the Norwegian case above.
    return {"Definisjon av Baner", "Ferdig", " baner", "Bane"};
}

} // namespace kv
