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
#else
#include <malloc.h>
#endif

// This process's memory in MB: as the system counts it (0 when unreadable),
// and as its allocator does. Under the address sanitizer, whose allocator
// replaces the C library's, its own counts are taken.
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

// The bytes of the blocks that the program holds from the allocator: what
// it has not freed, not what the allocator keeps for later.
inline double heapInUseMB()
{
#ifdef SONVIK_ADDRESS_SANITIZER
    return double(__sanitizer_get_current_allocated_bytes()) / 1048576.0;
#else
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / 1048576.0;
#endif
}

// Freed memory that the allocator keeps in its arenas for later blocks.
inline double heapKeptFreeMB()
{
#ifdef SONVIK_ADDRESS_SANITIZER
    return double(__sanitizer_get_free_bytes()) / 1048576.0;
#else
    return double(mallinfo2().fordblks) / 1048576.0;
#endif
}

} // namespace ProcessMemory
