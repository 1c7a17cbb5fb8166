#pragma once

#include <algorithm>

#include <QByteArray>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QVector>

#include "ProcessMemory.h"

// The heap in use of a process that shows pages, sampled at rest: between
// samples the pages may hold whatever they like, but what is left once they
// have let go of it is what stays for good.
//
// Resident memory says little about that: it keeps what the allocator
// holds freed for later, code and data paged in on first use, and (under
// emulation) the emulator's translated code, and all of these settle late.
// The heap in use counts only the blocks that the program still holds.
class MemoryGrowth
{
public:
    // What a road may leave in the heap for good, in MB: less than half of
    // the 3 s recording that every road makes (44.1 kHz 16-bit mono from
    // the test's sound server, 0.26 MB), so a road that keeps its
    // recording, or a page or view model holding one, fails.
    //
    // Chance stays far below it. At rest the heap in use still goes up and
    // down from road to road by up to 0.8 MB (standard deviation about
    // 0.25 MB; measured over 20-road soaks and random-taps runs, plain and
    // sanitized, on a loaded two-core machine), with no trend; the median
    // of pairwise slopes over n such samples strays by about
    // 0.25 * sqrt(12) / n^1.5 MB, 0.02 MB for 12 samples, a fifth of the
    // limit. The caches that fill late (glyphs, the engine's types) added
    // less than 0.02 MB a road after the second road.
    static constexpr double GrowthLimitMB = 0.1;
    // Samples that a trend needs to be told from chance.
    static constexpr int MinimumSamples = 12;

    MemoryGrowth(QQuickWindow *window, QQmlEngine *engine)
        : m_window(window)
        , m_engine(engine)
    {
    }

    // Brings the pages to rest, then takes a sample; false when the window
    // renders no frame. Call it when no page is moving.
    bool sample()
    {
        // The script engine lets go of objects only when it collects, and
        // objects it lets go of are deleted later. The scene graph frees
        // the nodes and textures of deleted items in its next frame, and
        // some of them only later again. Each deletion may drop the last
        // reference to more, so twice.
        for (int round = 0; round < 2; ++round) {
            m_engine->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
            m_window->update();
            if (!frame.wait(10000))
                return false;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Images that no item shows any more wait in Qt's own, bounded
        // cache for a while.
        m_window->releaseResources();
#if QT_VERSION < QT_VERSION_CHECK(5, 8, 0)
        // Qt 5.6 renders with OpenGL only, on its render thread.
        m_heapMB << ProcessMemory::mainArenaInUseMB();
#else
        m_heapMB << ProcessMemory::heapInUseMB();
#endif
        m_residentMB << ProcessMemory::residentMB();
        return true;
    }

    int count() const { return m_heapMB.size(); }
    double firstMB() const { return m_heapMB.value(0); }
    double lastMB() const { return m_heapMB.value(m_heapMB.size() - 1); }

    // Growth per sample from the given one on: the median of the slopes
    // between every two samples, so that a few samples that catch
    // something on its way neither hide nor fake a trend, while a steady
    // leak shows in full.
    double slopeMB(int from = 0) const
    {
        QVector<double> slopes;
        for (int i = from; i < m_heapMB.size(); ++i) {
            for (int j = i + 1; j < m_heapMB.size(); ++j)
                slopes << (m_heapMB[j] - m_heapMB[i]) / (j - i);
        }
        if (slopes.isEmpty())
            return 0;
        const auto middle = slopes.begin() + slopes.size() / 2;
        std::nth_element(slopes.begin(), middle, slopes.end());
        return *middle;
    }

    // Every sample: the heap in use, and resident memory beside it.
    QByteArray trace() const
    {
        QByteArray text = "heap in use (resident) in MB:";
        for (int i = 0; i < m_heapMB.size(); ++i) {
            text += ' ' + QByteArray::number(m_heapMB[i], 'f', 2) + " ("
                    + QByteArray::number(m_residentMB[i], 'f', 1) + ')';
        }
        return text;
    }

private:
    QQuickWindow *m_window;
    QQmlEngine *m_engine;
    QVector<double> m_heapMB;
    QVector<double> m_residentMB;
};
