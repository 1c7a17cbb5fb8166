#pragma once

#include <QObject>

// The phone's BusyIndicatorSize: how large a busy indicator is drawn.
class SilicaBusyIndicatorSize : public QObject
{
    Q_OBJECT

public:
    enum Size { ExtraSmall = 0, Small = 1, Medium = 2, Large = 3 };
    Q_ENUM(Size)
};
