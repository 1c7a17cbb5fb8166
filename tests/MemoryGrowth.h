#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QString>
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
    // recording, a page or a view model holding one fails. It is still well
    // above the trend that chance makes: at rest the heap in use differs
    // from road to road by up to 0.6 MB (measured over 40 roads; what is
    // then still held does not add up), and a jump of A half way through n
    // samples tilts their line by 1.5 A / n, 0.045 MB over 20 roads. The
    // caches that fill late (glyphs, the engine's types) grew by less than
    // 0.03 MB a road after the second road.
    static constexpr double GrowthLimitMB = 0.1;
    // Samples a trend needs to stay below the limit by chance (0.6 MB
    // tilts 20 samples by 0.045 MB a road).
    static constexpr int MinimumSamples = 20;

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
        // objects it lets go of are deleted later; their deletion may in
        // turn drop the last reference to more of its garbage.
        for (int round = 0; round < 2; ++round) {
            m_engine->collectGarbage();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // The scene graph frees the nodes and textures of deleted items in
        // its next frame; the images they showed then wait in Qt's own,
        // bounded cache for a while.
        QSignalSpy frame(m_window, &QQuickWindow::frameSwapped);
        m_window->update();
        if (!frame.wait(10000))
            return false;
        m_window->releaseResources();
        m_heapMB << ProcessMemory::heapInUseMB();
        m_residentMB << ProcessMemory::residentMB();
        return true;
    }

    int count() const { return m_heapMB.size(); }
    double firstMB() const { return m_heapMB.value(0); }
    double lastMB() const { return m_heapMB.value(m_heapMB.size() - 1); }

    // Growth per sample from the given one on: the slope of a least-squares
    // line, so that one noisy sample at either end neither hides nor fakes
    // a trend.
    double slopeMB(int from = 0) const
    {
        const int n = m_heapMB.size() - from;
        if (n < 2)
            return 0;
        double meanX = 0, meanY = 0;
        for (int i = 0; i < n; ++i) {
            meanX += i;
            meanY += m_heapMB[from + i];
        }
        meanX /= n;
        meanY /= n;
        double covariance = 0, variance = 0;
        for (int i = 0; i < n; ++i) {
            covariance += (i - meanX) * (m_heapMB[from + i] - meanY);
            variance += (i - meanX) * (i - meanX);
        }
        return covariance / variance;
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
