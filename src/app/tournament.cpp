/*
 * Owns the open tournament's database. db() throws when none is open, replace() swaps the database
 * and emits tournamentReplaced, and close() drops it without any signal.
 */
#include "app/tournament.h"

#include "database/database.h"

namespace kv {

Tournament::Tournament(QObject* parent)
    : QObject(parent)
{
}

Tournament::~Tournament() = default;

Database& Tournament::db() const
{
    if (!m_db)
        throw DbException(DbError::Other, QStringLiteral("No tournament is open."));
    return *m_db;
}

void Tournament::replace(std::unique_ptr<Database> db)
{
    m_db = std::move(db);
    emit tournamentReplaced();
}

void Tournament::close()
{
    m_db.reset();
}

} // namespace kv
