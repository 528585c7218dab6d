#include "game/core/diagnostics/assert.h"

#include <atomic>

#include "engine/base/log.h"
#include "game/core/storage/res_config.h"

namespace {

std::atomic<int> g_reports{0};

std::string cut(std::string text) {
    if (text.size() >= kAssertBufferSize) text.resize(kAssertBufferSize - 1);
    return text;
}

// Paths as the compiler saw them start with the checkout's folder; the report names the file from the tree's top.
std::string_view treePath(std::string_view file) {
    for (std::string_view top : {"/game/", "/engine/", "/hosts/", "/server/", "/tests/"}) {
        if (auto at = file.rfind(top); at != std::string_view::npos) return file.substr(at + 1);
    }
    return file;
}

}  // namespace

std::string MyRecord(std::string_view report) {
    return cut(fmt::format("{}\nGameVersion:[{}]GameResource:[{}]", report, Utils::getStageAssetsVersionCode(),
                           Utils::getCurrentAssetsVersionCode()));
}

std::string MyError(std::string_view file, int line, std::string_view function, std::string_view condition,
                    std::string_view message) {
    std::string report = cut(fmt::format("FILE:[{}]\nLINE:[{}]\nFUNC:[{}]\nC:[{}]E:[{}]", treePath(file), line,
                                         function, condition, cut(std::string(message))));
    report = MyRecord(report);
    ++g_reports;
    engine::Log::error("assertion: {}", report);
    return report;
}

int assertionReportCount() {
    return g_reports;
}
