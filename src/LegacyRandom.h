#pragma once

#include <QtGlobal>

// The delays and result lists are defined by Qt's per-thread qsrand/qrand
// sequence and by whole clock seconds, so the same seed must keep giving the
// same draws. These wrappers are the one place that uses those deprecated
// calls.
namespace LegacyRandom {

void seed(uint value);
int draw();

// The seconds since the epoch, from the wall clock unless another clock
// was set: a test pins the second that its draws take, and with it the
// tools and materials it meets.
uint clockSeconds();
using Clock = uint (*)();
// Null sets the wall clock again.
void setClock(Clock clock);

}
