#include <QQmlDebuggingEnabler>
#include <sailfishapp.h>

#include "QmlTypes.h"

// Lets a QML debugger attach when the process is started with -qmljsdebugger.
static QQmlDebuggingEnabler qmlDebuggingEnabler(true);

int main(int argc, char **argv)
{
    registerQmlTypes();
    return SailfishApp::main(argc, argv);
}
