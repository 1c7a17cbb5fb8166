#include <QQmlDebuggingEnabler>
#include <QtQml>

#include "AudioDataVisualizer.h"
#include "RecordingPageViewModel.h"
#include "SailfishApp.h"

// Lets a QML debugger attach when the process is started with -qmljsdebugger.
static QQmlDebuggingEnabler qmlDebuggingEnabler(true);

int main(int argc, char **argv)
{
    qmlRegisterType<RecordingPageViewModel>("Vellorin", 1, 0, "RecordingPageViewModel");
    qmlRegisterType<AudioDataVisualizer>("Vellorin", 1, 0, "AudioDataVisualizer");
    return SailfishApp::main(argc, argv);
}
