#include "tests/engine/gl_fixture.h"

#include <dlfcn.h>
#include <link.h>

void pinGlDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            // Everything the drivers loaded: the leak checker cannot name frames of a library unloaded before it
            // runs at exit, and the suppression below goes by the library's name.
            if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Mesa's drivers keep some allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n";
}
