#include "display/ui/visningsvinduer.h"

#include "app/messageservice.h"
#include "display/puljevalg.h"

#include "display/ui/visningsvindu.h"
#include "display/ui/visreklame.h"
#include "display/ui/visreklameadmin.h"
#include "display/ui/visresultat1.h"
#include "display/ui/visresultat2.h"
#include "display/ui/visresultat3.h"
#include "display/ui/visresultat4.h"
#include "display/ui/visresultatadmin.h"
#include "display/ui/visresultater.h"
#include "display/ui/vistabell.h"
#include "printing/ui/skriverjobb.h"
#include "shell/ui/dialogeier.h"
#include "shell/ui/hovedmeny2.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <type_traits>

namespace kv {

Visningsvinduer::Visningsvinduer(AppState& state, MessageService& meldinger, Klokke& klokke, QWidget* eier)
    : QObject(eier), m_state(state), m_meldinger(meldinger), m_klokke(klokke), m_eier(eier)
{
}

Visningsvinduer::~Visningsvinduer()
{
    // The displays belong to no window; they go with the main window all the
    // same, without running their closing.
    for (QPointer<QWidget>& w : m_vinduer)
        if (qobject_cast<Visningsvindu*>(w.data()))
            delete w.data();
}

QWidget* Visningsvinduer::apent(Visning v) const
{
    QWidget* w = m_vinduer[std::size_t(v)];
    return w && w->isVisible() ? w : nullptr;
}

VisResultater* Visningsvinduer::visResultaterApent() const
{
    return static_cast<VisResultater*>(apent(Visning::VisResultater));
}

VisResultat3* Visningsvinduer::visResultat3Apent() const
{
    return static_cast<VisResultat3*>(apent(Visning::VisResultat3));
}

VisResultat4* Visningsvinduer::visResultat4Apent() const
{
    return static_cast<VisResultat4*>(apent(Visning::VisResultat4));
}

VisReklame* Visningsvinduer::visReklameApent() const
{
    return static_cast<VisReklame*>(apent(Visning::VisReklame));
}

void Visningsvinduer::lukk(std::initializer_list<Visning> vinduer)
{
    for (Visning v : vinduer) {
        if (QWidget* w = apent(v)) {
            // Closed to make way for another display, or by the stop: the
            // window that asked keeps the keyboard.
            m_startere[std::size_t(v)] = nullptr;
            w->close();
            m_vinduer[std::size_t(v)] = nullptr;
        }
    }
}

template <class W> W* Visningsvinduer::vis(Visning v)
{
    auto* w = static_cast<W*>(apent(v));
    if (!w) {
        if constexpr (std::is_base_of_v<Visningsvindu, W>) {
            w = new W(m_state, m_meldinger, m_klokke);
            connect(w, &Visningsvindu::lukket, this, [this, v] { visningLukket(v); });
        } else {
            w = new W(*this, m_eier);
        }
        m_vinduer[std::size_t(v)] = w;
    }
    if constexpr (std::is_base_of_v<Visningsvindu, W>) {
        // The window that has the keyboard now started the display; a display
        // brought forward from another display keeps the window it came from.
        QWidget* aktiv = dialogeier(m_eier);
        if (aktiv && !qobject_cast<Visningsvindu*>(aktiv))
            m_startere[std::size_t(v)] = aktiv;
        w->visPlassert();
    } else {
        w->show();
        w->raise();
        w->activateWindow();
    }
    return w;
}

VisResultater* Visningsvinduer::visResultater()
{
    const bool ny = !apent(Visning::VisResultater);
    VisResultater* w = vis<VisResultater>(Visning::VisResultater);
    if (ny && m_hovedmeny)
        w->skriverflate = [h = m_hovedmeny] { return skriverjobb(*h, QStringLiteral("Resultater")); };
    return w;
}
VisResultat1* Visningsvinduer::visResultat1()
{
    return vis<VisResultat1>(Visning::VisResultat1);
}
VisResultat2* Visningsvinduer::visResultat2()
{
    return vis<VisResultat2>(Visning::VisResultat2);
}
VisResultat3* Visningsvinduer::visResultat3()
{
    return vis<VisResultat3>(Visning::VisResultat3);
}
VisResultat4* Visningsvinduer::visResultat4()
{
    return vis<VisResultat4>(Visning::VisResultat4);
}
VisReklame* Visningsvinduer::visReklame()
{
    return vis<VisReklame>(Visning::VisReklame);
}
VisTabell* Visningsvinduer::visTabell()
{
    return vis<VisTabell>(Visning::VisTabell);
}
VisResultat_Admin* Visningsvinduer::visAdmin()
{
    return vis<VisResultat_Admin>(Visning::VisResultat_Admin);
}
VisReklame_Admin* Visningsvinduer::visReklameAdmin()
{
    return vis<VisReklame_Admin>(Visning::VisReklame_Admin);
}

void Visningsvinduer::visningLukket(Visning v)
{
    const QPointer<QWidget> starter = m_startere[std::size_t(v)];
    m_startere[std::size_t(v)] = nullptr;
    giTastaturTilbake(starter);
}

void Visningsvinduer::lukkArbeidsvinduer(std::initializer_list<const char*> navn)
{
    if (!m_hovedmeny)
        return;
    for (QMdiSubWindow* sw : m_hovedmeny->mdiArea()->subWindowList()) {
        const QWidget* w = sw->widget();
        for (const char* n : navn)
            if (w && w->objectName() == QLatin1String(n))
                sw->close();
    }
}

void Visningsvinduer::visPuljevalgsvar(QLineEdit* felt, const Puljevalgsvar& svar)
{
    felt->setText(svar.tekst);
    for (const QString& m : svar.meldinger)
        m_meldinger.show(MsgIcon::None, QString(), m);
    if (!svar.tomtOmrade)
        return;
    // The focus is on its way elsewhere (the message box hands the activation
    // back to the main window, its owner); once it has arrived it comes back
    // to the field, and the field's window is made the active one so that the
    // keys typed next reach the field.
    QMetaObject::invokeMethod(
        felt,
        [felt] {
            if (felt->isVisible()) {
                felt->activateWindow();
                felt->setFocus(Qt::OtherFocusReason);
                felt->selectAll();
            }
        },
        Qt::QueuedConnection);
}

} // namespace kv
