#pragma once

// The results list of the result window and the three clipboard copies.

#include <QStringList>

#include <vector>

namespace kv {

struct AppState;
class Database;

struct Resultatlinje {
    QStringList celler;
    int nr = 0;     // the result's Nr
    qint64 id = 0;  // the result row's identity (Resultat::id)
};

// The results of pool pulje in stored order, numbered from 1: seven cells
// (number, home, away, home score, "-", away score, referee).
std::vector<Resultatlinje> Fyll_Resultater_Pulje(const Database& db, int pulje);
// The results of pool pulje, newest first: eight cells (position, home, away,
// home score, "-", away score, the referee when sprak is Norwegian, tie-break mark).
std::vector<Resultatlinje> Vis_Resultatliste(const Database& db, int pulje, const QString& sprak);

// "Ønsker du å kopier dataene over på Utklippstavla?" in the interface language.
QString kopiSporsmal(const QString& sprak);
// The clipboard texts; every line ends with a carriage return alone.
QString kopiLagliste(const QStringList& lag);
// From the standings grid's team rows (its cells by column).
QString kopiSerieTabell(const AppState& state, const std::vector<QStringList>& rader);
// From the results grid's rows.
QString kopiResultater(const AppState& state, const std::vector<QStringList>& rader);

} // namespace kv
