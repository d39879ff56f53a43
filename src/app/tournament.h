#pragma once

// The open tournament: it owns the tournament's database and announces every
// change of the data that windows show, so that a window which must refresh
// subscribes here instead of looking for the window that made the change.
//
// A pool number 0 in a signal means every pool.

#include <QObject>

#include <memory>

namespace kv {

class Database;

class Tournament : public QObject {
    Q_OBJECT
public:
    explicit Tournament(QObject* parent = nullptr);
    ~Tournament() override;

    bool isOpen() const { return m_db != nullptr; }
    // The open tournament's database; DbException when no tournament is open.
    Database& db() const;

    // Takes db as the open tournament (the one before closes) and announces it
    // with tournamentReplaced. The caller sets what goes with it in the
    // program's state (its file name, its header) first.
    void replace(std::unique_ptr<Database> db);
    // Closes the open tournament, as the program does when it ends.
    void close();

signals:
    // Results were stored or taken back, or their team names changed.
    void resultsChanged(int pulje);
    // Teams or players were added to a pool, or a pool's teams were replaced.
    void teamsChanged(int pulje);
    // A pool's settings (type of game, class, tie-break, play option) or the
    // pools themselves changed.
    void poolDataChanged(int pulje);
    // A pool's match schedule was stored.
    void scheduleStored(int pulje);
    // Another tournament is open (opened, made, or the open one copied and the
    // copy taken up).
    void tournamentReplaced();
    // The points for a win were changed (the standings subsystem then
    // computes every pool's points again).
    void pointsForWinChanged();

private:
    std::unique_ptr<Database> m_db;
};

} // namespace kv
