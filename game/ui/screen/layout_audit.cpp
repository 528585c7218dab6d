/*
 * Audits a layout in two passes. The parsed document is walked first for class names that nothing
 * registered, and only when there are none is the layout built through the loader, with the log
 * sink swapped so that error lines land in the audit. The built tree is then compared with the
 * registry row of its root and walked for names left unbound. auditLayout() only gathers facts;
 * fault() turns the first one that matters into a line, and ok() is simply an empty fault().
 */
#include "game/ui/screen/layout_audit.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <typeinfo>

#include "engine/base/log.h"
#include "engine/layout/document.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/binder.h"
#include "game/ui/screen/ccb_loader.h"

namespace {

void collectUnknown(const engine::layout::Node& node, const engine::layout::Registry& registry,
                    std::vector<std::string>& unknown) {
    // A node with nested content is not looked up by its own name, yet its children still are. The
    // search of the list keeps each name once, in the order first met.
    if (node.nested.empty() && !registry.find(node.className) &&
        std::find(unknown.begin(), unknown.end(), node.className) == unknown.end()) {
        unknown.push_back(node.className);
    }
    for (const auto& child : node.children) collectUnknown(child, registry, unknown);
}

// Every screen class of the tree, nested files and inner nodes included, with what it left unbound.
void collectUnbound(const engine::Node* node, std::vector<std::string>& unbound) {
    if (const auto* screen = dynamic_cast<const UIBaseLayer*>(node)) {
        for (const std::string& name : screen->unbound()) unbound.push_back(name);
    }
    for (const auto& child : node->children()) collectUnbound(child, unbound);
}

}  // namespace

bool LayoutAudit::ok() const {
    return fault().empty();
}

std::string LayoutAudit::fault() const {
    if (!readable()) return "the file cannot be read";
    if (!unknownNames.empty()) return fmt::format("no class is registered for {}", fmt::join(unknownNames, ", "));
    // Without a root the later tests have nothing to judge, so the errors logged during the load
    // are the explanation here.
    if (!root) return fmt::format("it does not load: {}", fmt::join(errors, " | "));
    if (expectedClass.empty()) return fmt::format("its root {} has no row in the layout registry", rootName);
    if (actualClass != expectedClass) return fmt::format("its root is a {}, not a {}", actualClass, expectedClass);
    if (!unbound.empty()) return fmt::format("{} leaves unbound: {}", actualClass, fmt::join(unbound, ", "));
    // Reached with a sound root: an error logged for some inner node still fails the audit.
    if (!errors.empty()) return fmt::format("errors while loading: {}", fmt::join(errors, " | "));
    return {};
}

LayoutAudit auditLayout(std::string_view path, engine::Object* owner) {
    LayoutAudit audit;
    audit.path = path;
    const std::optional<engine::layout::Document> document = engine::layout::load(path);
    // rootName is still empty here, which is what readable() tests.
    if (!document) return audit;
    audit.rootName = document->root.className;
    CCBLoader* classes = CCBLoader::GetMe();
    collectUnknown(document->root, classes->getNodeLoaderLibrary(), audit.unknownNames);
    if (!audit.unknownNames.empty()) return audit;

    const auto sink = engine::Log::setSink(nullptr);
    // The lambda refers to two locals, so the old sink has to be back in place before this
    // function returns. Info lines are swallowed during the load; errors are recorded and, like
    // the other levels, passed on.
    engine::Log::setSink([&audit, &sink](engine::Log::Level level, std::string_view line) {
        if (level == engine::Log::Level::Error) audit.errors.emplace_back(line);
        if (sink && level != engine::Log::Level::Info) sink(level, line);
    });
    audit.root = classes->GetNode(audit.path.c_str(), owner);
    engine::Log::setSink(sink);

    if (const CCBLoader::ClassRow* row = classes->find(audit.rootName)) audit.expectedClass = row->className;
    if (audit.root) {
        audit.actualClass = demangledName(typeid(*audit.root));
        const CCBLoader::ClassRow* row = classes->find(audit.rootName);
        // The suffix makes actualClass differ from expectedClass, so fault() reports the root even
        // when both names read the same.
        if (row && !row->isInstance(audit.root)) audit.actualClass += " (not an instance)";
        collectUnbound(audit.root, audit.unbound);
    }
    return audit;
}
