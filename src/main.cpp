#include <QQmlDebuggingEnabler>
#include <QtQml>

#include "MatchingPageViewModel.h"
#include "RecordingPageViewModel.h"
#include "ResultPageViewModel.h"
#include "SailfishApp.h"
#include "TypeToImageMapping.h"

// Lets a QML debugger attach when the process is started with -qmljsdebugger.
static QQmlDebuggingEnabler qmlDebuggingEnabler(true);

int main(int argc, char **argv)
{
    qmlRegisterSingletonType<TypeToImageMapping>("Vellorin", 1, 0, "TypeToImageMapping",
                                                 typeToImageMappingProvider);
    qmlRegisterType<RecordingPageViewModel>("Vellorin", 1, 0, "RecordingPageViewModel");
    qmlRegisterType<MatchingPageViewModel>("Vellorin", 1, 0, "MatchingPageViewModel");
    qmlRegisterType<ResultPageViewModel>("Vellorin", 1, 0, "ResultPageViewModel");
    return SailfishApp::main(argc, argv);
}
