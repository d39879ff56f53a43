#include "shell/ui/vinduhjelp.h"

#include "app/errorboundary.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QListWidget>
#include <QStyle>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace kv {

namespace {

// Whether a message box or dialog is up that the window itself does not sit
// in: it may be the window's own, opened by code of the window that is still
// running beneath it.
bool boksOppe(const QWidget* w)
{
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != w && !modal->isAncestorOf(w);
}

const char* const LukkVenter = "kvLukkVenter";

} // namespace

void lukkArbeidsvindu(QWidget* w)
{
    if (boksOppe(w)) {
        // Closing would delete the window under the code that opened the box;
        // it closes once the box has been answered and that code has ended.
        if (w->property(LukkVenter).toBool())
            return;
        w->setProperty(LukkVenter, true);
        // The box's answer and this wait can fall due in one pass of the event
        // loop (a slow moment just as the box is answered): the box is gone
        // then, but the code beneath it has not yet run on. The window closes
        // only once the box was gone at the last tick too, for the box's own
        // event loop has returned between two ticks.
        auto* vent = new QTimer(w);
        vent->setInterval(50);
        QObject::connect(vent, &QTimer::timeout, w, [w, vent, borte = false]() mutable {
            if (boksOppe(w)) {
                borte = false;
                return;
            }
            if (!borte) {
                borte = true;
                return;
            }
            vent->deleteLater();
            w->setProperty(LukkVenter, false);
            lukkArbeidsvindu(w);
        });
        vent->start();
        return;
    }
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sw->close();
    else
        w->close();
}

Rulleflate::Rulleflate(QWidget* innhold)
{
    setFrameShape(QFrame::NoFrame);
    // The view is no stop of the Tab key: the controls in it are, and the
    // view scrolls to the one that gets the focus.
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    innhold->setAutoFillBackground(false);
    setWidget(innhold);
    innhold->installEventFilter(this);
}

QSize Rulleflate::sizeHint() const
{
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
}

void Rulleflate::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    tilpass();
}

bool Rulleflate::eventFilter(QObject* o, QEvent* e)
{
    if (o == widget() && e->type() == QEvent::LayoutRequest)
        tilpass();
    return QScrollArea::eventFilter(o, e);
}

void Rulleflate::tilpass()
{
    QWidget* innhold = widget();
    const QSize storrelse = viewport()->size().expandedTo(innhold->minimumSizeHint());
    if (innhold->size() != storrelse)
        innhold->resize(storrelse);
}

QWidget* rullbartInnhold(QWidget* vindu)
{
    auto* innhold = new QWidget(vindu);
    innhold->setObjectName(QStringLiteral("Innhold"));
    auto* rulle = new Rulleflate(innhold);
    rulle->setObjectName(QStringLiteral("InnholdRulle"));
    auto* ramme = new QVBoxLayout(vindu);
    ramme->setContentsMargins(0, 0, 0, 0);
    ramme->addWidget(rulle);
    return innhold;
}

void holdInnenforArbeidsflaten(QMdiSubWindow* sw)
{
    QMdiArea* omrade = sw ? sw->mdiArea() : nullptr;
    if (!omrade || sw->isMaximized() || sw->isMinimized())
        return;
    const QSize flate = omrade->viewport()->size();
    sw->resize(sw->size().expandedTo(sw->minimumSizeHint()).boundedTo(flate));
    sw->move(std::clamp(sw->x(), 0, std::max(0, flate.width() - sw->width())),
             std::clamp(sw->y(), 0, std::max(0, flate.height() - sw->height())));
}

QPoint arbeidsflatensHjorne(const QWidget* hovedvindu)
{
    if (auto* omrade = hovedvindu ? hovedvindu->findChild<QMdiArea*>() : nullptr)
        return omrade->viewport()->mapToGlobal(QPoint(0, 0));
    const QScreen* s = hovedvindu ? hovedvindu->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry().topLeft() : QPoint();
}

namespace {

// The longest team name stored.
constexpr int LengsteNavn = 30;

// The margin an item view leaves on each side of an entry's text.
int tekstmarg(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
}

} // namespace

int bredesteNavnBredde(const QFontMetrics& fm)
{
    // The capitals a name is typed in; which is widest depends on the font.
    static const QString store = QString::fromUtf8("ABCDEFGHIJKLMNOPQRSTUVWXYZÆØÅÄÖÜ");
    QChar bredest = QLatin1Char('W');
    for (const QChar c : store)
        if (fm.horizontalAdvance(c) > fm.horizontalAdvance(bredest))
            bredest = c;
    return fm.horizontalAdvance(QString(LengsteNavn, bredest));
}

int navnelisteBredde(const QListWidget* liste, const QString& foran)
{
    const QFontMetrics fm = liste->fontMetrics();
    return bredesteNavnBredde(fm) + fm.horizontalAdvance(foran) + 2 * tekstmarg(liste) + 2 * liste->spacing()
           + 2 * liste->frameWidth() + liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
}

int navnekolonneBredde(const QTableWidget* grid)
{
    // The grid line takes a pixel of the cell.
    return bredesteNavnBredde(grid->fontMetrics()) + 2 * tekstmarg(grid) + (grid->showGrid() ? 1 : 0);
}

