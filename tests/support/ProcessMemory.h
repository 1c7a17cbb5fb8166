#pragma once

#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>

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

// The heap in use by the main thread's arena and by the blocks mapped on
// their own: what the pages' objects take. A scene graph that renders
// with OpenGL on a thread of its own has its own arena, which also holds
// the driver's textures and buffers when the driver renders in process
// (Mesa under Xvfb), and those come and go by tens of MB from frame to
// frame; on a phone they are the GPU's.
inline double mainArenaInUseMB()
{
#ifdef SONVIK_ADDRESS_SANITIZER
    return heapInUseMB();
#else
    char *text = nullptr;
    size_t length = 0;
    FILE *stream = open_memstream(&text, &length);
    if (!stream)
        return heapInUseMB();
    malloc_info(0, stream);
    fclose(stream);
    QByteArray info(text, int(length));
    free(text);
    // The first heap is the main arena; its free blocks are the fast ones
    // and the rest (with the top chunk).
    info = info.mid(info.indexOf("<heap nr=\"0\">"));
    info.truncate(info.indexOf("</heap>"));
    const auto size = [&info](const char *element) {
        const QRegularExpressionMatch m = QRegularExpression(
                QLatin1String(element) + QLatin1String("[^>]* size=\"(\\d+)\"")).match(QString::fromLatin1(info));
        return m.captured(1).toDouble();
    };
    const double inUse = size("<system type=\"current\"") - size("<total type=\"fast\"") - size("<total type=\"rest\"");
    return (inUse + double(mallinfo2().hblkhd)) / 1048576.0;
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
