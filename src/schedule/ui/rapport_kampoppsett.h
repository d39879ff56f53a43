#pragma once

// "Kampoppsett Rapporter": the electronic report of the current pool's match
// setup as a PDF file, a web page or a report on screen. Nothing in the
// program opens this window.

#include "schedule/kampoppsettutdata.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace kv {

struct AppState;
class MessageService;

class Rapport_Kampoppsett : public QWidget, public KampoppsettUtdata {
    Q_OBJECT
public:
    Rapport_Kampoppsett(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    // Activation: the current pool into `Text1`.
    void aktiver();
    // "Elektronisk Rapport Kampoppsett".
    void SSCommand1_Click();

    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* SSOption1 = nullptr;  // PDF
    QRadioButton* SSOption2 = nullptr;  // HTML
    QRadioButton* SSOption3 = nullptr;  // screen report
    QGroupBox* Frame1 = nullptr;
    QRadioButton* SSOption4 = nullptr;  // A4
    QRadioButton* SSOption5 = nullptr;  // A5
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* SSCommand1 = nullptr;
    QPushButton* SSCommand2 = nullptr;
    // The screen report, made when it is first shown.
    QTextBrowser* skjermrapport = nullptr;

    // The rebuild lists and prints nothing.
    void tomListe() override {}
    void leggTilLinje(const QString&) override {}
    void settOppsettdata(const QString&) override {}
    void Vis_Kampoppsett_FlereBaner() override {}
    void Vis_Kampoppsett_TiLag_FemBaner() override {}
    void Vis_Kampoppsett_En_Bane(int) override {}
    void Print_Kamprekkefolge(int) override {}

protected:
    void showEvent(QShowEvent* e) override;

private:
    void visSkjermrapport(const QString& html);

    AppState& m_state;
    MessageService& m_meldinger;
};

} // namespace kv
