/*
 * Forwards seeding and draws to Qt's generator, and reads the time through one replaceable
 * function pointer.
 */
#include "LegacyRandom.h"

#include <QDateTime>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace LegacyRandom {

namespace {

uint wallClock()
{
    return QDateTime::currentDateTime().toTime_t();
}

Clock s_clock = wallClock;

}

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
    return s_clock();
}

void setClock(Clock clock)
{
    // The pointer is never left null, so clockSeconds can call it unchecked.
    s_clock = clock ? clock : wallClock;
}

}

#pragma GCC diagnostic pop
