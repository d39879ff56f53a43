#pragma once

// The save-as window: a folder (on a drive), a new folder when wanted, and the
// name of the copy. OK copies the open tournament there and makes the copy the
// open one. OK and Cancel hide the window; it keeps its place for next time.

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;
class Filliste;
class Mappeliste;
class Stasjonsliste;

class TilFil : public QWidget {
    Q_OBJECT
public:
    TilFil(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    QLineEdit* TextBox = nullptr;
    QLabel* PathSpec = nullptr;
    Filliste* FileListBox = nullptr;
    Mappeliste* DirsBox = nullptr;
    Stasjonsliste* DriveDropDown = nullptr;
    QPushButton* SSCommand1[2] = {nullptr, nullptr}; // 0 OK, 1 Cancel
    QPushButton* SSCommand2 = nullptr;               // make the new folder
    QPushButton* SSCommand3 = nullptr;               // show or hide the new-folder part
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr;                      // the new folder's name

    void SSCommand1_Click(int index);
    void SSCommand2_Click();
    void SSCommand3_Click();

signals:
    // The copy is now the open tournament.
    void turneringKopiert();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void settTekster();
    void tilProgrammappen();
    void stasjonValgt(const QString& rot);

    AppState& m_state;
    MessageService& m_meldinger;
};

} // namespace kv
