#pragma once

// The folder window of the tournament report: a folder (on a drive) and, when
// wanted, a new folder in it; OK saves the report of the open tournament
// there. OK and Cancel hide the window; it keeps its place for next time.

#include "referees/utskrift.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;
class Mappeliste;
class Stasjonsliste;

class TilDommerFil : public QWidget {
    Q_OBJECT
public:
    TilDommerFil(AppState& state, MessageService& meldinger, Utskrift skrivUt, QWidget* parent = nullptr);

    QLabel* PathSpec = nullptr;
    Stasjonsliste* DriveDropDown = nullptr;
    Mappeliste* DirsBox = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* SSPanel1 = nullptr;   // the file name
    QGroupBox* Frame2 = nullptr;
    QLabel* SSPanel2 = nullptr;   // the chosen folder
    QGroupBox* Frame3 = nullptr;
    QLineEdit* Text1 = nullptr;   // the new folder's name
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand1[2] = {nullptr, nullptr}; // 0 OK, 1 Cancel

    void SSCommand1_Click(int index);
    void SSCommand2_Click();
    // The panel names the file that OK writes: the tournament open now.
    void visFilnavn();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void settTekster();

    AppState& m_state;
    MessageService& m_meldinger;
    Utskrift m_skrivUt;
};

} // namespace kv
