#pragma once

#include <QtGlobal>

// The delays and result lists are defined by Qt's per-thread qsrand/qrand
// sequence and by whole clock seconds, so the same seed must keep giving the
// same draws. These wrappers are the one place that uses those deprecated
// calls.
namespace LegacyRandom {

void seed(uint value);
int draw();
uint clockSeconds();

}
