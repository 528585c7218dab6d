#include "tests/engine/gl_fixture.h"

#include <dlfcn.h>
#include <link.h>

#include <string_view>

void pinGlDrivers() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void*) {
            const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("_dri.so") != std::string_view::npos)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// Mesa's drivers keep some allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n";
}
