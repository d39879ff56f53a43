/*
 * A tool window with a word-wrapped plain-text panel and a close button. settSprak sets the title
 * and button text for the language, and visTekst fills the panel, fits the window to it and shows
 * it in front.
 */
#include "shell/ui/popup.h"

#include "app/language.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kv {

POPUP::POPUP(const QString& sprak, QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("POPUP"));
    Melding = new QLabel(this);
    Melding->setObjectName(QStringLiteral("Melding"));
    Melding->setWordWrap(true);
    Melding->setMinimumWidth(320);
    Melding->setFrameShape(QFrame::StyledPanel);
    Melding->setMargin(8);
    Melding->setTextFormat(Qt::PlainText);
    C_Lukk = new QPushButton(this);
    C_Lukk->setObjectName(QStringLiteral("C_Lukk"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Melding);
    lay->addWidget(C_Lukk, 0, Qt::AlignRight);
    connect(C_Lukk, &QPushButton::clicked, this, &QWidget::close);
    settSprak(sprak);
}

void POPUP::settSprak(const QString& sprak)
{
    setWindowTitle(tekst(sprak, {"Informasjon", "Information", "Information", "Information", "Tiedote"}));
    C_Lukk->setText(tekst(sprak, {"&Lukk", "&Luk", "&Close", "&Stäng", "&Sulje"}));
    // The mnemonic ampersand is left out of the accessible name, so "&Close" gives "Close".
    C_Lukk->setAccessibleName(C_Lukk->text().remove(QLatin1Char('&')));
    Melding->setAccessibleName(windowTitle());
}

void POPUP::visTekst(const QString& t)
{
    QString s = t;
    // "\r\n" pairs become "\n" first, so a lone "\r" left afterwards gives one line break, not
    // two.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Melding->setText(s);
    adjustSize();
    show();
    raise();
}

} // namespace kv
