/*
 * Qt Test helpers that drive the program's windows the way a user would, and check how windows lay
 * out on the screen. Input helpers focus, type and click through QTest, and fail the test when a
 * list entry, cell, combo entry or menu command is missing. Waiting for a modal dialog is done by
 * polling from the event loop, with state shared between the timer callbacks, while ModalLukker
 * closes any modal on a timer. The layout checks each return one line per problem found, and
 * passerIkke joins them with a check of where the window stands in the main window's work area.
 * Screenshots are written only when KV_SKJERMBILDER is set.
 */
#include "support/gui.h"

#include "shell/ui/hovedmeny2.h"
#include "support/fixtures.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QTableWidget>
#include <QPixmap>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace kvtest {

void vis(QWidget& w)
{
    w.show();
    aktiver(w);
}

void aktiver(QWidget& w)
{
    QApplication::setActiveWindow(&w);
    // Activation is waited for, so keys that the test sends next reach this window.
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void skrivOgEnter(QWidget* felt, const QString& tekst)
{
    // Focus comes first so that the key events land in the field rather than wherever focus was.
    felt->setFocus();
    QTest::keyClicks(felt, tekst);
    QTest::keyClick(felt, Qt::Key_Return);
}

void skriv(QLineEdit* felt, const QString& tekst)
{
    felt->setFocus();
    // Selecting all and deleting makes the typed text replace the old content instead of adding to
    // it.
    felt->selectAll();
    QTest::keyClick(felt, Qt::Key_Delete);
    QTest::keyClicks(felt, tekst);
}

void velg(QListWidget* liste, const QString& tekst)
{
    const auto treff = liste->findItems(tekst, Qt::MatchExactly);
    QVERIFY2(!treff.isEmpty(), qPrintable(QStringLiteral("no entry \"%1\" in %2").arg(tekst, liste->objectName())));
    // The entry is scrolled into view first, because its visual rectangle is only clickable when
    // it is on screen; the click goes to the viewport so the list handles it as a user's click.
    liste->scrollToItem(treff.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(treff.first()).center());
}

void velg(QTableWidget* grid, int rad, int kolonne)
{
    QVERIFY2(rad >= 0 && rad < grid->rowCount() && kolonne >= 0 && kolonne < grid->columnCount(),
             qPrintable(QStringLiteral("no cell %1,%2 in %3").arg(rad).arg(kolonne).arg(grid->objectName())));
    const QModelIndex i = grid->model()->index(rad, kolonne);
    grid->scrollTo(i);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
}

void velg(QComboBox* boks, int indeks)
{
    QVERIFY2(indeks >= 0 && indeks < boks->count(),
             qPrintable(QStringLiteral("no entry %1 in %2").arg(indeks).arg(boks->objectName())));
    boks->setCurrentIndex(indeks);
    // setCurrentIndex alone does not emit activated, which Qt emits only on a user's choice, so it
    // is emitted here to run the handlers connected to that choice.
    emit boks->activated(indeks);
}

void velg(QComboBox* boks, const QString& tekst)
{
    const int i = boks->findText(tekst, Qt::MatchExactly);
    QVERIFY2(i >= 0, qPrintable(QStringLiteral("no entry \"%1\" in %2").arg(tekst, boks->objectName())));
    velg(boks, i);
}

void velgPulje(kv::Hovedmeny2& h, int pulje)
{
    // Pools are counted from 1 and combo entries from 0, so pool 1 is entry 0.
    velg(h.gCombo1(), pulje - 1);
}

void visPaLaptop(kv::Hovedmeny2& h, TempTournament& t, bool cup)
{
    // The settings file is kept in the test's own temporary folder.
    h.settInnstillingsfil(t.path(QStringLiteral("Kvelmora.$_$")));
    h.show();
    // The window fills the primary screen, less a strip for the title bar at the top and one for
    // the panel at the bottom, as on a laptop screen.
    h.setGeometry(QGuiApplication::primaryScreen()->geometry().adjusted(0, Tittellinje, 0, -Panel));
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    h.turneringApnet();
    if (cup)
        h.kommando(QStringLiteral("Cupspill"))->trigger();
    QApplication::processEvents();
}

bool foranHovedvinduet(const QWidget& w, const kv::Hovedmeny2& h)
{
    const Qt::WindowType type = w.windowType();
    // Counts as in front of the main window only for a dialog or tool window whose native window
    // is transient for the main window's native window.
    return (type == Qt::Dialog || type == Qt::Tool) && w.windowHandle()
           && w.windowHandle()->transientParent() == h.windowHandle();
}

void lukkAlleVinduer()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    // The short wait lets the close events be handled before the next test.
    QTest::qWait(10);
}

