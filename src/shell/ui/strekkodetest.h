#pragma once

// The barcode reader test: lists the serial ports, opens one with the chosen
// settings and shows what arrives, until the port is closed.

#include <QSerialPort>
#include <QWidget>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;

class frmTestStrekkode : public QWidget {
    Q_OBJECT
public:
    frmTestStrekkode(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);
    ~frmTestStrekkode() override;

    // Fills the port list with the ports of this machine.
    void fyllPorter();
    bool portApen() const { return m_port.isOpen(); }

    QComboBox* CboPort = nullptr;
    QComboBox* CboHastighet = nullptr;
    QComboBox* CboDatabiter = nullptr;
    QComboBox* CboParitet = nullptr;
    QComboBox* CboStoppbiter = nullptr;
    QPushButton* C_Oppdater = nullptr;
    QPushButton* C_Apne = nullptr;
    QPushButton* C_Lukk = nullptr;
    QPushButton* C_Tom = nullptr;
    QPlainTextEdit* TxtMottatt = nullptr;
    QLabel* LblStatus = nullptr;

private:
    void apne();
    void lukk();
    void les();
    void visStatus();

    AppState& m_state;
    MessageService& m_meldinger;
    QSerialPort m_port;
};

} // namespace kv
