#pragma once

// The configuration window `Konfig`: edits state.konfig. Each option takes
// effect when it is clicked; "Ferdig" recomputes the standings when the points
// for a win were changed and closes the window.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace kv {

struct AppState;
class MessageService;

class Konfig : public QDialog {
    Q_OBJECT
public:
    Konfig(AppState& state, MessageService& meldinger, QWidget* parent = nullptr);

    QCheckBox* Check1 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* O_Printerfontsize = nullptr;
    QCheckBox* C_DommerPaakrevd = nullptr;
    QCheckBox* C_StorVerktoylinje = nullptr;
    QGroupBox* Frame1 = nullptr;   // the points options; hidden
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* C_Ferdig = nullptr;

signals:
    // An option that changes the main window (tool bar, cup play) was clicked.
    void endret();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void visVerdier();
    AppState& m_state;
    MessageService& m_meldinger;
    bool m_viser = false;
};

} // namespace kv
