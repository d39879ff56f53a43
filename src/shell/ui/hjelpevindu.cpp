#include "shell/ui/hjelpevindu.h"

#include "shell/ui/dialogeier.h"

#include <QTextBrowser>
#include <QVBoxLayout>

// The help page lives in the program's resources, which a static library does
// not register by itself.
static void lastHjelpesider()
{
    Q_INIT_RESOURCE(kvelmora);
}

namespace kv {

QString hjelpeAnker(int id)
{
    switch (id) {
    case 11: case 72: return QStringLiteral("ny");
    case 12: case 73: return QStringLiteral("hent");
    case 14: case 74: return QStringLiteral("lagre");
    case 21: case 80: return QStringLiteral("grunndata");
    case 22: case 82: return QStringLiteral("lag");
    case 40: case 100: return QStringLiteral("endring");
    case 75: return QStringLiteral("import");
    default: return {};
    }
}

Hjelpevindu::Hjelpevindu(QWidget* parent) : QWidget(parent, EgetVindu)
{
    lastHjelpesider();
    setObjectName(QStringLiteral("Hjelpevindu"));
    setWindowTitle(QStringLiteral("Kvelmora - Hjelp"));
    Tekst = new QTextBrowser(this);
    Tekst->setObjectName(QStringLiteral("Tekst"));
    Tekst->setAccessibleName(QStringLiteral("Hjelp"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Tekst);
    // Room for its title bar inside the work area of a laptop screen.
    resize(700, 560);
}

void Hjelpevindu::visEmne(int id)
{
    QUrl url(QStringLiteral("qrc:/help/index.html"));
    const QString anker = hjelpeAnker(id);
    Tekst->setSource(url);
    if (!anker.isEmpty())
        Tekst->scrollToAnchor(anker);
    show();
    raise();
    activateWindow();
}

} // namespace kv
