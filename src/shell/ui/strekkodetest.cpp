/*
 * Builds the barcode test window and drives one QSerialPort held by value. The combos give the
 * port name and line settings, and apne applies them and opens the port read-only. Each readyRead
 * appends the arriving bytes to the text box, and lukk or a lost device closes the port. visStatus
 * runs after every open or close attempt and locks the settings and port refresh while the port is
 * open. The destructor closes a port still open.
 */
#include "shell/ui/strekkodetest.h"

#include "app/appstate.h"
#include "app/language.h"
#include "app/messageservice.h"
#include "shell/ui/vinduhjelp.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace kv {

frmTestStrekkode::frmTestStrekkode(AppState& state, MessageService& meldinger, QWidget* parent)
    : QWidget(parent), m_state(state), m_meldinger(meldinger)
{
    setObjectName(QStringLiteral("frmTestStrekkode"));
    setWindowTitle(QStringLiteral("Test av strekkodeleser"));
    // Each control is parented to this window, so Qt deletes it with the window.
    auto liste = [this](const char* navn) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromUtf8(navn));
        return c;
    };
    CboPort = liste("CboPort");
    // A port that is not listed (a device file) can be typed.
    CboPort->setEditable(true);
    CboHastighet = liste("CboHastighet");
    // Each speed is stored as item data, and apne reads that data, not the shown text.
    for (int b : {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200})
        CboHastighet->addItem(QString::number(b), b);
    // setCurrentText selects the matching item: 9600 baud and 8 data bits by default.
    CboHastighet->setCurrentText(QStringLiteral("9600"));
    CboDatabiter = liste("CboDatabiter");
    for (int d : {7, 8})
        CboDatabiter->addItem(QString::number(d), d);
    CboDatabiter->setCurrentText(QStringLiteral("8"));
    CboParitet = liste("CboParitet");
    // The item data holds the QSerialPort enum value, which apne casts back.
    CboParitet->addItem(QStringLiteral("Ingen"), QSerialPort::NoParity);
    CboParitet->addItem(QStringLiteral("Partall"), QSerialPort::EvenParity);
    CboParitet->addItem(QStringLiteral("Oddetall"), QSerialPort::OddParity);
    CboStoppbiter = liste("CboStoppbiter");
    CboStoppbiter->addItem(QStringLiteral("1"), QSerialPort::OneStop);
    CboStoppbiter->addItem(QStringLiteral("2"), QSerialPort::TwoStop);

    auto knapp = [this](const char* navn, const char* tekst) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), this);
        b->setObjectName(QString::fromUtf8(navn));
        return b;
    };
    C_Oppdater = knapp("C_Oppdater", "&Finn porter");
    C_Apne = knapp("C_Apne", "Å&pne port");
    C_Lukk = knapp("C_Lukk", "&Lukk port");
    C_Tom = knapp("C_Tom", "&Tøm");
    TxtMottatt = new QPlainTextEdit(this);
    TxtMottatt->setObjectName(QStringLiteral("TxtMottatt"));
    TxtMottatt->setReadOnly(true);
    TxtMottatt->setAccessibleName(QStringLiteral("Mottatt"));
    TxtMottatt->setPlaceholderText(QStringLiteral("Skann en strekkode: det som kommer inn vises her."));
    LblStatus = new QLabel(this);
    LblStatus->setObjectName(QStringLiteral("LblStatus"));

    auto* form = new QFormLayout;
    // Adds a labelled row and names the control for screen readers after the label without its
    // colon, e.g. "Hastighet:" becomes "Hastighet".
    auto rad = [form](const char* tekst, QWidget* w) {
        form->addRow(QString::fromUtf8(tekst), w);
        w->setAccessibleName(QString::fromUtf8(tekst).remove(QLatin1Char(':')));
    };
    auto* portRad = new QHBoxLayout;
    portRad->addWidget(CboPort, 1);
    portRad->addWidget(C_Oppdater);
    // The port row is a layout rather than one control, so it is added directly and CboPort is
    // given its accessible name by hand.
    form->addRow(QStringLiteral("Port:"), portRad);
    CboPort->setAccessibleName(QStringLiteral("Port"));
    rad("Hastighet:", CboHastighet);
    rad("Databiter:", CboDatabiter);
    rad("Paritet:", CboParitet);
    rad("Stoppbiter:", CboStoppbiter);
    auto* knapper = new QHBoxLayout;
    knapper->addWidget(C_Apne);
    knapper->addWidget(C_Lukk);
    knapper->addStretch();
    knapper->addWidget(C_Tom);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(form);
    lay->addLayout(knapper);
    lay->addWidget(new QLabel(QStringLiteral("Mottatt:"), this));
    lay->addWidget(TxtMottatt, 1);
    lay->addWidget(LblStatus);
    // Tab goes in the order the window is read: the port and the button
    // beside it, the settings, the buttons, what came in.
    tabRekke({CboPort, C_Oppdater, CboHastighet, CboDatabiter, CboParitet, CboStoppbiter, C_Apne, C_Lukk, C_Tom,
              TxtMottatt});

    connect(C_Oppdater, &QPushButton::clicked, this, &frmTestStrekkode::fyllPorter);
    connect(C_Apne, &QPushButton::clicked, this, &frmTestStrekkode::apne);
    connect(C_Lukk, &QPushButton::clicked, this, &frmTestStrekkode::lukk);
    connect(C_Tom, &QPushButton::clicked, TxtMottatt, &QPlainTextEdit::clear);
    // readyRead may fire with any part of a scan. les appends whatever has arrived, so one code
    // can come in over several calls.
    connect(&m_port, &QSerialPort::readyRead, this, &frmTestStrekkode::les);
    connect(&m_port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // A reader pulled out while open: close and say so.
        if (e == QSerialPort::ResourceError && m_port.isOpen()) {
            // lukk closes the port and sets the default status text; this line then overwrites it,
            // so the order matters.
            lukk();
            LblStatus->setText(QStringLiteral("Forbindelsen til porten ble brutt."));
        }
    });
    // Fills the port list and sets the button states before the window is first shown.
    fyllPorter();
    visStatus();
    resize(460, 400);
}