void meny(kv::Hovedmeny2& h, const char* kommando)
{
    QAction* a = h.kommando(QString::fromLatin1(kommando));
    // The command must exist and be visible and enabled, as a user would need.
    QVERIFY2(a && a->isVisible() && a->isEnabled(), kommando);
    QMenu* m = nullptr;
    // The top-level menu that holds the command is the one opened.
    for (QAction* topp : h.menuBar()->actions())
        if (topp->menu() && topp->menu()->actions().contains(a))
            m = topp->menu();
    QVERIFY2(m, kommando);
    QTest::mouseClick(h.menuBar(), Qt::LeftButton, {}, h.menuBar()->actionGeometry(m->menuAction()).center());
    // QTRY waits until the popup is up, and the popup must lie wholly on the screen, or a user
    // could not reach the command.
    QTRY_VERIFY2(m->isVisible(), kommando);
    const QRect skjerm = QGuiApplication::primaryScreen()->geometry();
    QVERIFY2(skjerm.contains(m->geometry()), kommando);
    QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
    QApplication::processEvents();
}

QStringList tekster(const QListWidget* liste)
{
    QStringList out;
    for (int i = 0; i < liste->count(); ++i)
        out.append(liste->item(i)->text());
    return out;
}

QStringList tekster(const QComboBox* boks)
{
    QStringList out;
    for (int i = 0; i < boks->count(); ++i)
        out.append(boks->itemText(i));
    return out;
}

QStringList rad(const QTableWidget* grid, int r)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out.append(grid->item(r, c) ? grid->item(r, c)->text() : QString());
    return out;
}

namespace detail {

namespace {

void lukkModal()
{
    // Dialogs are rejected so their exec returns as if cancelled; other modal widgets are closed.
    if (QWidget* w = QApplication::activeModalWidget()) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }
}

// Shared by the timer callbacks through shared_ptr, so the wait's state outlives the call that
// started it.
struct Venting {
    std::function<QWidget*()> finn;
    std::function<void(QWidget*)> fn;
    QString hva;
    int grenseMs = 0;
    QElapsedTimer klokke;
    QByteArray test; // the test function and data row that wait
};

QByteArray gjeldendeTest()
{
    // Either part may be null, for example with no data row; it then becomes empty, giving
    // "function/".
    const char* f = QTest::currentTestFunction();
    const char* d = QTest::currentDataTag();
    return QByteArray(f ? f : "") + '/' + QByteArray(d ? d : "");
}

void sjekk(std::shared_ptr<Venting> v)
{
    // A test that has ended takes its wait with it: fn may hold its locals.
    if (gjeldendeTest() != v->test) {
        qWarning("no modal %s came while %s ran", qPrintable(v->hva), v->test.constData());
        return;
    }
    if (QWidget* w = v->finn()) {
        v->fn(w);
        return;
    }
    // While time is left, the check is tried again every 10 ms.
    if (v->klokke.elapsed() < v->grenseMs) {
        QTimer::singleShot(10, [v] { sjekk(v); });
        return;
    }
    QTest::qFail(qPrintable(QStringLiteral("no modal %1 within %2 ms").arg(v->hva).arg(v->grenseMs)), __FILE__,
                 __LINE__);
    // After a failure whatever modal is up is closed, so a test blocked in a modal's exec can go
    // on.
    lukkModal();
}

} // namespace

