#pragma once

// The open-file window. It serves four uses, chosen by the state's flags when
// it is made: the federation's referee list (ImportDommerliste), a tournament
// opened in cup mode (Cupmodus), another tournament's data (GammelFilversjon)
// and, otherwise, opening a tournament. OK hands the chosen file to that work;
// OK and Cancel close the window, except when the referee list's name is refused.

#include "shell/ui/ventepeker.h"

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

class FraFil : public QWidget {
    Q_OBJECT
public:
    FraFil(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);
    ~FraFil() override;

    QLineEdit* TextBox = nullptr;
    QLabel* PathSpec = nullptr;
    Filliste* FileListBox = nullptr;
    Mappeliste* DirsBox = nullptr;
    Stasjonsliste* DriveDropDown = nullptr;
    QPushButton* SSCommand1[2] = {nullptr, nullptr}; // 0 OK, 1 Cancel

    // OK (0) or Cancel (1).
    void SSCommand1_Click(int index);

signals:
    // A tournament was opened (or converted and opened).
    void turneringApnet();
    // A tournament was opened in cup mode; the cup table is to be filled and shown.
    void cupturneringApnet();
    // The referees were replaced: the referee window shows the new list.
    void dommerlisteImportert();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void settTekster();
    void lukk();
    void stasjonValgt(const QString& rot);

    AppState& m_state;
    MessageService& m_meldinger;
};

} // namespace kv
