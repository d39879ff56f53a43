#pragma once

// The tournament the referee tests share: results with and without a referee,
// a referee who is not in the register, a pool without its PuljeData row and a
// referee who judged twice; today and the locale pinned.

#include "app/appstate.h"
#include "database/database.h"
#include "support/bygger.h"
#include "support/fixtures.h"

#include <QDir>
#include <QLocale>

namespace kvtest {

inline void pinnLocale()
{
    QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
}

struct DommerTurnering {
    TempTournament t{3};
    kv::AppState& s = t.state;
    ScriptedMessages& msg = t.messages;

    explicit DommerTurnering(const QString& sprak = QStringLiteral("Norsk"))
    {
        pinnLocale();
        s.Sprak = sprak;
        s.TurneringNavn = QString::fromUtf8("Vårcup");
        s.TurneringDato = QStringLiteral("1. mai 2026");
        s.TurneringSted = QStringLiteral("Moss");
        // The tournament file says the same, for whoever reads it again.
        s.db().exec(QStringLiteral("UPDATE Versjon SET TurneringsNavn=?, TurneringsDato=?, TurneringSted=?"),
                    {s.TurneringNavn, s.TurneringDato, s.TurneringSted});
        // The report folders of the test, all present.
        for (const char* m : {"Kvelmora7", "Skrivebord", "Turneringsrapport"})
            QDir(t.dir.path()).mkdir(QString::fromLatin1(m));
        s.dommer.fastRapportmappe = t.path(QStringLiteral("Kvelmora7"));
        s.dommer.skrivebord = t.path(QStringLiteral("Skrivebord"));
        Bygger(t)
            .pulje(1, {.typeSpill = "BOCCIA", .klasse = "Senior"})
            .pulje(2, {.typeSpill = "CURLING", .klasse = "Junior"})
            .pulje(3, {.typeSpill = "BOCCIA", .klasse = "Veteran"})
            .lag(1, {"Alfa", "Beta", "Gamma"})
            .lag(2, {"Xenia", "Ypsilon"})
            .lag(3, {"Per", "Pål"})
            .dommer({.nr = 7, .fornavn = "Kari", .etternavn = "Li", .boccia = true})
            .dommer({.nr = 42, .fornavn = "Ola", .etternavn = "Nordmann", .boccia = true, .curling = true})
            .dommer({.nr = 850, .fornavn = "Egen", .etternavn = "Dommer", .curling = true})
            .resultat(1, "Alfa", "Beta", 5, 3, TieBreak::Ingen, 7)
            .resultat(1, "Alfa", "Gamma", 2, 2)
            .resultat(1, "Beta", "Gamma", 1, 4, TieBreak::Ingen, 42)
            .resultat(2, "Xenia", "Ypsilon", 6, 1, TieBreak::Ingen, 555)
            .resultat(2, "Ypsilon", "Xenia", 3, 3, TieBreak::Ingen, 7)
            .resultat(3, "Per", QString::fromUtf8("Pål"), 4, 0, TieBreak::Ingen, 850);
        // Pool 3 loses its settings row.
        s.db().exec(QStringLiteral("DELETE FROM PuljeData WHERE PuljeNr=3"));
    }

    QString fast() const { return t.path(QStringLiteral("Kvelmora7/")) + QString::fromUtf8("Vårcup.drs"); }
};

} // namespace kvtest
