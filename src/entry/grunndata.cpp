/*
 * Reads, checks and stores the tournament's basic data: the header in the lowest-rowid Versjon
 * row, the current cup pool's CupPuljeData row and, through tilpassPuljeData, the PuljeData rows.
 * lesGrunndata fills the window's fields and copies date and place from the header into AppState.
 * lagreGrunndata refuses bad input before anything is written, then writes within one
 * db.transaction call, and only after that call returns does it copy the values into AppState.
 * meldingGrunndata turns a refusal into a warning in the interface language.
 */
#include "entry/grunndata.h"

#include "database/database.h"
#include "app/appstate.h"
#include "app/filenames.h"
#include "app/numtext.h"
#include "app/tournamentfile.h"
#include "database/schema.h"

#include <cmath>

namespace kv {

namespace {

// Limit on the tournament name. meldingGrunndata's text names the same 50, so the two must change
// together.
constexpr int FeltLengde = 50; // the header's text fields

std::optional<Row> versjonRad(Database& db)
{
    // The row's rowid comes back as rad, so later updates hit exactly this row even when Versjon
    // holds more than one.
    return db.first(QStringLiteral("SELECT rowid AS rad, * FROM Versjon ORDER BY rowid LIMIT 1"));
}

// A typed number read the program's way and rounded to a whole number (a half
// goes to the even neighbour).
qint64 heltall(const QString& text)
{
    const double v = std::nearbyint(Val(text));
    // NaN, infinities and anything beyond ±1e9 are clamped, so the cast cannot overflow and a
    // following int cast fits. For example "1e12" gives 1000000000, which the range checks then
    // refuse; NaN gives the positive bound, because NaN < 0 is false.
    if (!std::isfinite(v) || std::fabs(v) > 1e9)
        return v < 0 ? -1000000000 : 1000000000;
    return static_cast<qint64>(v);
}

} // namespace

Grunndata lesGrunndata(AppState& state, Database& db)
{
    Grunndata g;
    const auto versjon = versjonRad(db);
    if (versjon) {
        state.TurneringDato = versjon->text(u"TurneringsDato");
        state.TurneringSted = versjon->text(u"TurneringSted");
    }
    // The cup-team box is filled only when the current cup pool has a row with a non-null
    // A_Cuplag. Otherwise it stays empty, and lagreGrunndata stores that as 32.
    if (auto cup = db.first(QStringLiteral("SELECT A_Cuplag FROM CupPuljeData WHERE PuljeNr=? ORDER BY rowid LIMIT 1"),
                            {state.AktivCupPulje});
        cup && !cup->isNull(u"A_Cuplag"))
        g.cuplag = QString::number(cup->toInt(u"A_Cuplag"));
    g.turneringNavn = state.TurneringNavn.trimmed();
    const int puljer = versjon ? versjon->toInt(u"Puljer") : 0;
    // With no header row, or a stored pool count of 0, the window shows 50 and AntallPuljer
    // becomes 50, but nothing is written to the database.
    if (puljer == 0) {
        g.puljer = QStringLiteral("50");
        state.AntallPuljer = 50;
    } else {
        g.puljer = QString::number(puljer);
    }
    // Participants come from the state, not from Versjon.
    g.deltakere = QString::number(state.AntallDeltakere);
    g.turneringDato = state.TurneringDato;
    g.turneringSted = state.TurneringSted;
    g.mellomspill = state.MellomspillAktiv;
    return g;
}

QString lagretTurneringsnavn(Database& db)
{
    const auto versjon = versjonRad(db);
    return versjon ? versjon->text(u"TurneringsNavn") : QString();
}

void lesLagretTurneringsdata(AppState& state, Database& db)
{
    if (const auto versjon = versjonRad(db)) {
        state.TurneringNavn = versjon->text(u"TurneringsNavn");
        state.TurneringDato = versjon->text(u"TurneringsDato");
        state.TurneringSted = versjon->text(u"TurneringSted");
    }
}

void tilpassPuljeData(Database& db, int gammelt, int nytt)
{
    db.transaction([&] {
        // Only a lowered count blanks rows. For example, going from 10 to 6 pools sets every
        // column except PuljeNr to NULL for pools 7 to 10.
        if (nytt < gammelt) {
            // Every setting of the row goes, as in a row added new; the names
            // come from the schema.
            QStringList tom;
            // Column names are quoted so that any schema name is valid SQL. PuljeNr is skipped, so
            // each row keeps its identity.
            for (const FieldDef& f : schemaTable("PuljeData").fields)
                if (qstrcmp(f.name, "PuljeNr") != 0)
                    tom.append(QLatin1Char('"') + QLatin1String(f.name) + QStringLiteral("\"=NULL"));
            db.exec(QStringLiteral("UPDATE PuljeData SET %1 WHERE PuljeNr BETWEEN ? AND ?").arg(tom.join(u", ")),
                    {nytt + 1, gammelt});
        }
        // Each pool 1..99 without a row gets one, holding only its number.
        db.exec(QStringLiteral("WITH RECURSIVE nr(p) AS (SELECT 1 UNION ALL SELECT p + 1 FROM nr WHERE p < ?) "
                               "INSERT INTO PuljeData (PuljeNr) SELECT p FROM nr "
                               "WHERE NOT EXISTS (SELECT 1 FROM PuljeData WHERE PuljeNr = nr.p)"),
                {AntallPuljerader});
    });
}

GrunndataSvar lagreGrunndata(AppState& state, Database& db, const Grunndata& data)
{
    // The name is measured as typed, outer blanks included, and it is also stored that way.
    if (data.turneringNavn.size() > FeltLengde)
        return GrunndataSvar::NavnForLangt;
    if (harKontrolltegn(data.turneringNavn))
        return GrunndataSvar::NavnUgyldig;

    int puljer = 0, cuplag = 0;
    // In cup mode only the cup-team box is checked; puljer stays 0, but the cup branch of the
    // transaction never writes it.
    if (state.Cupmodus) {
        if (data.cuplag.trimmed().isEmpty()) {
            cuplag = 32;
        } else {
            // The number is rounded before the test. "16.4" passes as 16, while "12" is refused.
            const qint64 n = heltall(data.cuplag);
            if (n != 4 && n != 8 && n != 16 && n != 32)
                return GrunndataSvar::UgyldigeCuplag;
            cuplag = static_cast<int>(n);
        }
    } else {
        // For example, "0.4" rounds to 0 and "99.5" rounds to 100 (the even neighbour); both are
        // refused.
        const qint64 n = heltall(data.puljer);
        if (n < 1 || n > 99)
            return GrunndataSvar::UgyldigePuljer;
        puljer = static_cast<int>(n);
    }
    // Participants get no range check. Because heltall clamps to ±1e9, the int cast stays in
    // range.
    const int deltakere = static_cast<int>(heltall(data.deltakere));
    const QString addr3 = data.mellomspill ? QStringLiteral("MellomSpill") : QString();

    db.transaction([&] {
        auto versjon = versjonRad(db);
        // A database without a header row gets one first, so versjon is present from here on.
        if (!versjon) {
            db.exec(QStringLiteral("INSERT INTO Versjon (TurneringsNavn) VALUES (NULL)"));
            versjon = versjonRad(db);
        }
        const qint64 rad = versjon->toLong(u"rad");
        db.exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn=?, TurneringsDato=?, TurneringSted=?, ADDR3=? "
                               "WHERE rowid=?"),
                {data.turneringNavn, data.turneringDato, data.turneringSted, addr3, rad});

        // Update-or-insert of the current cup pool's row. The return leaves only the lambda:
        // Puljer, Deltakere, ToTrePoeng and the pool rows stay untouched in cup mode.
        if (state.Cupmodus) {
            if (db.first(QStringLiteral("SELECT 1 FROM CupPuljeData WHERE PuljeNr=?"), {state.AktivCupPulje}))
                db.exec(QStringLiteral("UPDATE CupPuljeData SET A_Cuplag=? WHERE PuljeNr=?"),
                        {cuplag, state.AktivCupPulje});
            else
                db.exec(QStringLiteral("INSERT INTO CupPuljeData (PuljeNr, A_Cuplag) VALUES (?, ?)"),
                        {state.AktivCupPulje, cuplag});
            return;
        }

        // The old count is read from the row fetched before the update, so tilpassPuljeData
        // receives the count stored before this save.
        const int gammelt = versjon->toInt(u"Puljer");
        db.exec(QStringLiteral("UPDATE Versjon SET Puljer=?, Deltakere=? WHERE rowid=?"), {puljer, deltakere, rad});
        // A ToTrePoeng outside 2..3 becomes 2. A NULL stays, because both comparisons with NULL
        // are unknown.
        db.exec(QStringLiteral("UPDATE Versjon SET ToTrePoeng=2 WHERE rowid=? AND (ToTrePoeng < 2 OR ToTrePoeng > 3)"),
                {rad});
        tilpassPuljeData(db, gammelt, puljer);
    });

    // The state changes only once the transaction has returned. A thrown database error therefore
    // leaves both the state and the stored data as they were.
    state.TurneringNavn = data.turneringNavn;
    state.TurneringDato = data.turneringDato;
    state.TurneringSted = data.turneringSted;
    state.MellomspillAktiv = data.mellomspill;
    if (state.Cupmodus) {
        state.AntallCuplag = cuplag;
    } else {
        state.AntallPuljer = puljer;
        state.AntallDeltakere = deltakere;
        emit state.tournament.poolDataChanged(0);
    }
    return GrunndataSvar::Lagret;
}

