#pragma once

#include <QObject>
#include <QString>

// A material as the pages read it. Entries derive from this class without a
// meta-object of their own, so QML sees every material as an IMaterial.
class IMaterial : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    virtual QString name() const = 0;
};
