// Loaded into the private sound server (LD_PRELOAD): while the file named by
// SONVIK_STREAM_FAULT says so, the server fails ("error") or dies ("kill")
// where it makes a record stream's output on a source, or dies where Qt's
// plugin's connection tells its name ("qt").
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace {

char faultMode()
{
    const char *path = getenv("SONVIK_STREAM_FAULT");
    FILE *file = path ? fopen(path, "r") : nullptr;
    if (!file)
        return 0;
    const int mode = fgetc(file);
    fclose(file);
    return mode == EOF ? 0 : char(mode);
}

template<typename Function>
Function next(const char *name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int pa_source_output_new(void **output, void *core, void *data)
{
    static const auto original = next<int (*)(void **, void *, void *)>("pa_source_output_new");
    switch (faultMode()) {
    case 'e':
        return -1; // PA_ERR_ACCESS: refused, as an audio policy would
    case 'k':
        raise(SIGKILL);
        break;
    default:
        break;
    }
    return original(output, core, data);
}

extern "C" void pa_client_update_proplist(void *client, int mode, void *proplist)
{
    static const auto original = next<void (*)(void *, int, void *)>("pa_client_update_proplist");
    static const auto gets = reinterpret_cast<const char *(*)(const void *, const char *)>(
            dlsym(RTLD_DEFAULT, "pa_proplist_gets"));
    if (faultMode() == 'q' && gets) {
        const char *name = gets(proplist, "application.name");
        if (name && strncmp(name, "QtPulseAudio", 12) == 0)
            raise(SIGKILL);
    }
    original(client, mode, proplist);
}
