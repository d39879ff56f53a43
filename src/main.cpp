#include "files/jet/jetkilde.h"
#include "shell/ui/start.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvelmora"));
    kv::installerJetLeser();
    return kv::kjorKvelmora(app);
}