// Returns at once and the checks run from the event loop, so it is called before the code that
// opens the modal and blocks in it.
void ventPaModal(std::function<QWidget*()> finn, std::function<void(QWidget*)> fn, const QString& hva, int grenseMs)
{
    auto v = std::make_shared<Venting>();
    v->finn = std::move(finn);
    v->fn = std::move(fn);
    v->hva = hva;
    v->grenseMs = grenseMs;
    v->test = gjeldendeTest();
    v->klokke.start();
    QTimer::singleShot(10, [v] { sjekk(v); });
}

} // namespace detail

ModalLukker::ModalLukker()
{
    m_timer.setInterval(20);
    // Every 20 ms, and for as long as the object lives, any modal that comes up is closed.
    QObject::connect(&m_timer, &QTimer::timeout, [] { detail::lukkModal(); });
    m_timer.start();
}

QStringList klippetTekst(const QWidget& vindu)
{
    QList<QWidget*> alle = vindu.findChildren<QWidget*>();
    // The window itself is checked along with all its children.
    alle.prepend(const_cast<QWidget*>(&vindu));
    QStringList out;
    for (QWidget* w : alle) {
        QString tekst;
        bool brytes = false;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            tekst = l->text();
            brytes = l->wordWrap();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            tekst = b->text();
        } else {
            continue;
        }
        if (tekst.trimmed().isEmpty() || !w->isVisibleTo(&vindu))
            continue;
        // A label that wraps is measured by the height it needs at its current width; any other
        // label or button by its size hint. A button whose hint is 120 wide but that is laid out
        // 100 wide is reported.
        const QSize trenger = brytes ? QSize(w->width(), w->heightForWidth(w->width())) : w->sizeHint();
        if (trenger.width() <= w->width() && trenger.height() <= w->height())
            continue;
        out.append(QStringLiteral("%1 (%2) \"%3\": needs %4x%5, has %6x%7")
                       .arg(w->objectName(), QLatin1String(w->metaObject()->className()), tekst)
                       .arg(trenger.width())
                       .arg(trenger.height())
                       .arg(w->width())
                       .arg(w->height()));
    }
    return out;
}

namespace {

QString beskrivelse(const QWidget* w)
{
    return QStringLiteral("%1 (%2)").arg(w->objectName(), QLatin1String(w->metaObject()->className()));
}

// A part of a compound control (a list's scroll bar, a combo box's text box,
// a tab bar's arrows) rather than a control of the window.
bool indreDel(const QWidget* w, const QWidget& vindu)
{
    const QWidget* barn = w;
    // Walks up the parents to the window. Below a combo box, spin box or tab bar, a widget is an
    // inner part; below a scroll area it is too, unless the area is a QScrollArea and the widget
    // is its viewport, so the contents of a QScrollArea are still checked.
    for (const QWidget* p = w->parentWidget(); p && barn != &vindu; barn = p, p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QTabBar*>(p))
            return true;
        if (auto* a = qobject_cast<const QAbstractScrollArea*>(p))
            if (!qobject_cast<const QScrollArea*>(a) || barn != a->viewport())
                return true;
    }
    return false;
}

} // namespace

QStringList utenforSynlig(const QWidget& vindu)
{
    QStringList out;
    for (QWidget* w : vindu.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&vindu) || indreDel(w, vindu))
            continue;
        // The control's rectangle in the coordinates of each holder in turn,
        // up to the window or to a scroll area that can bring it into view.
        QRect r = w->geometry();
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            // Stops at the viewport of a QScrollArea, since scrolling can bring anything inside it
            // into view.
            if (auto* a = qobject_cast<QScrollArea*>(p->parentWidget()); a && a->viewport() == p)
                break;
            // Only the first holder that the control sticks out of is reported.
            if (!p->rect().contains(r)) {
                const QRect g = w->geometry();
                out.append(QStringLiteral("%1 at %2,%3 %4x%5: outside %6 %7x%8")
                               .arg(beskrivelse(w))
                               .arg(g.x())
                               .arg(g.y())
                               .arg(g.width())
                               .arg(g.height())
                               .arg(beskrivelse(p))
                               .arg(p->width())
                               .arg(p->height()));
                break;
            }
            if (p == &vindu)
                break;
            // Moves the rectangle into the next holder's coordinates: a button at 10,10 in a frame
            // at 5,200 is checked as 15,210 against the frame's holder.
            r.translate(p->pos());
        }
    }
    return out;
}

