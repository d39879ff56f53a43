#pragma once

// The tournament's basic data: name, date, place, number of pools or cup teams,
// and intermediate and final play. Reaches the database only through "Lagre
// Data"; closes only through its two buttons.

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kv {

struct AppState;
class MessageService;

class Tdata : public QWidget {
    Q_OBJECT
public:
    Tdata(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    QLineEdit* Visturnering = nullptr;
    QLineEdit* T_Dato = nullptr;
    QLineEdit* T_Sted = nullptr;
    QLineEdit* T_A_Cuplag = nullptr;
    QLineEdit* T_A_Puljer = nullptr;
    QLineEdit* T_A_Deltakere = nullptr;
    QLineEdit* T_DBasenavn = nullptr;
    QCheckBox* C_Mellomspill = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* C_Avbryt = nullptr;
    QLabel* Text1 = nullptr; // place
    QLabel* Text2 = nullptr; // date
    QLabel* Text3 = nullptr; // database name
    QLabel* Text4 = nullptr; // cup teams
    QLabel* Text5 = nullptr; // pools
    QLabel* Text6 = nullptr; // name
    QLabel* Text7 = nullptr; // participants per team
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;

    // Reads the stored data into the boxes (done each time the window is shown).
    void visData();

signals:
    // The data were stored (the main window's pool lists follow the count).
    void lagret();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void settTekster();
    void forlattFelt(QLineEdit* felt);
    void lagre();
    void avbryt();

    AppState& m_state;
    MessageService& m_meldinger;
};

} // namespace kv
