#pragma once

#include <QtGlobal>

// A draw pinned to a fixed value holds for one Qt only: the phone's Qt 5.6
// draws qrand() from glibc's rand_r, the desktop's Qt 5.15 from
// std::minstd_rand, so one seed gives other numbers on each. A pinned case
// gives both, worked out once and checked by hand against each generator.
template<typename T>
T onThisQt(const T &onQt56, const T &onQt515)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 15, 0)
    Q_UNUSED(onQt56)
    return onQt515;
#else
    Q_UNUSED(onQt515)
    return onQt56;
#endif
}
