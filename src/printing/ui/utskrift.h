#pragma once

// The print dialog: the standings, the results, or the standings each followed
// by its pool's results, of a range of pools, on the main window's printer. A
// tool window beside the main window, not modal; it stays open after printing.
//
// Its choices are the program's print settings (landscape, the landscape font
// size, results after the standings), kept when it closes; the main window's
// print buttons print under them too.

#include <QDialog>

#include <functional>

class QGroupBox;
class QPrinter;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace kv {

struct AppState;
class Hovedmeny2;
class MessageService;

class UTSKRIFT : public QDialog {
    Q_OBJECT
public:
    explicit UTSKRIFT(Hovedmeny2& h);

    QLineEdit* Text1;  // first pool of the range (shown only)
    QLineEdit* Text2;  // last pool
    QScrollBar* HScroll1;
    QScrollBar* HScroll2;
    QScrollBar* VScroll1;
    QScrollBar* VScroll2;
    QPushButton* SSCommand1;  // all pools
    QGroupBox* Frame3;
    QRadioButton* O_Portrett;
    QLineEdit* Text3;  // the portrait size: the font dialog's
    QRadioButton* O_Landskap;
    QLineEdit* Text4;  // the landscape size
    QRadioButton* Option1;  // standings
    QRadioButton* Option2;  // results
    QRadioButton* Option3;  // standings, each followed by its results
    QGroupBox* SSFrame1;
    QRadioButton* SSOption1;  // one pool per sheet
    QRadioButton* SSOption2;  // several pools per sheet
    QPushButton* C_Print;
    QPushButton* C_Avbryt;

    // The choice of the printer (or a PDF file) before a print: the main
    // window's print dialog on its printer, the printout's own PDF file
    // proposed; false when the user cancels. Tests replace it.
    std::function<bool(QPrinter&)> skrivervalg;

    // The first and last pool of the pair of arrows in use.
    int fraPulje() const;
    int tilPulje() const;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void settTekster();
    void aktiver();
    bool vertikale() const;
    void pilEndret(QScrollBar* pil);
    void liggende();
    void staende();
    void storrelseEndret();
    void allePuljer();
    void skrivUt();
    void visSkrifttekst(const QString& tekst);
    void visStorrelse(const QString& tekst);

    Hovedmeny2& m_h;
    AppState& m_state;
    MessageService& m_msg;
};

} // namespace kv
