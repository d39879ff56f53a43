#include "shell/ui/start.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvelmora"));
    return kv::kjorKvelmora(app);
}
