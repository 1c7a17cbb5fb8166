#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

// Milliseconds of each piece of work over interleaved rounds, so that all of
// them see the same machine load.
namespace Interleaved {

struct Figures
{
    double min;
    double median;
};

// Where each work's result goes, so that the work cannot be dropped.
template<typename Result>
struct Sink
{
    static volatile Result value;
};
template<typename Result>
volatile Result Sink<Result>::value;

template<typename Result>
std::vector<Figures> measure(int rounds, const std::vector<std::function<Result()>> &works)
{
    std::vector<std::vector<qint64>> times(works.size());
    for (int r = 0; r < rounds; ++r) {
        for (size_t w = 0; w < works.size(); ++w) {
            QElapsedTimer timer;
            timer.start();
            Sink<Result>::value = works[w]();
            times[w].push_back(timer.nsecsElapsed());
        }
    }
    std::vector<Figures> figures;
    for (std::vector<qint64> &t : times) {
        std::sort(t.begin(), t.end());
        figures.push_back({ t.front() / 1e6, t[t.size() / 2] / 1e6 });
    }
    return figures;
}

} // namespace Interleaved
