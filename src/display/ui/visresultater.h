#pragma once

// The on-screen result display: the standings of the chosen pools, six grids
// to a page, the pages turned by the window's own timer. The frame with the
// interval options and the buttons is hidden; the window is steered by the
// windows that open it and by its timer.

#include "display/ui/visningsvindu.h"
#include "display/ui/visningsoppsett.h"
#include "display/visningsside.h"

#include <array>
#include <functional>
#include <memory>

class QFrame;
class QPushButton;
class QRadioButton;

namespace kv {

class Canvas;

class VisResultater : public Visningsvindu {
    Q_OBJECT
public:
    VisResultater(AppState& state, MessageService& meldinger, Klokke& klokke);

    // Prints up to six pools of the display's list, from the first pool of the
    // page on screen.
    void Print_Seks_Puljer();
    // The next page.
    void Fyll_Seks_Puljer2();
    void SSCommand1_Click();
    // The timer of the alternative layout: 65000 ms.
    void Start_Karusell_Standard();
    // Starts the carousel when VisningTimerAktiv is clear, else stops it.
    void Set_Timer();
    // The older fill: six pool numbers in a row from the window's page pool on.
    void Fyll_Seks_Puljer_Fortlopende();

    // The surface Print_Seks_Puljer prints on: the system printer.
    std::function<std::shared_ptr<Canvas>()> skriverflate;

    std::array<Visningsgrid*, 6> MSFlexGrid1{};
    QFrame* Frame1 = nullptr;
    std::array<QRadioButton*, 4> Option{}; // Option1..Option4
    QPushButton* SSCommand1 = nullptr;
    QPushButton* C_FlerePuljer = nullptr;
    QPushButton* C_Print = nullptr;
    QPushButton* C_OK = nullptr;

    // The window's own list of chosen pools and its highest pool, as the last
    // page left them, and the position of the first pool on screen.
    const std::array<int, 51>& Puljeliste() const { return m_puljeliste; }
    int SistePulje() const { return m_sistePulje; }
    int sidestart() const { return m_sidestart; }

protected:
    void Form_Activate() override;
    void Timer1_Timer() override;
    void Form_Unload() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void C_FlerePuljer_Click();
    void C_OK_Click();
    int valgtIntervall() const;
    void settKarusellTekst(bool gaar);

    Twipsoppsett m_oppsett;
    std::array<int, 51> m_puljeliste{};
    int m_sistePulje = 0;
    int m_sidestart = 1;
    int m_sidepulje = 0; // the first pool of the next page
};

} // namespace kv
