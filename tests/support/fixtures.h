#pragma once

// Shared test fixtures: a scripted message service and a tournament database in
// a temporary folder.

#include "app/appstate.h"
#include "app/messageservice.h"

#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <functional>

namespace kvtest {

struct ShownMessage {
    kv::MsgIcon icon;
    QString title;
    QString text;
    kv::MsgButtons buttons;
};

// Records every message and answers from a script (Ok, or No to a question,
// when the script is empty).
class ScriptedMessages : public kv::MessageService {
public:
    kv::MsgAnswer show(kv::MsgIcon icon, const QString& title, const QString& text, kv::MsgButtons buttons) override;
    void beep() override { ++beeps; }

    void answer(kv::MsgAnswer a) { script.push_back(a); }
    QStringList texts() const;
    // The last message shown; when none was shown the test fails and an empty
    // message stands in.
    const ShownMessage& last() const;
    void clear() { shown.clear(); }

    std::vector<ShownMessage> shown;
    std::deque<kv::MsgAnswer> script;
    int beeps = 0;
    // Runs once, while the next message is up (before it is answered): what
    // the user does meanwhile.
    std::function<void()> underVisning;
};

// Points home, settings, data and documents at hjem, so that a test that runs
// the whole program touches nothing of the real user.
void brukEgetHjem(const QTemporaryDir& hjem);

// A fresh tournament database in its own temporary folder.
class TempTournament {
public:
    explicit TempTournament(int puljer = 2, const QString& name = QStringLiteral("Test.bcd"));
    QString path(const QString& file) const { return dir.filePath(file); }

    QTemporaryDir dir;
    kv::AppState state;
    ScriptedMessages messages;
};

// Every row of every table of the tournament file at sti, and the file's own
// check: what a failed edit must leave as it was.
QStringList innhold(const QString& sti);

} // namespace kvtest
