#include "QmlTypes.h"

#include <QtQml>

#include "AudioDataVisualizer.h"
#include "MatchingPageViewModel.h"
#include "RecordingPageViewModel.h"
#include "ResultPageViewModel.h"
#include "TypeToImageMapping.h"

void registerQmlTypes()
{
    const char *uri = "Vellorin";
    qmlRegisterSingletonType<TypeToImageMapping>(uri, 1, 0, "TypeToImageMapping",
                                                 typeToImageMappingProvider);
    qmlRegisterType<RecordingPageViewModel>(uri, 1, 0, "RecordingPageViewModel");
    qmlRegisterType<AudioDataVisualizer>(uri, 1, 0, "AudioDataVisualizer");
    qmlRegisterType<MatchingPageViewModel>(uri, 1, 0, "MatchingPageViewModel");
    qmlRegisterType<ResultPageViewModel>(uri, 1, 0, "ResultPageViewModel");
}