QStringList kuttedeLister(const QWidget& vindu)
{
    QStringList out;
    for (QListWidget* l : vindu.findChildren<QListWidget*>()) {
        if (!l->isVisibleTo(&vindu))
            continue;
        const int har = l->viewport()->width();
        for (int i = 0; i < l->count(); ++i) {
            const int trenger = l->visualItemRect(l->item(i)).width();
            const int tekst = l->fontMetrics().horizontalAdvance(l->item(i)->text());
            // The wider of the item's rectangle and its text is compared with the viewport, and
            // only the first clipped entry of each list is reported.
            if (std::max(trenger, tekst) > har) {
                out.append(QStringLiteral("%1: \"%2\" needs %3, has %4")
                               .arg(l->objectName(), l->item(i)->text())
                               .arg(std::max(trenger, tekst))
                               .arg(har));
                break;
            }
        }
    }
    return out;
}

QStringList kuttedeTall(const QWidget& vindu)
{
    // Only short numbers are checked: "12" and " 7 " match, while "1234" and "12a" do not.
    static const QRegularExpression tall(QStringLiteral("^\\s*\\d{1,3}\\s*$"));
    QStringList out;
    for (QTableWidget* g : vindu.findChildren<QTableWidget*>()) {
        if (!g->isVisibleTo(&vindu))
            continue;
        for (int r = 0; r < g->rowCount(); ++r)
            for (int k = 0; k < g->columnCount(); ++k) {
                const QTableWidgetItem* i = g->item(r, k);
                if (!i || g->isColumnHidden(k) || !tall.match(i->text()).hasMatch())
                    continue;
                // The text and the cell's margins on either side.
                const int trenger = QFontMetrics(i->font()).horizontalAdvance(i->text().trimmed()) + 6;
                if (trenger > g->columnWidth(k))
                    out.append(QStringLiteral("%1 row %2 column %3: \"%4\" needs %5, has %6")
                                   .arg(g->objectName())
                                   .arg(r)
                                   .arg(k)
                                   .arg(i->text())
                                   .arg(trenger)
                                   .arg(g->columnWidth(k)));
            }
    }
    return out;
}

namespace {

QString bildemappe()
{
    const QString mappe = qEnvironmentVariable("KV_SKJERMBILDER");
    // Each test program writes to its own subfolder, named after the application, so pictures from
    // different programs do not overwrite each other.
    return mappe.isEmpty() ? mappe : QDir(mappe).filePath(QCoreApplication::applicationName());
}

} // namespace

void bilde(QWidget& w, const QString& navn)
{
    // With no folder set, nothing is grabbed at all; otherwise pending events are handled first so
    // the picture shows the current layout.
    if (bildemappe().isEmpty())
        return;
    QApplication::processEvents();
    bilde(w.grab(), navn);
}

void bilde(const QPixmap& pm, const QString& navn)
{
    const QString mappe = bildemappe();
    if (mappe.isEmpty())
        return;
    QVERIFY2(QDir().mkpath(mappe), qPrintable(mappe));
    const QString fil = QDir(mappe).filePath(navn + QStringLiteral(".png"));
    QVERIFY2(pm.save(fil), qPrintable(fil));
}

// The main window's work area on the screen: where its work windows stand.
QRect arbeidsflate(kv::Hovedmeny2& h)
{
    QWidget* v = h.mdiArea()->viewport();
    // The top left of the MDI viewport, mapped to screen coordinates, together with the viewport's
    // size.
    return QRect(v->mapToGlobal(QPoint(0, 0)), v->size());
}

