#pragma once

#include <QString>

class QQuickItem;

// What a native type draws is QML of the stand-in's own, built into it
// (decoration/<name>.qml): made in the owner's context, as a child item of
// the owner. Null, with a warning, when it does not load.
QQuickItem *createSilicaDecoration(QQuickItem *owner, const QString &name);
