#pragma once

#include <QFile>

#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SONVIK_ADDRESS_SANITIZER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define SONVIK_ADDRESS_SANITIZER
#endif
#ifdef SONVIK_ADDRESS_SANITIZER
#include <sanitizer/allocator_interface.h>
#endif

// This process's memory as the system counts it, in MB (0 when unreadable).
namespace ProcessMemory {

inline double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576.0 : 0;
}

inline double peakResidentMB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// What a test watches for growth, in MB. The address sanitizer's allocator
// holds freed blocks back and keeps shadow memory beside every used page, so
// under it resident memory says more about it than about the program: its
// own count of the blocks in use is taken instead.
inline double watchedMB()
{
#ifdef SONVIK_ADDRESS_SANITIZER
    return double(__sanitizer_get_current_allocated_bytes()) / 1048576.0;
#else
    return residentMB();
#endif
}

} // namespace ProcessMemory
