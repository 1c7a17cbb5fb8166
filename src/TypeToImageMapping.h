#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

// Maps a tool's type word to the URL of its white type icon.
class TypeToImageMapping : public QObject
{
    Q_OBJECT

public:
    TypeToImageMapping();

    // Exact match, code unit by code unit; an unknown word gives a null string.
    Q_INVOKABLE QString getImage(const QString &type);

private:
    QHash<QString, QString> m_images;
};

// QML singleton provider: the one process-wide instance, owned by C++ so that
// no engine deletes it when the engine goes.
QObject *typeToImageMappingProvider(QQmlEngine *engine, QJSEngine *scriptEngine);
