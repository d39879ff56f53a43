#pragma once

// The court definition window: the courts of table `Baner`, their number
// chosen from a list, each with a name and a type. The table is written when
// the window closes.

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv {

struct AppState;
class MessageService;

class Baner : public QWidget {
    Q_OBJECT
public:
    Baner(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // Each time the window becomes active: the list of court counts, and the
    // courts the table holds.
    void aktiver();

    QTableWidget* MSFlexGrid1 = nullptr;
    QComboBox* C_Baner = nullptr;
    QLineEdit* T_BaneType = nullptr;
    QPushButton* C_Ferdig = nullptr;

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void velgAntall(int indeks);
    bool lagre();

    AppState& m_state;
    MessageService& m_meldinger;
};

} // namespace kv
