/*
 * Shows a modal QMessageBox for each message request. It maps MsgIcon and MsgButtons onto Qt's
 * icons and button sets, runs the box, and maps the pressed button back to MsgAnswer.
 */
#include "shell/ui/qtmessageservice.h"

#include "shell/ui/dialogeier.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace kv {

MsgAnswer QtMessageService::show(MsgIcon icon, const QString& title, const QString& text, MsgButtons buttons)
{
    // The box belongs to the window that asked, and gives it the keyboard back.
    QWidget* eier = dialogeier(m_parent);
    const TastaturTilbake tilbake(eier);
    // The window may close while the box is up, and take the box with it.
    const QPointer<QMessageBox> boks = new QMessageBox(eier);
    QMessageBox& box = *boks;
    switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: break;
    }
    // An empty title falls back to "Kvelmora".
    box.setWindowTitle(title.isEmpty() ? QStringLiteral("Kvelmora") : title);
    QString shown = text;
    // The line endings are made uniform in the same order as in the pop-up, so "\r\n" gives one
    // break.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
    switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    // No is both the default and the escape button, so Enter and Esc alike answer No.
    case MsgButtons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::RetryCancel: box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel); break;
    case MsgButtons::AbortRetryIgnore:
        box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
        break;
    }
    const int svar = box.exec();
    // If the owner window was destroyed during exec, the box went with it and the QPointer is
    // null; deleting null does nothing.
    delete boks;
    switch (svar) {
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Retry: return MsgAnswer::Retry;
    case QMessageBox::Abort: return MsgAnswer::Abort;
    case QMessageBox::Ignore: return MsgAnswer::Ignore;
    // Ok, and any result not listed above, gives MsgAnswer::Ok.
    default: return MsgAnswer::Ok;
    }
}

void QtMessageService::beep()
{
    QApplication::beep();
}

} // namespace kv
