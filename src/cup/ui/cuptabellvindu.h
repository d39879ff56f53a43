#pragma once

// The cup table window: one round of the current cup pool's bracket at a time,
// result entry, moving winners on, the bronze final and the final table.

#include "shell/ui/vinduhjelp.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTableWidget;

namespace kv {

struct AppState;
class MessageService;

class CupTabell : public QWidget {
    Q_OBJECT
public:
    CupTabell(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // Each time the window becomes the active one: the cup pool's size and
    // bronze option, the caption, and the first round of the cup chosen.
    void aktiver();
    // The caption and the round options by the cup pool's size.
    void Sett_CupTabell_Overskrift();
    // Lists the round of `lag` teams (0: the range last set) in MSFlexGrid1.
    void Fyll_CupTabell_Runde(int lag);
    // Chooses round option i (1..6) as a program step: its handling runs when
    // it was not chosen before.
    void velgOpsjon(int i);
    // The option chosen, 1..6, or 0.
    int valgtOpsjon() const;

    QGroupBox* Frame1 = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option[7] = {};  // Option1..Option6 at 1..6
    QPushButton* C_Sluttabell = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QScrollBar* VScroll1 = nullptr;
    QScrollBar* VScroll2 = nullptr;
    QPushButton* C_LeggInn = nullptr;
    QPushButton* C_Reset = nullptr;
    QPushButton* C_Print = nullptr;
    QPushButton* C_SorterLag = nullptr;
    QPushButton* C_Ferdig = nullptr;

signals:
    // The window became the active one: the team entry, change and
    // standings-teams windows close.
    void aktivert();
    // "Utskrift": the main window prints the cup table.
    void skrivUt();
    // "Sortér Lagene": the window of cup teams from the standings opens on the
    // teams saved.
    void sorterLag();
    // The window is closing.
    void lukkes();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void opsjon(int i);
    void bronseOpsjon();
    void velgKamp(int rad);
    void leggInn();
    void reset();
    void sluttabell();
    void visRunde();
    void settTittel();

    AppState& m_state;
    MessageService& m_meldinger;
    QButtonGroup* m_opsjoner = nullptr;
    bool m_UavgjortFunnet = false;
    int m_VisRundeLag = 0;
    int m_valgtNr = 0;  // Nr of the match clicked last
    bool m_forsteVisning = true;
    Aktivering m_aktivering;
};

} // namespace kv
