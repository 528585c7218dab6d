#include "engine/layout/reader.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "engine/assets/files.h"
#include "engine/base/log.h"
#include "engine/controls/scroll_view.h"
#include "engine/layout/properties.h"
#include "engine/layout/timeline_player.h"
#include "engine/scene/node.h"

namespace engine::layout {
namespace {

// Deeper nesting than this is taken for a file that contains itself.
constexpr std::size_t kMaxNesting = 16;

// A failure that has already been logged.
struct Failed {};

// A layout is read and parsed once and its document shared by every copy built from it, until the files change (a
// mount, an update): a list's cells and a window opened again build from memory.
std::shared_ptr<const Document> cachedDocument(std::string_view path) {
    static std::mutex mutex;
    static std::map<std::string, std::shared_ptr<const Document>, std::less<>> documents;
    static std::uint64_t generation = Files::generation();
    {
        const std::lock_guard lock(mutex);
        if (generation != Files::generation()) {
            documents.clear();
            generation = Files::generation();
        }
        if (const auto found = documents.find(path); found != documents.end()) return found->second;
    }
    const std::uint64_t readAt = Files::generation();
    std::optional<Document> document = layout::load(path);
    if (!document) return nullptr;
    auto shared = std::make_shared<const Document>(std::move(*document));
    const std::lock_guard lock(mutex);
    if (readAt == Files::generation() && generation == readAt) documents.emplace(path, shared);
    return shared;
}

}  // namespace

struct Reader::File {
    std::shared_ptr<const Document> document;
    LoadInfo info;
    std::vector<engine::Node*> nodes;  // by document node id; the nodes are held by the tree
};

engine::Node* loadLayout(std::string_view path, Object* owner) {
    return Reader().load(path, owner);
}

engine::Node* Reader::load(std::string_view path, Object* owner) {
    if (std::find(opening_.begin(), opening_.end(), path) != opening_.end() || opening_.size() >= kMaxNesting) {
        Log::error("layout {} contains itself", path);
        return nullptr;
    }
    std::shared_ptr<const Document> document = cachedDocument(path);
    if (!document) return nullptr;
    return build(std::move(document), path, owner);
}

engine::Node* Reader::build(std::shared_ptr<const Document> document, std::string_view path, Object* owner) {
    File file{document, {std::string(path), nullptr, owner}, {}};
    opening_.emplace_back(path);
    Ref<engine::Node> root;
    try {
        root = makeNode(file, document->root);
    } catch (const Failed&) {
        opening_.pop_back();
        return nullptr;
    }
    opening_.pop_back();
    file.info.root = root;
    bind(file, document->root);
    root->setUserObject(new TimelinePlayer(document, file.nodes));
    notify(file, document->root);
    if (!document->autoplay.empty()) TimelinePlayer::of(root)->play(document->autoplay);
    keepUntilFrameEnd(root);
    return root;
}

engine::Node* Reader::makeNode(File& file, const Node& node) {
    Loader* loader = registry_.find(node.className);
    if (!loader) {
        Log::error("layout {} names class {}, which is not registered", file.info.path, node.className);
        throw Failed{};
    }
    Ref<engine::Node> made;
    if (!node.nested.empty()) {
        // A nested file that fails has said why in its one line.
        made = load(node.nested, file.info.owner);
        if (!made) throw Failed{};
    } else {
        made = loader->create();
        if (!made) {
            Log::error("layout {}: class {} made no node", file.info.path, node.className);
            throw Failed{};
        }
    }
    // A file places every node by its anchor point, whatever the class does when made in code.
    made->setIgnoreAnchorForPosition(false);
    // Named for what finds it: its member, or else its class. A name the file gives comes later and wins.
    made->setName(node.member.empty() ? node.className : node.member);
    if (file.nodes.size() <= static_cast<std::size_t>(node.id)) file.nodes.resize(node.id + 1, nullptr);
    file.nodes[node.id] = made;

    for (const Property& property : node.properties) {
        if (loader->takeProperty(*made, property, file.info)) continue;
        switch (applyProperty(node.kind, *made, property.name, property.value)) {
            case Applied::Done: break;
            case Applied::UnknownName:
                Log::warn("layout {}: a {} has no property {}", file.info.path, node.kind, property.name);
                break;
            case Applied::WrongType:
                Log::warn("layout {}: property {} of a {} has a value of the wrong type", file.info.path, property.name,
                          node.className);
                break;
        }
    }

    auto* view = dynamic_cast<ScrollView*>(made.get());
    for (const Node& child : node.children) {
        engine::Node* built = makeNode(file, child);
        if (view && &child == &node.children.front()) {
            view->setContainer(built);
        } else {
            made->addChild(built, built->zOrder());
        }
    }
    return made;
}

void Reader::bind(File& file, const Node& node) {
    engine::Node* built = file.nodes[node.id];
    engine::Node* root = file.info.root;
    if (!node.member.empty()) {
        auto* binder = dynamic_cast<MemberBinder*>(root);
        if (!binder || !binder->bindMember(node.member, built, file.info)) {
            Log::info("layout {}: member {} is not taken by its root", file.info.path, node.member);
        }
    }
    auto* resolver = dynamic_cast<SelectorResolver*>(root);
    for (const Selector& selector : node.selectors) {
        bool resolved = false;
        if (auto* control = dynamic_cast<Control*>(built); control && resolver) {
            if (ControlHandler handler = resolver->resolveControlSelector(selector.selector)) {
                const ControlEvents events =
                    selector.events ? selector.events : static_cast<ControlEvents>(ControlEvent::TouchUpInside);
                control->addHandler(events, std::move(handler));
                resolved = true;
            }
        } else if (auto* item = dynamic_cast<MenuItem*>(built); item && resolver) {
            if (MenuItem::Callback callback = resolver->resolveMenuSelector(selector.selector)) {
                item->setCallback(std::move(callback));
                resolved = true;
            }
        }
        if (!resolved)
            Log::warn("layout {}: selector {} is not resolved by its root", file.info.path, selector.selector);
    }
    for (const Node& child : node.children) bind(file, child);
}

void Reader::notify(File& file, const Node& node) {
    for (const Node& child : node.children) notify(file, child);
    // A nested file's root heard its notice when that file was built.
    if (!node.nested.empty() && node.id != 0) return;
    if (auto* listener = dynamic_cast<LoadedListener*>(file.nodes[node.id])) listener->onNodeLoaded(file.info);
}

}  // namespace engine::layout
