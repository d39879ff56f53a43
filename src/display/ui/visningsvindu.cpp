/*
 * Shared base of the public display windows: a parentless window that deletes itself when closed,
 * whose page-timer ticks and activations reach the subclass's Timer1_Timer and Form_Activate
 * through runGuarded.
 */
#include "display/ui/visningsvindu.h"

#include "app/appstate.h"
#include "app/errorboundary.h"
#include "display/ui/plassering.h"

#include <QCloseEvent>
#include <QEvent>

namespace kv {

Visningsvindu::Visningsvindu(AppState& state, MessageService& meldinger, Klokke& klokke, const QString& navn)
    : QWidget(nullptr, Qt::Window), m_state(state), m_meldinger(meldinger), m_timer(klokke.lagTimer())
{
    setObjectName(navn);
    setAttribute(Qt::WA_DeleteOnClose);
    m_timer->vedTikk = [this] { runGuarded(m_state, m_meldinger, [this] { Timer1_Timer(); }); };
}

Visningsvindu::~Visningsvindu()
{
    // The tick handler captures this, so it is dropped before the timer member goes.
    m_timer->vedTikk = nullptr;
}

void Visningsvindu::visPlassert()
{
    if (!isVisible()) {
        if (m_ekstern)
            visMaksimertEkstern(*this);
        else
            visNormaltPaPrimar(*this, m_normalPos);
    }
    raise();
    activateWindow();
}

bool Visningsvindu::event(QEvent* e)
{
    const bool r = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        runGuarded(m_state, m_meldinger, [this] { Form_Activate(); });
    return r;
}

void Visningsvindu::closeEvent(QCloseEvent* e)
{
    runGuarded(m_state, m_meldinger, [this] { Form_Unload(); });
    // Interval 0 stops the page timer before lukket tells the registry the window is gone.
    m_timer->settIntervall(0);
    QWidget::closeEvent(e);
    emit lukket();
}

QColor bgr(unsigned int verdi)
{
    // The low byte is red: 0x000080 gives QColor(128, 0, 0).
    return QColor(int(verdi & 0xFF), int((verdi >> 8) & 0xFF), int((verdi >> 16) & 0xFF));
}

} // namespace kv