frmTestStrekkode::~frmTestStrekkode()
{
    if (m_port.isOpen())
        m_port.close();
}

void frmTestStrekkode::fyllPorter()
{
    // Remembers the chosen or typed name and puts it back after refilling. A name missing from the
    // new list stays as editable text, and an empty list leaves the combo empty.
    const QString valgt = CboPort->currentText();
    CboPort->clear();
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        CboPort->addItem(info.portName(), info.systemLocation());
    if (!valgt.isEmpty())
        CboPort->setCurrentText(valgt);
}

void frmTestStrekkode::apne()
{
    // Closes a port still open, so the settings below apply to a fresh open.
    if (m_port.isOpen())
        m_port.close();
    // Trimmed, so surrounding spaces in a typed name do not count. A blank entry warns and leaves
    // the port closed.
    const QString navn = CboPort->currentText().trimmed();
    if (navn.isEmpty()) {
        m_meldinger.show(MsgIcon::Warning, windowTitle(), QStringLiteral("Velg en port først!"));
        return;
    }
    m_port.setPortName(navn);
    m_port.setBaudRate(CboHastighet->currentData().toInt());
    // These casts rely on the item data holding the enum values stored in the constructor.
    m_port.setDataBits(static_cast<QSerialPort::DataBits>(CboDatabiter->currentData().toInt()));
    m_port.setParity(static_cast<QSerialPort::Parity>(CboParitet->currentData().toInt()));
    m_port.setStopBits(static_cast<QSerialPort::StopBits>(CboStoppbiter->currentData().toInt()));
    m_port.setFlowControl(QSerialPort::NoFlowControl);
    // Read-only, since the test only listens. On failure, errorString tells why, and visStatus
    // keeps the settings editable.
    if (!m_port.open(QIODevice::ReadOnly)) {
        m_meldinger.show(MsgIcon::Critical, windowTitle(),
                         QStringLiteral("Kunne ikke åpne porten ") + navn + QStringLiteral("\n") + m_port.errorString());
        visStatus();
        return;
    }
    visStatus();
}

void frmTestStrekkode::lukk()
{
    if (m_port.isOpen())
        m_port.close();
    visStatus();
}

void frmTestStrekkode::les()
{
    const QByteArray data = m_port.readAll();
    // Moves to the end first, so new text lands after the old even when the user has clicked
    // elsewhere in the box.
    TxtMottatt->moveCursor(QTextCursor::End);
    // Latin-1 turns each byte into one character, so no byte is lost or rejected. Dropping
    // carriage returns makes a CR LF ending show as a single line break.
    QString tekst = QString::fromLatin1(data);
    tekst.remove(QLatin1Char('\r'));
    TxtMottatt->insertPlainText(tekst);
    TxtMottatt->ensureCursorVisible();
}

void frmTestStrekkode::visStatus()
{
    const bool apen = m_port.isOpen();
    C_Apne->setEnabled(!apen);
    C_Lukk->setEnabled(apen);
    // The settings and Finn porter are disabled while the port is open, since the settings only
    // take effect in apne.
    for (QWidget* w : {static_cast<QWidget*>(CboPort), static_cast<QWidget*>(CboHastighet),
                       static_cast<QWidget*>(CboDatabiter), static_cast<QWidget*>(CboParitet),
                       static_cast<QWidget*>(CboStoppbiter), static_cast<QWidget*>(C_Oppdater)})
        w->setEnabled(!apen);
    LblStatus->setText(apen ? QStringLiteral("Porten ") + m_port.portName() + QStringLiteral(" er åpen.")
                            : QStringLiteral("Ingen port er åpen."));
}

} // namespace kv