Melding meldingGrunndata(GrunndataSvar svar, const QString& sprak)
{
    static const LangText tittel{"Turneringsdata", "Turneringsdata", "Tournament Data", "Turneringsdata",
                                 "Turnauksen tiedot"};
    static const LangText puljer{"Antall puljer må være fra 1 til 99!", "Antal puljer skal være fra 1 til 99!",
                                 "The number of groups must be from 1 to 99!",
                                 "Antal grupper måste vara från 1 till 99!", "Ryhmien määrän on oltava 1 - 99!"};
    static const LangText cuplag{"Antall Cuplag må være 4, 8, 16 eller 32!",
                                 "Antal Cup hold skal være 4, 8, 16 eller 32!",
                                 "The number of Cup teams must be 4, 8, 16 or 32!",
                                 "Antal Cuplag måste vara 4, 8, 16 eller 32!",
                                 "Cup-joukkueiden määrän on oltava 4, 8, 16 tai 32!"};
    static const LangText navn{"Turneringsnavnet kan ikke være lengre enn 50 tegn!",
                               "Turneringsnavnet kan ikke være længere end 50 tegn!",
                               "The tournament name cannot be longer than 50 characters!",
                               "Turneringsnamnet kan inte vara längre än 50 tecken!",
                               "Turnauksen nimi voi olla enintään 50 merkkiä!"};
    // The pool-count text is the default; both name refusals share the length text.
    const LangText* t = &puljer;
    if (svar == GrunndataSvar::UgyldigeCuplag)
        t = &cuplag;
    else if (svar == GrunndataSvar::NavnForLangt || svar == GrunndataSvar::NavnUgyldig)
        t = &navn;
    return {MsgIcon::Warning, tekst(sprak, tittel), tekst(sprak, *t)};
}

} // namespace kv
