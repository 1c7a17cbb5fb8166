#pragma once

#include <QObject>
#include <QString>

// A catalogue tool as the pages read it: seven fixed texts. Entries derive
// from this class without a meta-object of their own, so QML sees every
// tool as an ITool.
class ITool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type CONSTANT)
    Q_PROPERTY(QString brand READ brand CONSTANT)
    Q_PROPERTY(QString power READ power CONSTANT)
    Q_PROPERTY(QString model READ model CONSTANT)
    Q_PROPERTY(QString info READ info CONSTANT)
    Q_PROPERTY(QString color READ color CONSTANT)
    Q_PROPERTY(QString image READ image CONSTANT)

public:
    virtual QString type() const = 0;
    virtual QString brand() const = 0;
    virtual QString power() const = 0;
    virtual QString model() const = 0;
    virtual QString info() const = 0;
    virtual QString color() const = 0;
    virtual QString image() const = 0;
};
