#pragma once

// The window of the electronic result reports: the format (RTF or HTML), the
// pools in use and the pools per report file; "Lag Elektronisk Rapport" writes
// the files. Its texts are Norwegian in every language.

#include <QWidget>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv {

struct AppState;
class MessageService;

class Rapport_Dommer : public QWidget {
    Q_OBJECT
public:
    Rapport_Dommer(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    void SSCommand1_Click();

    QRadioButton* SSOption1 = nullptr; // Word/RTF
    QRadioButton* SSOption2 = nullptr; // HTML
    QLineEdit* Text1 = nullptr;        // pools in use
    QLineEdit* Text2 = nullptr;        // pools per report
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;

private:
    AppState& m_state;
    MessageService& m_meldinger;
};

} // namespace kv
