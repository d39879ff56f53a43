#pragma once

// The settings window of the public display on an external screen: which pools
// are shown, the page interval, the layout of each external display and
// whether the on-screen display moves itself to the external screen; its
// buttons start the six-pool or the four-pool display, stop every display and
// open the editor of the information texts.
//
// Its choices live in the program's display state while it is open and return
// to the design defaults when it closes.

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

class Visningsvinduer;

class VisResultat_Admin : public QWidget {
    Q_OBJECT
public:
    VisResultat_Admin(Visningsvinduer& vinduer, QWidget* eier = nullptr);
    ~VisResultat_Admin() override;

    // Evaluates the pool field into the chosen pools (when the field loses the focus).
    void Text1_LostFocus();
    void SSCommand2_Click();
    void SSCommand3_Click();
    void SSCommand6_MouseDown();
    // Closes the other displays and shows the three-pool display with results
    // when "1 min." is chosen, else the four-pool one. Nothing calls it.
    void Start_Visning_HD();

    QGroupBox* SSFrame2 = nullptr;
    QPushButton* SSCommand3 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* SSFrame4 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* SSFrame1 = nullptr;
    std::array<QRadioButton*, 4> Option{}; // Option1..Option4
    QCheckBox* Check1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* SSCommand5 = nullptr;
    QPushButton* SSCommand6 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand7 = nullptr;

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Activate();
    bool turneringApen();
    void settTekster();

    Visningsvinduer& m_vinduer;
};

} // namespace kv
