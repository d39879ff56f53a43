#pragma once

// The windows that choose teams from the series standings: the cup teams of
// the current cup pool (HCupLag) and the teams of intermediate and final pools
// (ValgMellomSpill, MellomSpill). A team is added by dragging it from the
// standings grid onto the chosen-teams grid.

#include "shell/ui/vinduhjelp.h"

#include <QTableWidget>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;

namespace kv {

struct AppState;
class MessageService;

// The chosen-teams grid: takes drops from one source grid only.
class SlippGrid : public QTableWidget {
    Q_OBJECT
public:
    SlippGrid(const QString& navn, const QString& etikett, QWidget* parent);
    void settKilde(QTableWidget* kilde) { m_kilde = kilde; }

signals:
    // A team of the source grid was dropped here.
    void sluppet();

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    QTableWidget* m_kilde = nullptr;
};

class HCupLag : public QWidget {
    Q_OBJECT
public:
    HCupLag(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // Fetches from the standings (CuplagHentet) or loads the saved cup teams.
    void aktiver();
    void Oppdater_CupLag();
    // Colours Grid2 by its number of rows and writes Label3.
    void Sett_Farger();
    // Adds the team of Grid1's current row at Grid2's selected row.
    void slipp();
    // The series pool Grid1 shows (the window's own; the current pool stays).
    int visPulje() const { return m_visPulje; }
    QList<QStringList> rader() const;

    QTableWidget* Grid2 = nullptr;
    QTableWidget* Grid1 = nullptr;
    QLabel* Puljenr = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QLineEdit* Lag_Pulje = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* C_Oppfrisk = nullptr;
    QPushButton* C_SorterLag = nullptr;
    QPushButton* C_LagreCupLag = nullptr;
    QPushButton* C_Ferdig = nullptr;

signals:
    // Activated: the main window's small pool arrows are disabled; closing
    // enables them again.
    void aktivert();
    void lukkes();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void visTabell(int pulje);
    void settRader(const QList<QStringList>& rader);
    // The widths of the grids' columns, and of the grids.
    void settKolonner();

    AppState& m_state;
    MessageService& m_meldinger;
    int m_visPulje = 1;
    // The cup pool whose teams the grid holds, set at each activation: the
    // save goes there even when the current cup pool has moved on since.
    int m_cupPulje = 1;
    Aktivering m_aktivering;
};

class ValgMellomSpill : public QWidget {
    Q_OBJECT
public:
    explicit ValgMellomSpill(QWidget* parent = nullptr);
    bool MellomspillValgt() const;

    QRadioButton* O_MSpill = nullptr;
    QRadioButton* O_SSpill = nullptr;
    QPushButton* C_StartSpill = nullptr;
    QPushButton* C_Avbryt = nullptr;

signals:
    void valgEndret(bool mellomspill);
    void start(bool mellomspill);
};

class MellomSpill : public QWidget {
    Q_OBJECT
public:
    MellomSpill(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // The texts of intermediate (true) or final play.
    void settSpill(bool mellomspill);
    // The words of the refusals of the source list follow the choice.
    void settMellomspillValgt(bool mellomspill) { m_mellomspill = mellomspill; }
    void aktiver();
    void fyll();
    void sorter();
    bool lagre();
    void slipp();
    QList<QStringList> rader() const;

    QLabel* Label1 = nullptr;
    QLineEdit* T_PuljerGSpill = nullptr;
    QTableWidget* Grid1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Puljenr = nullptr;
    QSpinBox* UpDown1 = nullptr;
    QTableWidget* Grid2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QRadioButton* O_MSPulje = nullptr;
    QRadioButton* O_Lagnr = nullptr;
    QLineEdit* T_PuljerMSpill = nullptr;
    QPushButton* C_Oppfrisk = nullptr;
    QPushButton* C_SorterMSpill = nullptr;
    QPushButton* C_LagreMspill = nullptr;
    QPushButton* C_Avslutt = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void visTabell(int indeks);
    void settRader(const QList<QStringList>& rader);
    // The widths of the grids' columns, and of the grids.
    void settKolonner();

    AppState& m_state;
    MessageService& m_meldinger;
    bool m_mellomspill = true;
    QList<int> m_fraPuljer;
    int m_VistFraPulje = 0;
    Aktivering m_aktivering;
};

} // namespace kv
