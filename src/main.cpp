#include <QQmlDebuggingEnabler>
#include <QtQml>

#include "RecordingPageViewModel.h"
#include "SailfishApp.h"
#include "TypeToImageMapping.h"

// Lets a QML debugger attach when the process is started with -qmljsdebugger.
static QQmlDebuggingEnabler qmlDebuggingEnabler(true);

int main(int argc, char **argv)
{
    qmlRegisterSingletonType<TypeToImageMapping>("Vellorin", 1, 0, "TypeToImageMapping",
                                                 typeToImageMappingProvider);
    qmlRegisterType<RecordingPageViewModel>("Vellorin", 1, 0, "RecordingPageViewModel");
    return SailfishApp::main(argc, argv);
}
