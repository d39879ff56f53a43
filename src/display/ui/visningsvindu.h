#pragma once

// What the public display windows have in common: a window that no other
// window owns, so that the window manager neither minimises nor hides it with
// the main window and the hall's screen goes on showing while the organiser
// works elsewhere; closed for good when it closes (the next opening loads it
// afresh), with a page timer on the display clock, an activation handler and
// the place its load chose on the screens.

#include "display/klokke.h"

#include <QPoint>
#include <QWidget>

#include <memory>

namespace kv {

struct AppState;
class MessageService;

class Visningsvindu : public QWidget {
    Q_OBJECT
public:
    Visningsvindu(AppState& state, MessageService& meldinger, Klokke& klokke, const QString& navn);
    ~Visningsvindu() override;

    // The page timer (Timer1); 0 when it stands still.
    Sidetimer& Timer1() { return *m_timer; }

    // Shows the window where its load placed it, in front.
    void visPlassert();
    bool maksimertEkstern() const { return m_ekstern; }

signals:
    void lukket();

protected:
    // Runs each time the window becomes the active window.
    virtual void Form_Activate() = 0;
    // A tick of Timer1.
    virtual void Timer1_Timer() = 0;
    // Closing: what the window does as it is unloaded.
    virtual void Form_Unload() { }

    // The load chooses: maximised on the external screen, or a normal window at
    // pos on the primary screen.
    void plasserEkstern() { m_ekstern = true; }
    void plasserNormalt(const QPoint& pos)
    {
        m_ekstern = false;
        m_normalPos = pos;
    }

    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    AppState& m_state;
    MessageService& m_meldinger;

private:
    std::unique_ptr<Sidetimer> m_timer;
    bool m_ekstern = true;
    QPoint m_normalPos;
};

// The colours of the window designs (&H00BBGGRR&) as Qt colours.
QColor bgr(unsigned int verdi);

} // namespace kv