int navnegridBredde(const QTableWidget* grid, std::initializer_list<int> navnekolonner)
{
    const QHeaderView* h = grid->horizontalHeader();
    int bredde = 2 * grid->frameWidth() + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    if (!grid->verticalHeader()->isHidden())
        bredde += grid->verticalHeader()->sizeHint().width();
    for (int k = 0; k < grid->columnCount(); ++k) {
        if (grid->isColumnHidden(k))
            continue;
        if (std::find(navnekolonner.begin(), navnekolonner.end(), k) != navnekolonner.end())
            bredde += navnekolonneBredde(grid);
        else if (h->sectionResizeMode(k) == QHeaderView::ResizeToContents)
            bredde += std::max(grid->columnWidth(k), h->sectionSizeHint(k));
        else
            bredde += grid->columnWidth(k);
    }
    return bredde;
}

int tallkolonneBredde(const QTableWidget* grid, const QString& bredest, int design)
{
    // The grid line takes a pixel of the cell.
    const int marger = 2 * tekstmarg(grid) + 1;
    return std::max({design, grid->fontMetrics().horizontalAdvance(bredest) + marger,
                     grid->horizontalHeader()->minimumSectionSize()});
}

void tabRekke(std::initializer_list<QWidget*> rekke)
{
    QWidget* forrige = nullptr;
    for (QWidget* w : rekke) {
        // Qt orders no widget that takes no focus (a scroll bar, say), and
        // the chain would break at it.
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (forrige)
            QWidget::setTabOrder(forrige, w);
        forrige = w;
    }
}

void settTilgjengeligNavn(QWidget* w, const QString& ledetekst)
{
    QString navn = ledetekst;
    navn.remove(QLatin1Char('&'));
    w->setAccessibleName(navn.trimmed());
}

QLabel* lagEtikett(const QString& navn, const QString& tekst, QWidget* parent, bool bryt)
{
    auto* l = new QLabel(tekst, parent);
    l->setObjectName(navn);
    l->setWordWrap(bryt);
    return l;
}

QLineEdit* lagTekst(const QString& navn, const QString& etikett, QWidget* parent)
{
    auto* t = new QLineEdit(parent);
    t->setObjectName(navn);
    t->setAccessibleName(etikett);
    return t;
}

QPushButton* lagKnapp(const QString& navn, const QString& tekst, QWidget* parent)
{
    auto* b = new QPushButton(tekst, parent);
    b->setObjectName(navn);
    b->setAutoDefault(false);
    return b;
}

QRadioButton* lagValg(const QString& navn, const QString& tekst, QWidget* parent)
{
    auto* r = new QRadioButton(tekst, parent);
    r->setObjectName(navn);
    return r;
}

QCheckBox* lagAvkryss(const QString& navn, const QString& tekst, QWidget* parent)
{
    auto* c = new QCheckBox(tekst, parent);
    c->setObjectName(navn);
    return c;
}

QGroupBox* lagRamme(const QString& navn, const QString& tittel, QWidget* parent)
{
    auto* g = new QGroupBox(tittel, parent);
    g->setObjectName(navn);
    return g;
}

QTableWidget* lagGrid(const QString& navn, const QString& etikett, QWidget* parent)
{
    auto* g = new QTableWidget(parent);
    g->setObjectName(navn);
    g->setAccessibleName(etikett);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setDefaultSectionSize(20);
    g->setWordWrap(false);
    g->setRowCount(1);
    // The arrow keys move inside the grid; Tab moves on to the next control.
    g->setTabKeyNavigation(false);
    return g;
}

void Aktivering::vist(QWidget* vindu, const AppState& state, MessageService& meldinger, std::function<void()> aktiver)
{
    auto* sw = qobject_cast<QMdiSubWindow*>(vindu->parentWidget());
    if (sw && !m_mdiKoblet && sw->mdiArea()) {
        m_mdiKoblet = true;
        QObject::connect(sw->mdiArea(), &QMdiArea::subWindowActivated, vindu,
                         [this, sw, &state, &meldinger, aktiver](QMdiSubWindow* aktiv) {
                             if (!aktiv)
                                 return;
                             const bool ny = aktiv == sw && m_sistAktive.data() != sw;
                             const bool igjen = aktiv == sw && !ny && m_ufylt;
                             m_sistAktive = aktiv;
                             if (ny) {
                                 m_ufylt = !runGuarded(state, meldinger, aktiver);
                             } else if (igjen) {
                                 // The window could not be filled (the file was
                                 // locked, say): the user coming back to it tries
                                 // again. The failure has been told; telling it
                                 // again at every return from its own message
                                 // would never end.
                                 try {
                                     aktiver();
                                     m_ufylt = false;
                                 } catch (const std::exception&) {
                                 }
                             }
                         });
        if (sw->mdiArea()->activeSubWindow() == sw) {
            m_sistAktive = sw;
            m_ufylt = !runGuarded(state, meldinger, aktiver);
        }
    } else if (!sw && m_forsteVisning) {
        m_ufylt = !runGuarded(state, meldinger, aktiver);
    }
    m_forsteVisning = false;
}

} // namespace kv
