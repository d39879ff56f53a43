#pragma once

// The ranking window: the ranking list of one class at a time, its options,
// the entry of players or teams, the selection list and the seeding into pools,
// the imports and the printout. Its texts are Norwegian in every language.
//
// Event rules: a play form is stored on a mouse press on Option7 or Option8, the
// class options on a mouse release over Check1; the keyboard stores nothing. An
// option button that a step of the window selects runs its Click steps only when
// it was not selected before; setting a combo box's text runs nothing (the
// window listens to clicked and activated, never to toggled or text changes).

#include "ranking/rankingliste.h"
#include "shell/ui/vinduhjelp.h"

#include <QCheckBox>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kv {

struct AppState;
class MessageService;

// The tie-break box: it tells of a mouse button released over it after the box
// has taken its new state.
class Slippboks : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

signals:
    void sluppet();

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class Ranking : public QWidget {
    Q_OBJECT
public:
    Ranking(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);
    ~Ranking() override;

    // Every activation: the list emptied, the current class shown again.
    void aktiver();
    void Vis_Klassedata();
    // Fills the class grid for a class and brings its stored options into the window.
    void Fyll_Rankingliste(int klasseNr);
    void Lagre_Klasseopsjoner();
    void Fyll_Bocciaklasser();
    void Fyll_Curlingklasser();
    // Moves the class grid's current row into the selection list.
    void Flytt_Til_Utvalg();
    // Empties the selection list and fills the class grid again (the marks stay).
    void Tom_Utvalgsliste();
    // The reset button: the list emptied, every mark cleared, the class grid filled.
    void tilbakestillUtvalg();
    // The take-back button.
    void taTilbake();
    void lagre();
    void slett();
    void overfor();

    // The play form of the current class, as last read, stored or selected.
    QString KlasseSpilleform;
    // The entry last picked in the change or delete mode.
    int ValgtNr = 0;
    // The selection grid's row last clicked; 0 after every rebuild of that grid.
    int ValgtUtvalgsrad = 0;

    // The print button: the print dialog (a printer, or a PDF file), then the
    // ranking list of the class shown.
    void skrivUt();
    // The name of the printout of the list shown, for its PDF file:
    // "Rankingliste nr 3", so that the lists of two classes keep files apart.
    QString utskriftsnavn() const;
    // The printer the printout goes to: the main window's; the window's own
    // when none is set. The dialog that chooses it; tests replace it.
    QPrinter* skriver = nullptr;
    std::function<bool(QPrinter&)> utskriftsdialog;
    // Run once after a printout the dialog made ready has ended.
    std::function<void()> etterUtskrift;

    QLineEdit* Text9 = nullptr;
    QLabel* Label12 = nullptr;
    QComboBox* Combo2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option9 = nullptr;
    QRadioButton* Option10 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QRadioButton* Option12 = nullptr;
    QRadioButton* Option13 = nullptr;
    QRadioButton* Option14 = nullptr;
    QLabel* Label9 = nullptr;
    std::array<QComboBox*, 5> Combo1{};
    QLabel* Label11 = nullptr;
    QComboBox* Combo3 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text6 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text10 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QRadioButton* Option11 = nullptr;
    QPushButton* SSCommand4 = nullptr;
    QPushButton* SSCommand5 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option7 = nullptr;
    QRadioButton* Option8 = nullptr;
    Slippboks* Check1 = nullptr;
    QTableWidget* MSFlexGrid1 = nullptr;
    QGroupBox* SSPanel1 = nullptr;
    QTableWidget* MSFlexGrid2 = nullptr;
    QPushButton* SSCommand7 = nullptr;
    QPushButton* SSCommand10 = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* Text8 = nullptr;
    QLabel* Label8 = nullptr;
    QPushButton* SSCommand8 = nullptr;
    QPushButton* SSCommand9 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    QPushButton* SSCommand6 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand11 = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void lagKontroller();
    void lastInn();
    // Selects an option as a step of the window: its Click steps run when it
    // was not selected before.
    void velg(QRadioButton* o);
    void klikk(QRadioButton* o);
    void gruppevalg(QRadioButton* o);
    void modus(QRadioButton* o);
    void sportValgt();
    void klasseboksValgt(int boks, int indeks);
    void listeValgt(int indeks);
    void spilleformValgt(bool lag);
    void klassegridKlikket(int rad);
    void importer(bool forbundet);
    void visKlasseboks(int klasseNr);
    QString klasseTekst(int klasseNr, const QString& navn) const;
    QString foreslattRankingNr(int klasseNr) const;
    void tomFelt(bool ogsaRankingNr);
    // Column layouts: the class grid's widths for the occasion, the selection
    // grid's widths and both grids' headings.
    void oppsett(bool klasseLag, Anledning anledning, bool overskriftLag);
    void settOverskrifter(QTableWidget* g, const Gridrad& o);
    void fyllGrid(QTableWidget* g, const std::vector<Gridrad>& rader);
    void tomUtvalgsgrid();
    template <class F>
    void vern(F&& f);

    AppState& m_state;
    MessageService& m_meldinger;
    Aktivering m_aktivering;
    bool m_trimmer = false;
    std::unique_ptr<QPrinter> m_egenSkriver;
};

} // namespace kv
