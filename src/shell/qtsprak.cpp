#include "shell/qtsprak.h"

#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace kv {

namespace {

const QString TranslatorNavn = QStringLiteral("kvQtOversettelse");

// The translations to try for a language, best first. Norwegian takes the
// Bokmål files, or where the system has none, the Nynorsk ones: their
// standard buttons read the same ("Ja", "Nei", "Avbryt").
QStringList koderFor(const QString& sprak)
{
    switch (langOf(sprak, Chinese::None)) {
    case Lang::Norsk: return {QStringLiteral("nb"), QStringLiteral("no"), QStringLiteral("nn")};
    case Lang::Dansk: return {QStringLiteral("da")};
    case Lang::Svensk: return {QStringLiteral("sv")};
    case Lang::Finnish: return {QStringLiteral("fi")};
    case Lang::English:
    case Lang::Other: break;
    }
    return {};
}

} // namespace

bool brukQtOversettelse(const QString& sprak)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (auto* gammel = app->findChild<QTranslator*>(TranslatorNavn, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(gammel);
        delete gammel;
    }
    const QString mappe = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& kode : koderFor(sprak)) {
        for (const QString& fil : {QStringLiteral("qtbase_") + kode, QStringLiteral("qt_") + kode}) {
            auto* t = new QTranslator(app);
            if (t->load(fil, mappe) && !t->isEmpty()) {
                t->setObjectName(TranslatorNavn);
                QCoreApplication::installTranslator(t);
                return true;
            }
            delete t;
        }
    }
    return false;
}

} // namespace kv
