#pragma once

// The few newer Qt APIs that the tests, benchmarks and tools use, in a form
// that also builds against the phone's Qt 5.6. On a newer Qt each name is
// Qt's own.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <QtEndian>
#if __has_include(<QTest>)
#include <QTest>
#endif

// QTemporaryDir::filePath() came in 5.9.
inline QString filePathIn(const QTemporaryDir &dir, const QString &name)
{
    return dir.path() + QLatin1Char('/') + name;
}

// QImage::sizeInBytes() came in 5.10, and byteCount() is deprecated since.
inline qint64 imageBytes(const QImage &image)
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 10, 0)
    return image.sizeInBytes();
#else
    return image.byteCount();
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(5, 7, 0)
template <typename T>
constexpr typename std::add_const<T>::type &qAsConst(T &t) noexcept { return t; }
template <typename T>
void qAsConst(const T &&) = delete;

// 5.6 has the byte-order helpers for uchar pointers only.
template <typename T>
inline void qToLittleEndian(T src, char *dest) { qToLittleEndian<T>(src, reinterpret_cast<uchar *>(dest)); }
template <typename T>
inline void qToBigEndian(T src, char *dest) { qToBigEndian<T>(src, reinterpret_cast<uchar *>(dest)); }
template <typename T>
inline T qFromLittleEndian(const char *src) { return qFromLittleEndian<T>(reinterpret_cast<const uchar *>(src)); }
template <typename T>
inline T qFromBigEndian(const char *src) { return qFromBigEndian<T>(reinterpret_cast<const uchar *>(src)); }
#endif

#if QT_VERSION < QT_VERSION_CHECK(5, 8, 0)
class QDeadlineTimer
{
public:
    explicit QDeadlineTimer(qint64 msecs) : m_msecs(msecs) { m_clock.start(); }
    bool hasExpired() const { return m_clock.hasExpired(m_msecs); }
    qint64 remainingTime() const { return qMax<qint64>(0, m_msecs - m_clock.elapsed()); }

private:
    QElapsedTimer m_clock;
    qint64 m_msecs;
};
#else
#include <QDeadlineTimer>
#endif

#if QT_VERSION < QT_VERSION_CHECK(5, 10, 0)
#include <random>

inline QString qEnvironmentVariable(const char *name, const QString &defaultValue = QString())
{
    return qEnvironmentVariableIsSet(name) ? QString::fromLocal8Bit(qgetenv(name)) : defaultValue;
}

// The engine and seeding of Qt's generator; a seed replays on the Qt it
// was drawn on.
class QRandomGenerator
{
public:
    explicit QRandomGenerator(quint32 seedValue = 1) { seed(seedValue); }
    void seed(quint32 s)
    {
        std::seed_seq sequence{s};
        m_engine.seed(sequence);
    }
    quint32 generate() { return quint32(m_engine()); }
    quint64 generate64() { return quint64(generate()) << 32 | generate(); }
    double generateDouble() { return double(generate64() >> 11) / double(Q_UINT64_C(1) << 53); }
    quint32 bounded(quint32 highest) { return quint32(quint64(generate()) * highest >> 32); }
    int bounded(int highest) { return int(bounded(quint32(highest))); }
    static QRandomGenerator *global()
    {
        static QRandomGenerator generator(std::random_device{}());
        return &generator;
    }

private:
    std::mt19937 m_engine;
};

#ifdef QTEST_H
namespace QTest {

inline QTestData &addRow(const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const QByteArray name = QString::vasprintf(format, arguments).toUtf8();
    va_end(arguments);
    return newRow(name.constData());
}

template <typename Predicate>
bool qWaitFor(Predicate predicate, int timeout = 5000)
{
    QElapsedTimer clock;
    clock.start();
    do {
        if (predicate())
            return true;
        const int remaining = int(qMax<qint64>(0, timeout - clock.elapsed()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, remaining);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!clock.hasExpired(timeout))
            QTest::qSleep(qMin(10, int(qMax<qint64>(0, timeout - clock.elapsed()))));
    } while (!clock.hasExpired(timeout));
    return predicate();
}

} // namespace QTest
#endif
#else
#include <QRandomGenerator>
#endif
