#pragma once

// The two import windows of ranking lists: HentRanking takes them from another
// tournament's file, HentRanking2 from the federation's ranking file. They
// stand beside the main window, do not block it, and share the folder and file
// name of the program's own file windows.

#include "ranking/rankingimport.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;
class Filliste;
class Mappeliste;
class Stasjonsliste;

class HentRanking : public QWidget {
    Q_OBJECT
public:
    HentRanking(AppState& state, MessageService& meldinger, Rankingkilde kilde, QWidget* parent = nullptr);
    ~HentRanking() override;

    Rankingkilde kilde() const { return m_kilde; }

    // OK (0): the import; Avbryt (1): the window closes.
    void SSCommand1_Click(int index);

    QLineEdit* TextBox = nullptr;
    QLabel* PathSpec = nullptr;
    Filliste* FileListBox = nullptr;
    Mappeliste* DirsBox = nullptr;
    Stasjonsliste* DriveDropDown = nullptr;
    QPushButton* SSCommand1[2] = {nullptr, nullptr};

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    AppState& m_state;
    MessageService& m_meldinger;
    Rankingkilde m_kilde;
};

} // namespace kv