QStringList skrollerSidelengs(QWidget& w)
{
    QStringList out;
    for (QAbstractItemView* v : w.findChildren<QAbstractItemView*>())
        if (v->isVisibleTo(&w) && v->horizontalScrollBar()->maximum() > 0)
            out << QStringLiteral("%1: %2 scrolls sideways by %3 px")
                       .arg(w.objectName(), v->objectName())
                       .arg(v->horizontalScrollBar()->maximum());
    return out;
}

QStringList passerIkke(kv::Hovedmeny2& h, QWidget& w, bool rullerOk)
{
    QStringList out;
    const QRect flate = arbeidsflate(h);
    // Three cases. A work window in an MDI frame must have its frame inside the work area. A
    // window the program moved must fit there with its title bar added above it. Any other window,
    // which the window manager places, must fit in size, title bar included.
    if (auto* sw = qobject_cast<QMdiSubWindow*>(w.parentWidget())) {
        if (!h.mdiArea()->viewport()->rect().contains(sw->geometry()))
            out << QStringLiteral("frame at %1,%2 %3x%4 outside the work area %5x%6")
                       .arg(sw->x()).arg(sw->y()).arg(sw->width()).arg(sw->height())
                       .arg(flate.width()).arg(flate.height());
    } else if (w.testAttribute(Qt::WA_Moved)) {
        // Where the program put it the window manager puts the title bar,
        // the window below it.
        const QRect g(w.pos(), w.size() + QSize(0, Tittellinje));
        if (!flate.contains(g))
            out << QStringLiteral("window at %1,%2 %3x%4 with its title bar outside the work area at %5,%6 %7x%8")
                       .arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())
                       .arg(flate.x()).arg(flate.y()).arg(flate.width()).arg(flate.height());
    } else if (w.frameGeometry().height() + Tittellinje > flate.height() || w.frameGeometry().width() > flate.width()) {
        // A window the window manager places needs room for its title bar.
        out << QStringLiteral("window %1x%2 with its title bar larger than the work area %3x%4")
                   .arg(w.frameGeometry().width()).arg(w.frameGeometry().height())
                   .arg(flate.width()).arg(flate.height());
    }
    const QSize min = w.minimumSizeHint();
    // Smaller than its minimum size hint means the layout is squeezed.
    if (w.width() < min.width() || w.height() < min.height())
        out << QStringLiteral("%1x%2 is below its layout's %3x%4")
                   .arg(w.width()).arg(w.height()).arg(min.width()).arg(min.height());
    out << utenforSynlig(w) << kuttedeLister(w) << kuttedeTall(w) << skrollerSidelengs(w);
    // What the window shows when it opens needs no scrolling on this screen.
    for (QScrollArea* a : w.findChildren<QScrollArea*>())
        if (!rullerOk && a->isVisibleTo(&w) && (a->horizontalScrollBar()->maximum() > 0 || a->verticalScrollBar()->maximum() > 0))
            out << QStringLiteral("%1 scrolls: shows %2x%3 of %4x%5")
                       .arg(a->objectName())
                       .arg(a->viewport()->width()).arg(a->viewport()->height())
                       .arg(a->widget() ? a->widget()->width() : 0).arg(a->widget() ? a->widget()->height() : 0);
    // The controls of the other tab pages, each page shown in turn.
    for (QTabWidget* f : w.findChildren<QTabWidget*>()) {
        if (!f->isVisibleTo(&w))
            continue;
        // Each other tab page that is enabled and visible is shown in turn and checked, and then
        // the page that was current is shown again.
        const int var = f->currentIndex();
        for (int i = 0; i < f->count(); ++i) {
            if (i == var || !f->isTabEnabled(i) || !f->isTabVisible(i))
                continue;
            f->setCurrentIndex(i);
            QApplication::processEvents();
            out << utenforSynlig(w);
        }
        f->setCurrentIndex(var);
    }
    // Every line is prefixed with the window's object name, so results from several windows can be
    // told apart.
    for (QString& l : out)
        l.prepend(w.objectName() + QStringLiteral(": "));
    return out;
}

} // namespace kvtest
