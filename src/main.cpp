#include "shell/appstate.h"
#include "shell/filenames.h"
#include "shell/ui/hovedmeny2.h"
#include "shell/ui/qtmessageservice.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kvelmora"));
    kv::AppState state;
    state.dataFolder = kv::dataMappe();
    kv::QtMessageService meldinger;
    kv::Hovedmeny2 w(state, meldinger);
    meldinger.setParent(&w);
    w.show();
    return app.exec();
}
