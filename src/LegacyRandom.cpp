#include "LegacyRandom.h"

#include <QDateTime>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace LegacyRandom {

void seed(uint value)
{
    qsrand(value);
}

int draw()
{
    return qrand();
}

uint clockSeconds()
{
    return QDateTime::currentDateTime().toTime_t();
}

}

#pragma GCC diagnostic pop
