#include <QCoreApplication>
#include <QQmlDebuggingEnabler>
#include <QTimer>
#include <sailfishapp.h>

#include "QmlTypes.h"
#include "RecordingPageViewModel.h"

// Lets a QML debugger attach when the process is started with -qmljsdebugger.
static QQmlDebuggingEnabler qmlDebuggingEnabler(true);

// Qt's sound plugin connects once the window is up, before the first tap.
static void connectSoundServerSoon()
{
    QTimer::singleShot(0, &RecordingPageViewModel::connectSoundServer);
}
Q_COREAPP_STARTUP_FUNCTION(connectSoundServerSoon)

int main(int argc, char **argv)
{
    registerQmlTypes();
    return SailfishApp::main(argc, argv);
}
