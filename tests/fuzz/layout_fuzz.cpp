// The layout fuzzer: the bytes as a layout file, read into its tree, every node and timeline looked up. A damaged
// file gives nothing and a log line, never a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/log.h"
#include "engine/layout/document.h"

namespace {

void visit(const engine::layout::Document& document, const engine::layout::Node& node) {
    document.node(node.id);
    if (!node.member.empty()) document.member(node.member);
    for (const auto& child : node.children) visit(document, child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool quiet = [] {
        engine::Log::setSink([](engine::Log::Level, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const auto document =
        engine::layout::read(std::string_view(reinterpret_cast<const char*>(bytes), size), "fuzz.ccbi");
    if (!document) return 0;
    visit(*document, document->root);
    for (const auto& timeline : document->timelines) document->timeline(timeline.name);
    if (!document->autoplay.empty()) document->timeline(document->autoplay);
    return 0;
}
