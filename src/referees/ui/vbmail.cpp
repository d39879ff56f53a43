/*
 * Runs the window that sends the tournament report through an Epostklient handed in by the caller.
 * The constructor fills the hidden subject and body from turneringsrapportEpost, shows "Off Line"
 * and starts a clock driven by the clock function passed in. Logon_Click sends the message. The
 * client's startet and ferdig signals then set the status label and whether Logon can be pressed
 * again. visVBMail creates and shows the window and starts sending at once, without a click.
 */
#include "referees/ui/vbmail.h"

#include "shell/ui/dialogeier.h"
#include "shell/ui/vinduhjelp.h"
#include "app/appstate.h"
#include "app/messageservice.h"
#include "shell/ui/guarded.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace kv {

namespace {

QLabel* lagFelt(const char* navn, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(navn));
    // A sunken box, as the status bar draws its fields.
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMargin(2);
    return l;
}

} // namespace

VBMail::VBMail(AppState& state, MessageService& meldinger, std::unique_ptr<Epostklient> klient,
               std::function<QTime()> klokke, QWidget* parent)
    : QWidget(parent, EgetVindu)
    , m_state(state)
    , m_meldinger(meldinger)
    , m_klient(std::move(klient))
    , m_klokke(std::move(klokke))
{
    setObjectName(QStringLiteral("VBMail"));
    // Closing the window deletes it, and with it the unique_ptr's mail client.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Send dommerfil som epost...."));
    // Where the design puts it, but below the main window's menu and tool
    // bars, which it would cover.
    move(100 / 15, std::max(1600 / 15, arbeidsflatensHjorne(parent ? parent->window() : nullptr).y()));

    Logon = new QPushButton(QStringLiteral("Start epost sending!"), this);
    Logon->setObjectName(QStringLiteral("Logon"));
    SSCommand1 = new QPushButton(QStringLiteral("Avslutt - epost sending er ferdig"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Emne"));
    Text2->hide();
    Text3 = new QPlainTextEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setAccessibleName(QStringLiteral("Melding"));
    Text3->hide();
    MsgCountLbl = lagFelt("MsgCountLbl", this);
    TimeLbl = lagFelt("TimeLbl", this);
    TimeLbl->setAlignment(Qt::AlignCenter);
    TimeLbl->setMinimumWidth(80);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer fires every 15 000 ms, so the seconds shown in HH:mm:ss move in steps of 15.
    Timer1->setInterval(15000);

    auto* knapper = new QHBoxLayout;
    knapper->addWidget(Logon);
    knapper->addWidget(SSCommand1);
    auto* statuslinje = new QHBoxLayout;
    statuslinje->addWidget(MsgCountLbl, 1);
    statuslinje->addWidget(TimeLbl);
    auto* hoved = new QVBoxLayout(this);
    hoved->addLayout(knapper);
    hoved->addStretch(1);
    hoved->addLayout(statuslinje);
    resize(420, 120);

    // Only the Logon click and the ferdig result go through guarded; the close button, the clock
    // and startet are connected directly.
    connect(Logon, &QPushButton::clicked, this, guarded(m_state, m_meldinger, [this] { Logon_Click(); }));
    connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(m_klient.get(), &Epostklient::startet, this, [this] { startet(); });
    connect(m_klient.get(), &Epostklient::ferdig, this,
            guarded(m_state, m_meldinger, [this](EpostUtfall u, const QString& t) { ferdig(u, t); }));

    // Called once by hand so the clock shows at once instead of staying blank for the first 15
    // seconds.
    Timer1_Timer();
    MsgCountLbl->setText(QStringLiteral("Off Line"));
    // The hidden editors are filled from the same message that Logon_Click builds, so their
    // subject and body take the place of its subject and body on send.
    const Epost e = turneringsrapportEpost(m_state);
    Text2->setText(e.emne);
    Text3->setPlainText(e.tekst);
    Timer1->start();
}

void VBMail::Timer1_Timer()
{
    // The time comes from m_klokke, so a fixed function passed in gives a fixed status time.
    TimeLbl->setText(m_klokke().toString(QStringLiteral("HH:mm:ss")));
}

void VBMail::Logon_Click()
{
    // Everything but the subject and body comes fresh from the state on every send.
    Epost e = turneringsrapportEpost(m_state);
    e.emne = Text2->text();
    e.tekst = Text3->toPlainText();
    m_klient->send(e);
}

void VBMail::startet()
{
    MsgCountLbl->setText(QStringLiteral("On Line"));
    // Logon stays disabled while the client runs, so a second send cannot start; only Feilet and
    // the close button enable it again.
    Logon->setEnabled(false);
}

void VBMail::ferdig(EpostUtfall utfall, const QString& feiltekst)
{
    // Levert and IkkeStartet both close the window, the latter after telling the user how to send
    // the report by hand. Feilet keeps the window open and goes back to "Off Line" so Logon can be
    // tried again.
    switch (utfall) {
    case EpostUtfall::Levert:
        lukkArbeidsvindu(this);
        break;
    case EpostUtfall::IkkeStartet:
        m_meldinger.info(QStringLiteral("TurneringsRapport"),
                         QStringLiteral("Epostklienten lot seg ikke starte, Trykk Lagre Turneringsrapport ..., "
                                        "Avslutt deretter Kvelmora og start Kvelmora på nytt, gå direkte til "
                                        "Dommeradministrajon og Start epost for oversending av Turneringsrapport med "
                                        "epost"));
        lukkArbeidsvindu(this);
        break;
    case EpostUtfall::Feilet:
        // The client's error text is appended to a fixed prefix, for example "Logon Failure:
        // timeout".
        m_meldinger.show(MsgIcon::None, QString(), QStringLiteral("Logon Failure: ") + feiltekst);
        MsgCountLbl->setText(QStringLiteral("Off Line"));
        Logon->setEnabled(true);
        break;
    }
}

void VBMail::SSCommand1_Click()
{
    // Logon is re-enabled before the window closes.
    Logon->setEnabled(true);
    lukkArbeidsvindu(this);
}

VBMail* visVBMail(AppState& state, MessageService& meldinger, std::unique_ptr<Epostklient> klient, QWidget* parent,
                  std::function<QTime()> klokke)
{
    // The window is parented, shown and sending before the pointer is returned, so the caller gets
    // a window that is already working.
    auto* w = new VBMail(state, meldinger, std::move(klient), std::move(klokke), parent);
    w->show();
    w->Logon_Click();
    return w;
}

} // namespace kv
