#pragma once

// Sending the tournament report by mail: the message (subject, body and the
// report file as attachment) handed to the user's own mail client, where he
// addresses and sends it. The client is reached through a launcher behind an
// interface; the program's launcher is xdg-email.

#include <QObject>
#include <QString>

class QProcess;

namespace kv {

struct AppState;

struct Epost {
    QString emne;
    QString tekst;   // lines end with a line feed alone
    QString vedlegg; // the full path of the file attached
};

// The message for the open tournament: its report in the fixed report folder.
Epost turneringsrapportEpost(const AppState& state);

enum class EpostUtfall {
    Levert,      // the client has the message
    IkkeStartet, // no mail client could be started
    Feilet,      // the client refused it; the text says why
};

// A launcher of the mail client. send() returns at once; startet() follows
// when the client is being started, ferdig() when the launcher is done.
class Epostklient : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void send(const Epost& e) = 0;

signals:
    void startet();
    void ferdig(kv::EpostUtfall utfall, const QString& feiltekst);
};

// xdg-email --subject S --body B --attach FILE, started without a shell. Exit
// 0 is delivered; a launcher that cannot be started, or exit 3 (no mail client
// found) or 4 (the client failed), is a client that did not start; any other
// exit is a failure with the launcher's own words. The process outlives this
// object and the window: closing the window never ends the mail client.
class XdgEpost : public Epostklient {
    Q_OBJECT
public:
    explicit XdgEpost(QObject* parent = nullptr, QString program = QStringLiteral("xdg-email"));
    void send(const Epost& e) override;

    static QStringList argumenter(const Epost& e);

private:
    QString m_program;
};

} // namespace kv
