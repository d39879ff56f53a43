/*
 * Reads and writes a pool's row in PuljeData and supplies the fixed lists of types of game and
 * classes. Each writer first makes sure the row exists (sorgForRad) inside its transaction,
 * updates only its own columns, and afterwards announces poolDataChanged for the pool.
 * lagrePuljeOpsjoner also recomputes the points in the same transaction and, for the current pool,
 * reads the settings back into AppState; lagreKlasse only updates AktivKlasse. The reader takes
 * the pool's first row by rowid and derives lagret from what it finds.
 */
#include "entry/puljeopsjoner.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/language.h"
#include "app/sammenligning.h"
#include "shell/pulje.h"
#include "standings/standings.h"

namespace kv {

namespace {

// Builds a list from UTF-8 literals; tomTilSlutt appends an empty entry, as the class lists ask.
QStringList liste(std::initializer_list<const char*> tekster, bool tomTilSlutt)
{
    QStringList out;
    for (const char* t : tekster)
        out.append(QString::fromUtf8(t));
    if (tomTilSlutt)
        out.append(QString());
    return out;
}

// Inserts a row holding only PuljeNr when the pool has none, so the UPDATE that follows has a row
// to change; it runs inside the caller's transaction, so the insert rolls back with it.
void sorgForRad(Database& db, int pulje)
{
    if (!db.first(QStringLiteral("SELECT 1 FROM PuljeData WHERE PuljeNr=?"), {pulje}))
        db.exec(QStringLiteral("INSERT INTO PuljeData (PuljeNr) VALUES (?)"), {pulje});
}

} // namespace

std::optional<PuljeOpsjoner> lesPuljeOpsjoner(Database& db, int pulje)
{
    // Should a pool have several rows, the oldest one counts.
    const auto r = db.first(QStringLiteral("SELECT * FROM PuljeData WHERE PuljeNr=? ORDER BY rowid LIMIT 1"), {pulje});
    if (!r)
        return std::nullopt;
    PuljeOpsjoner o;
    o.typeSpill = r->text(u"TypeSpill");
    o.klasse = r->text(u"Klasse");
    o.klasseT = r->text(u"Klasse_T");
    o.opsjon = r->text(u"Opsjon");
    o.tieBreak = r->yes(u"Tie_Break");
    // A tie-break saved without a type of game or class is a saved option too.
    o.lagret = !o.typeSpill.isEmpty() || !o.klasse.isEmpty() || o.tieBreak;
    return o;
}

// sport() brings the type of game to the form compared here. For BOCCIA only Valg1 gives SENIOR,
// so Ingen, Valg2 and Valg3 all give JUNIOR; for CURLING Valg2 is DAMER, Valg3 JUNIOR and anything
// else HERRER; any other type stores an empty subdivision.
QString klasseTFor(const QString& typeSpill, Underdeling valgt)
{
    const QString t = sport(typeSpill);
    if (t == QLatin1String("BOCCIA"))
        return valgt == Underdeling::Valg1 ? QStringLiteral("SENIOR") : QStringLiteral("JUNIOR");
    if (t == QLatin1String("CURLING")) {
        switch (valgt) {
        case Underdeling::Valg2: return QStringLiteral("DAMER");
        case Underdeling::Valg3: return QStringLiteral("JUNIOR");
        default: return QStringLiteral("HERRER");
        }
    }
    return QString();
}

void lagrePuljeOpsjoner(AppState& state, Database& db, int pulje, const PuljeValg& valg)
{
    db.transaction([&] {
        sorgForRad(db, pulje);
        // The parameters follow the column order: Opsjon takes valg.spilleform.
        db.exec(QStringLiteral("UPDATE PuljeData SET Klasse=?, Opsjon=?, TypeSpill=?, Tie_Break=?, Klasse_T=? "
                               "WHERE PuljeNr=?"),
                {valg.klasse, valg.spilleform, valg.typeSpill, valg.tieBreak,
                 klasseTFor(valg.typeSpill, valg.underdeling), pulje});
        // The points follow the type of game in the same transaction.
        if (state.tournamentOpen())
            beregnPoeng(state, pulje);
    });
    // The current pool's settings follow what was stored, as a pool switch
    // would read them: the result window and the main window show them at once.
    if (pulje == state.AktivPulje)
        lesPuljeInnstillinger(state);
    // Announced only once the transaction has returned, so a failure that throws out of it
    // announces nothing.
    emit state.tournament.poolDataChanged(pulje);
}

// Takes the database from state; only the Klasse column changes, so the type of game, subdivision
// and points stay as they were.
void lagreKlasse(AppState& state, int pulje, const QString& klasse)
{
    Database& db = state.db();
    db.transaction([&] {
        sorgForRad(db, pulje);
        db.exec(QStringLiteral("UPDATE PuljeData SET Klasse=? WHERE PuljeNr=?"), {klasse, pulje});
    });
    if (pulje == state.AktivPulje)
        state.AktivKlasse = klasse;
    emit state.tournament.poolDataChanged(pulje);
}

// Type of game and class are stored trimmed, the play option as given; neither AppState nor the
// points are touched.
void skrivPuljevalg(AppState& state, Database& db, int pulje, const QString& typeSpill, const QString& klasse,
                    const QString& spilleform)
{
    db.transaction([&] {
        sorgForRad(db, pulje);
        db.exec(QStringLiteral("UPDATE PuljeData SET TypeSpill=?, Klasse=?, Opsjon=? WHERE PuljeNr=?"),
                {typeSpill.trimmed(), klasse.trimmed(), spilleform, pulje});
    });
    emit state.tournament.poolDataChanged(pulje);
}

QString kortTypeSpill(const QString& typeSpill)
{
    // Example: "CURLING STONES" (14 characters) becomes "CURLING ST"; "BOCCIA     X" (12) is cut
    // to "BOCCIA    " and trimmed to "BOCCIA"; a text of 10 or fewer comes back unchanged.
    return typeSpill.size() > 10 ? typeSpill.left(10).trimmed() : typeSpill;
}

QStringList typerSpill(const QString& sprak)
{
    // Finnish offers no third entry, and an unknown language gets an empty list.
    switch (langOf(sprak, Chinese::None)) {
    case Lang::Norsk:
    case Lang::Dansk: return liste({"BOCCIA", "CURLING", "ANDRE"}, false);
    case Lang::English: return liste({"BOCCIA", "CURLING", "Other"}, false);
    case Lang::Svensk: return liste({"BOCCIA", "CURLING", "ANDRA"}, false);
    case Lang::Finnish: return liste({"BOCCIA", "CURLING"}, false);
    case Lang::Other: break;
    }
    return {};
}

QStringList klasserForSprak(const QString& sprak)
{
    switch (langOf(sprak, Chinese::None)) {
    case Lang::Norsk:
        return liste({"Klasse 1 (BC1)", "Klasse 1 (BC2)", "Klasse 1 renne (BC3)", "Klasse 1 (BC4)", "Klasse 2",
                      "Klasse 3", "Klasse 3S", "Klasse 4", "Klasse 5", "Klasse åpen", "Klasse Fri"},
                     true);
    case Lang::Dansk:
        return liste({"Klasse 1 (BC1)", "Klasse 1 (BC2)", "Klasse 1 renne (BC3)", "Klasse 1 (BC4)", "Klasse 2",
                      "Klasse 3", "Klasse 3S", "Klasse 4", "Klasse 5", "Klasse Åpen"},
                     true);
    case Lang::English:
        return liste({"Class 1 (BC1)", "Class 1 (BC2)", "Class 1 ramp (BC3)", "Class 1 (BC4)", "Class 2", "Class 3",
                      "Class 3S", "Class 4", "Class 5", "Class Open"},
                     true);
    case Lang::Svensk:
        return liste({"Klass 1 (BC1)", "Klass 1 (BC2)", "Klass 1 renne (BC3)", "Klass 1 (BC4)", "Klass 2", "Klass 3",
                      "Klass 3S", "Klass 4", "Klass 5", "Klass ôppet"},
                     true);
    case Lang::Finnish:
        return liste({"Luokka 1 (BC1)", "Luokka 1 (BC2)", "Luokka 1 renne (BC3)", "Luokka 1 (BC4)", "Luokka 2",
                      "Luokka 3", "Luokka 3S", "Luokka 4", "Luokka 5", "Luokka avoinna"},
                     true);
    case Lang::Other: break;
    }
    // An unknown language still gets one empty entry, unlike the empty list of typerSpill.
    return {QString()};
}

// Ends with an empty entry, like the language lists.
QStringList bocciaKlasser()
{
    return liste({"Klasse 1 (BC1)", "Klasse 1 (BC2)", "Klasse 1 renne (BC3)", "Klasse 1 (BC4)", "Klasse 2",
                  "Klasse 3", "Klasse 3 S", "Klasse 4", "Klasse 5", "Klasse åpen", "Klasse Fri"},
                 true);
}

// Each class joins a level to Herrer or Damer, with a single Junior class; the list ends with an
// empty entry.
QStringList curlingKlasser()
{
    return liste({"Klasse 1 Herrer", "Klasse 2 Herrer", "Klasse 3 Herrer", "Klasse åpen Herrer", "Klasse 1 Damer",
                  "Klasse 2 Damer", "Klasse 3 Damer", "Klasse åpen Damer", "Klasse Junior"},
                 true);
}

} // namespace kv
