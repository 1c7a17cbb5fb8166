#include <QQmlDebuggingEnabler>

#include "QmlTypes.h"
#ifdef SONVIK_PLATFORM_LIBRARY
#include <sailfishapp.h>
#else
#include "SailfishApp.h"
#endif

// Lets a QML debugger attach when the process is started with -qmljsdebugger.
static QQmlDebuggingEnabler qmlDebuggingEnabler(true);

int main(int argc, char **argv)
{
    registerQmlTypes();
    return SailfishApp::main(argc, argv);
}
