#pragma once

// The mail window: hands the tournament report, saved in the fixed report
// folder, to the user's mail client as an attachment of a new message with the
// program's subject and greeting; the user addresses and sends it there. The
// window closes once the client has the message.

#include "referees/epost.h"

#include <QTime>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kv {

struct AppState;
class MessageService;

class VBMail : public QWidget {
    Q_OBJECT
public:
    VBMail(AppState& state, MessageService& meldinger, std::unique_ptr<Epostklient> klient,
           std::function<QTime()> klokke = [] { return QTime::currentTime(); }, QWidget* parent = nullptr);

    // The send sequence: the message goes to the mail client.
    void Logon_Click();
    // "Avslutt - epost sending er ferdig": closes the window; the mail client stays.
    void SSCommand1_Click();
    // The clock of the status bar.
    void Timer1_Timer();

    QPushButton* Logon = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QLineEdit* Text2 = nullptr;      // the subject (hidden)
    QPlainTextEdit* Text3 = nullptr; // the body (hidden)
    QLabel* MsgCountLbl = nullptr;   // "Off Line" or "On Line"
    QLabel* TimeLbl = nullptr;
    QTimer* Timer1 = nullptr;

private:
    void startet();
    void ferdig(EpostUtfall utfall, const QString& feiltekst);

    AppState& m_state;
    MessageService& m_meldinger;
    std::unique_ptr<Epostklient> m_klient;
    std::function<QTime()> m_klokke;
};

// Shows a new mail window over parent and starts its send sequence.
VBMail* visVBMail(AppState& state, MessageService& meldinger, std::unique_ptr<Epostklient> klient,
                  QWidget* parent, std::function<QTime()> klokke = [] { return QTime::currentTime(); });

} // namespace kv
