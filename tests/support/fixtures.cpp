/*
 * Provides the shared test fixtures. ScriptedMessages stands in for the program's message service:
 * it records each message, runs a one-shot hook while the message is up, and then answers from a
 * queue or with a default that declines. TempTournament creates a new tournament database in its
 * own temporary folder through the program's creation routine, with a fixed today. Other helpers
 * point the user folders at a temporary home, and dump a tournament file so it can be compared
 * before and after an edit.
 */
#include "support/fixtures.h"

#include "app/tournamentfile.h"
#include "database/database.h"
#include "database/schema.h"

#include <QDir>
#include <QTest>

#include <stdexcept>
#include <utility>

namespace kvtest {

kv::MsgAnswer ScriptedMessages::show(kv::MsgIcon icon, const QString& title, const QString& text,
                                     kv::MsgButtons buttons)
{
    shown.push_back({icon, title, text, buttons});
    // std::exchange empties the hook before calling it, so it runs exactly once, even if it shows
    // another message and so re-enters show.
    if (underVisning)
        std::exchange(underVisning, {})();
    // Scripted answers are used in the order they were queued, one per message.
    if (!script.empty()) {
        const kv::MsgAnswer a = script.front();
        script.pop_front();
        return a;
    }
    // With no scripted answer, a question is declined: No for the yes/no kinds, Cancel for
    // retry/cancel and ok/cancel, Abort for abort/retry/ignore, and Ok for anything else.
    switch (buttons) {
    case kv::MsgButtons::YesNo:
    case kv::MsgButtons::YesNoCancel:
    case kv::MsgButtons::YesNoDefaultNo:
        return kv::MsgAnswer::No;
    case kv::MsgButtons::RetryCancel:
    case kv::MsgButtons::OkCancel:
        return kv::MsgAnswer::Cancel;
    case kv::MsgButtons::AbortRetryIgnore:
        return kv::MsgAnswer::Abort;
    default:
        return kv::MsgAnswer::Ok;
    }
}

const ShownMessage& ScriptedMessages::last() const
{
    // Static, so the reference returned after qFail stays valid for the caller.
    static const ShownMessage ingen{kv::MsgIcon::None, {}, {}, kv::MsgButtons::Ok};
    if (shown.empty()) {
        QTest::qFail("no message was shown", __FILE__, __LINE__);
        return ingen;
    }
    return shown.back();
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const auto& m : shown)
        out.append(m.text);
    return out;
}

TempTournament::TempTournament(int puljer, const QString& name)
{
    // A fixed today keeps any output that depends on the date the same on every run.
    state.today = [] { return QDate(2026, 12, 12); };
    state.dataFolder = dir.path();
    state.AntallPuljer = puljer;
    if (kv::Opprett_Ny_Database(state, messages, dir.filePath(name)) != kv::CreateResult::Created)
        throw std::runtime_error("could not create the test tournament");
    // The pool count is also written to the Versjon row after the file is created.
    state.db().exec(QStringLiteral("UPDATE Versjon SET Puljer=?"), {puljer});
}

void brukEgetHjem(const QTemporaryDir& hjem)
{
    const QDir d(hjem.path());
    qputenv("HOME", hjem.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", d.filePath(QStringLiteral(".config")).toUtf8());
    qputenv("XDG_DATA_HOME", d.filePath(QStringLiteral(".local/share")).toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", d.filePath(QStringLiteral("Dokumenter")).toUtf8());
}

QStringList innhold(const QString& sti)
{
    auto db = kv::Database::open(sti, kv::Database::Mode::ReadOnly);
    QStringList ut;
    // Tables are read in schema order and rows by rowid, with each row's cells joined by '|'. Two
    // dumps of the same content are therefore equal line by line, and any changed row shows up as
    // a differing line.
    for (const kv::TableDef& t : kv::tournamentSchema())
        for (const kv::Row& r : db->query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(QLatin1String(t.name)))) {
            QStringList celler;
            for (const QVariant& v : r.values())
                celler.append(v.toString());
            ut.append(QLatin1String(t.name) + QStringLiteral(": ") + celler.join(QLatin1Char('|')));
        }
    // The result of SQLite's integrity check comes last, so a damaged file also makes the dumps
    // differ.
    ut.append(QStringLiteral("integrity: ") + db->scalar(QStringLiteral("PRAGMA integrity_check")).toString());
    return ut;
}

} // namespace kvtest
