/*
 * Reads and writes the three schedule tables through `Database`. The private writers `slettAlle`,
 * `skrivGrid` and `skrivKampliste` open no transaction of their own; the public procedures wrap
 * them, and `writeComputedSchedule` combines all three in one. One-day match times are shifted by
 * whole days on their way into `KampOppsett`, so that times past midnight keep their order. Manual
 * saving validates every edited row first, then asks about overwriting, then replaces only the
 * current pool's rows. The print list is rebuilt from the grid's rows, marked by match range and
 * numbered for printing.
 */
#include "schedule/kampoppsettlagring.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "app/numtext.h"
#include "app/schedulestate.h"
#include "app/tournament.h"
#include "database/database.h"
#include "schedule/plasseringsgrid.h"
#include "schedule/tidsrutenett.h"

#include <map>

namespace kv {

namespace {

// An absent value is written as NULL, not as 0 or an empty text; Les_KampOppsett_FlereBaner maps
// NULL back to an empty optional.
QVariant verdi(const std::optional<int>& v)
{
    return v ? QVariant(*v) : QVariant();
}

QVariant verdi(const std::optional<QString>& v)
{
    return v ? QVariant(*v) : QVariant();
}

const LangText LagreTittel{
    "Lagre KampOppsett ",
    nullptr,
    "Save Competition setup",
    "Spara Matchuppställning ",
    "Save Competition setup",
};

const LangText OverskriveSporsmal{
    "Det er allerede lagret Kampoppsett for denne puljen, ønsker du å overskrive dette?",
    nullptr,
    "There are already stored data for this group, do you want to replace this?",
    "Det är redan sparat data för denna grupp, önsker du att ersätta detta?",
    "There are already stored data for this group, do you want to replace this?",
};

const LangText AvvistRader{
    "Kampoppsettet er ikke lagret: oppsettet må ha én rad for hver av puljens %1 kamper.",
    "Kampprogrammet er ikke gemt: programmet skal have én række for hver af puljens %1 kampe.",
    "The competition setup is not saved: the setup must have one row for each of the %1 matches of the group.",
    "Matchuppställningen är inte sparad: uppställningen måste ha en rad för var och en av gruppens %1 matcher.",
    "The competition setup is not saved: the setup must have one row for each of the %1 matches of the group.",
};

const LangText AvvistBane{
    "Kampoppsettet er ikke lagret: kamp nr %1 har bane \"%2\". Gyldige baner er 1 - %3.",
    "Kampprogrammet er ikke gemt: kamp nr %1 har bane \"%2\". Gyldige baner er 1 - %3.",
    "The competition setup is not saved: match no %1 has court \"%2\". Valid courts are 1 - %3.",
    "Matchuppställningen är inte sparad: match nr %1 har bana \"%2\". Giltiga banor är 1 - %3.",
    "The competition setup is not saved: match no %1 has court \"%2\". Valid courts are 1 - %3.",
};

const LangText AvvistTid{
    "Kampoppsettet er ikke lagret: kamptiden \"%2\" for kamp nr %1 er lengre enn 8 tegn.",
    "Kampprogrammet er ikke gemt: kamptiden \"%2\" for kamp nr %1 er længere end 8 tegn.",
    "The competition setup is not saved: the time \"%2\" of match no %1 is longer than 8 characters.",
    "Matchuppställningen är inte sparad: matchtiden \"%2\" för match nr %1 är längre än 8 tecken.",
    "The competition setup is not saved: the time \"%2\" of match no %1 is longer than 8 characters.",
};

constexpr int MaksKamptidLengde = 8;

void slettAlle(Database& db)
{
    // No WHERE clause: rows of every pool go. Callers provide the transaction.
    db.exec(QStringLiteral("DELETE FROM KampOppsett_FlereBaner"));
    db.exec(QStringLiteral("DELETE FROM KampOppsett"));
    db.exec(QStringLiteral("DELETE FROM KampOppsett1"));
}

void skrivGrid(Database& db, const KampOppsettGrid& grid)
{
    // Emptied first, so afterwards the table holds exactly the grid's rows.
    db.exec(QStringLiteral("DELETE FROM KampOppsett_FlereBaner"));
    const QString sql = QStringLiteral(
        "INSERT INTO KampOppsett_FlereBaner (Pulje, BaneNr, BaneNavn, Pos, KampNr, HLag, BLag, KampTid, "
        "Status1, Status2, Dag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Rows are inserted in grid order, which Les_KampOppsett_FlereBaner restores by ordering on
    // rowid.
    for (const GridRad& r : grid.rader()) {
        db.exec(sql, {verdi(r.Pulje), r.BaneNr, verdi(r.BaneNavn), verdi(r.Pos), r.KampNr, r.HLag, r.BLag,
                      r.KampTid, r.Status1, r.Status2, r.Dag});
    }
}

// The times of the match list as stored. On one day each court's times are
// followed in the order of the list from its first time, and a time earlier
// than the one before it belongs to the next day: it is written 24 hours on
// ("0030" after "2330" becomes "2430"), as the listing and the print list
// show it, so that the stored list sorts and reads in the order played.
std::vector<QString> lagredeKamptider(const ScheduleState& s)
{
    const int n = s.AntallKamper;
    // Sized n + 1 so that index i matches the 1-based match list; entry 0 stays empty.
    std::vector<QString> tider(static_cast<size_t>(n) + 1);
    std::map<int, int> forrige; // court -> the minutes of its time before
    for (int i = 1; i <= n; ++i) {
        const KampInfo& k = s.Kampliste[i];
        tider[static_cast<size_t>(i)] = k.KampTid;
        // Two-day times are stored as the list holds them, without day shifts.
        if (s.Innstillinger.ToDager)
            continue;
        const std::optional<int> m = hhmmMinutter(k.KampTid);
        // A time not in HHMM form is stored unchanged and does not move its court's previous time.
        if (!m)
            continue;
        // A court's first parseable time seeds its previous time with itself, so it is never
        // shifted.
        int& siste = forrige.try_emplace(k.BaneNr, *m).first->second;
        int tid = *m;
        // Adds as many days as needed: after 2330 and 0030 (now 2430, 1470 minutes), a later 2300
        // (1380) becomes 2820 minutes, "4700".
        while (tid < siste)
            tid += 24 * 60;
        if (tid != *m)
            tider[static_cast<size_t>(i)] = minutterTilHhmm(tid);
        siste = tid;
    }
    return tider;
}

void skrivKampliste(Database& db, const ScheduleState& s, int pulje)
{
    // Every pool's rows are removed, not only those of `pulje`.
    db.exec(QStringLiteral("DELETE FROM KampOppsett"));
    const QString sql = QStringLiteral(
        "INSERT INTO KampOppsett (PuljeNr, KampNr, HLag, BLag, KampTid, DommerNavn) VALUES (?, ?, ?, ?, ?, ?)");
    const int n = s.AntallKamper;
    const std::vector<QString> tider = lagredeKamptider(s);
    for (int i = 1; i <= n; ++i) {
        const KampInfo& k = s.Kampliste[i];
        // The stored match number is the list position i, not `k.KampNr`; the referee name is an
        // empty text, never NULL.
        db.exec(sql, {pulje, i, k.HLag.text(), k.BLag.text(), tider[static_cast<size_t>(i)], QStringLiteral("")});
    }
}

} // namespace

void Skriv_KampOppsett_FlereBaner(Database& db, const KampOppsettGrid& grid)
{
    db.transaction([&] { skrivGrid(db, grid); });
}

KampOppsettGrid Les_KampOppsett_FlereBaner(const Database& db)
{
    KampOppsettGrid grid;
    // Ordering by rowid gives the rows in the order skrivGrid inserted them, which is the grid
    // order.
    const Rows rows = db.query(QStringLiteral(
        "SELECT Pulje, BaneNr, BaneNavn, Pos, KampNr, HLag, BLag, KampTid, Status1, Status2, Dag "
        "FROM KampOppsett_FlereBaner ORDER BY rowid"));
    for (const Row& row : rows) {
        GridRad r;
        // NULL in the optional columns leaves the optional empty rather than 0 or an empty text.
        if (!row.isNull(u"Pulje"))
            r.Pulje = row.toInt(u"Pulje");
        r.BaneNr = row.toInt(u"BaneNr");
        if (!row.isNull(u"BaneNavn"))
            r.BaneNavn = row.text(u"BaneNavn");
        if (!row.isNull(u"Pos"))
            r.Pos = row.toInt(u"Pos");
        r.KampNr = row.toInt(u"KampNr");
        r.HLag = row.text(u"HLag");
        r.BLag = row.text(u"BLag");
        r.KampTid = row.text(u"KampTid");
        r.Status1 = row.yes(u"Status1");
        r.Status2 = row.yes(u"Status2");
        r.Dag = row.toInt(u"Dag");
        grid.leggTil(std::move(r));
    }
    return grid;
}

void Slett_Kampoppsett_Tabeller(Database& db)
{
    db.transaction([&] { slettAlle(db); });
}

void Oppdater_Kampoppsett(Database& db, const ScheduleState& s, int pulje)
{
    db.transaction([&] { skrivKampliste(db, s, pulje); });
}

void writeComputedSchedule(Database& db, const ScheduleState& s, int pulje, const KampOppsettGrid& grid)
{
    db.transaction([&] {
        slettAlle(db);
        skrivGrid(db, grid);
        skrivKampliste(db, s, pulje);
    });
}

LagreUtfall Lagre_Kampoppsett(AppState& app, MessageService& msg, const std::vector<ManuellKamp>& rader)
{
    const ScheduleState& s = app.schedule;
    const int n = s.AntallKamper;
    const int pulje = app.AktivPulje;
    // Every refusal shows one warning under the save title and returns `Avvist` before anything is
    // asked or written.
    const auto avvis = [&](const QString& tekstAvvist) {
        msg.warning(tekst(app.Sprak, LagreTittel), tekstAvvist);
        return LagreUtfall::Avvist;
    };

    // Everything is checked before anything is asked or deleted.
    std::map<int, const ManuellKamp*> perKamp;
    // emplace keeps the first row of a repeated match number. With n = 3 and rows 1, 1, 2 the size
    // check passes but number 3 has no row, so the set is refused.
    for (const ManuellKamp& r : rader)
        perKamp.emplace(r.KampNr, &r);
    bool heltSett = static_cast<int>(rader.size()) == n;
    for (int i = 1; i <= n && heltSett; ++i)
        heltSett = perKamp.count(i) == 1;
    if (!heltSett)
        return avvis(tekst(app.Sprak, AvvistRader).arg(n));
    for (int i = 1; i <= n; ++i) {
        const ManuellKamp& r = *perKamp.at(i);
        // The typed court goes through ValInt; text that gives 0 falls below 1 and is refused,
        // naming the court as typed.
        const qint64 bane = ValInt(r.BaneNr);
        if (bane < 1 || bane > s.AntallBaner)
            return avvis(tekst(app.Sprak, AvvistBane)
                             .arg(QString::number(i), r.BaneNr, QString::number(s.AntallBaner)));
        // The length is counted in QString code units, the limit being `MaksKamptidLengde`.
        if (r.KampTid.size() > MaksKamptidLengde)
            return avvis(tekst(app.Sprak, AvvistTid).arg(i).arg(r.KampTid));
    }

    Database& db = app.db();
    // Only the active pool's stored rows count towards asking.
    const bool finnes = db.scalar(QStringLiteral("SELECT COUNT(*) FROM KampOppsett WHERE PuljeNr = ?"), {pulje})
                            .toLongLong()
                        > 0;
    if (finnes) {
        const bool ja = msg.ask(tekst(app.Sprak, LagreTittel), tekst(app.Sprak, OverskriveSporsmal));
        // The answer is recorded whether yes or no; on no, nothing has been deleted.
        app.Svar = ja ? 6 : 7;
        if (!ja)
            return LagreUtfall::IkkeOverskrevet;
    }

    db.transaction([&] {
        // Deletes only this pool's rows; the other pools' stored schedules stay.
        db.exec(QStringLiteral("DELETE FROM KampOppsett WHERE PuljeNr = ?"), {pulje});
        const QString sql = QStringLiteral(
            "INSERT INTO KampOppsett (PuljeNr, KampNr, HLag, BLag, KampTid, BaneNr, DommerNavn) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= n; ++i) {
            const KampInfo& k = s.Kampliste[i];
            const ManuellKamp& r = *perKamp.at(i);
            // Teams come from the computed match list and time and court from the edited rows, the
            // court stored as the number ValInt reads.
            db.exec(sql, {pulje, i, k.HLag.text(), k.BLag.text(), r.KampTid, ValInt(r.BaneNr), QStringLiteral("")});
        }
    });
    // Reached only when the transaction call returns normally, so a failed write announces
    // nothing.
    emit app.tournament.scheduleStored(pulje);
    return LagreUtfall::Lagret;
}

void Fyll_Kampoppsett1(Database& db, const ScheduleState& s, int forste, int siste)
{
    db.transaction([&] {
        // Rows numbered above `AntallKamper` are the return rows and are kept.
        db.exec(QStringLiteral("DELETE FROM KampOppsett1 WHERE KampNr <= ?"), {s.AntallKamper});
        // Every row, kept return rows included, loses its mark and print order before the new
        // marks.
        db.exec(QStringLiteral("UPDATE KampOppsett1 SET PrintMarkert = ?, PrintOrder = NULL"), {false});

        // The fixed layout of ten teams on five courts places the source rows
        // themselves; otherwise the slot rows of the courts (not the waiting
        // court, not the other numbers from 90 up, not the "*" rows of the
        // two-pools mode) are the matches.
        const QString kopi = QStringLiteral(
            "INSERT INTO KampOppsett1 (KampTid, PuljeNr, KampNr, HLag, BLag, BaneNavn1, BaneNr, Dag, PrintMarkert) "
            "SELECT KampTid, Pulje, KampNr, HLag, BLag, BaneNavn, BaneNr, Dag, ? FROM KampOppsett_FlereBaner ");
        const QString orden = QStringLiteral(" ORDER BY KampTid COLLATE NORSK, KampNr, rowid");
        if (s.TiLagFemBaner) {
            // The first bound value fills `PrintMarkert` in the SELECT; the rest fill the WHERE
            // clause in order.
            db.exec(kopi + QStringLiteral("WHERE Status1 = ? AND Status2 = ?") + orden, {false, true, true});
        } else {
            db.exec(kopi + QStringLiteral("WHERE Status1 = ? AND Status2 = ? AND BaneNr < ? AND HLag <> ? COLLATE NORSK")
                        + orden,
                    {false, false, false, ForsteIkkeBane, QStringLiteral("*")});
        }

        // An inclusive match-number range; `forste` greater than `siste` marks nothing, leaving
        // every print order NULL.
        db.exec(QStringLiteral("UPDATE KampOppsett1 SET PrintMarkert = ? WHERE KampNr >= ? AND KampNr <= ?"),
                {true, forste, siste});
        // Print order follows time, then court, then insertion order, not match number.
        const Rows merket = db.query(QStringLiteral(
                                         "SELECT rowid FROM KampOppsett1 WHERE PrintMarkert = ? "
                                         "ORDER BY KampTid COLLATE NORSK, BaneNr, rowid"),
                                     {true});
        int n = 1;
        for (const Row& r : merket)
            db.exec(QStringLiteral("UPDATE KampOppsett1 SET PrintOrder = ? WHERE rowid = ?"), {n++, r.at(0)});
    });
}

} // namespace kv
