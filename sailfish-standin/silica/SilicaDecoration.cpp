#include "SilicaDecoration.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>

QQuickItem *createSilicaDecoration(QQuickItem *owner, const QString &name)
{
    QQmlEngine *engine = qmlEngine(owner);
    if (!engine)
        return nullptr;
    QQmlComponent component(engine, QUrl(QStringLiteral("qrc:/silica-standin/%1.qml").arg(name)));
    QObject *created = component.beginCreate(qmlContext(owner));
    auto *item = qobject_cast<QQuickItem *>(created);
    if (!item) {
        delete created;
        qWarning("Stand-in decoration %s not loaded: %s", qPrintable(name), qPrintable(component.errorString()));
        return nullptr;
    }
    item->setParent(owner);
    item->setParentItem(owner);
    component.completeCreate();
    return item;
}
