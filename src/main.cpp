/*
 * Builds the guarded application, names it, calls installerJetLeser, then returns whatever
 * kjorKvelmora returns as the exit code.
 */
#include "files/jet/jetkilde.h"
#include "shell/ui/guarded.h"
#include "shell/ui/start.h"

int main(int argc, char** argv)
{
    kv::GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvelmora"));
    kv::installerJetLeser();
    return kv::kjorKvelmora(app);
}
