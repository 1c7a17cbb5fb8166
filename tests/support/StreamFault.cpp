// Loaded into the private sound server (LD_PRELOAD): where the server makes
// a record stream's output on a source, it fails or dies instead while the
// file named by SONVIK_STREAM_FAULT says so ("error" or "kill").
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>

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

} // namespace

extern "C" int pa_source_output_new(void **output, void *core, void *data)
{
    using Original = int (*)(void **, void *, void *);
    static const Original original = reinterpret_cast<Original>(dlsym(RTLD_NEXT, "pa_source_output_new"));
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
