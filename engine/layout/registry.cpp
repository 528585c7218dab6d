/*
 * Maps the class names used in layout files to the loaders that make their nodes, and starts out
 * filled with the engine's own classes. Typed and function registrations both end in the one
 * overload that refuses null loaders and taken names. The map owns its loaders, so a lookup hands
 * out a plain pointer that lasts until the entry is removed or the registry is destroyed. Nothing
 * here locks.
 */
#include "engine/layout/registry.h"

#include "engine/base/log.h"
#include "engine/controls/control_button.h"
#include "engine/controls/edit_box.h"
#include "engine/controls/menu.h"
#include "engine/controls/table_view.h"
#include "engine/scene/clipping.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"

namespace engine::layout {
namespace {

// Keeps the base takeProperty, so the properties of these nodes go on to their kind.
class FunctionLoader : public Loader {
public:
    explicit FunctionLoader(std::function<engine::Node*()> make) : make_(std::move(make)) {}
    engine::Node* create() override { return make_(); }

private:
    std::function<engine::Node*()> make_;
};

}  // namespace

Registry::Registry() {
    add<engine::Node>("Node");
    add<Layer>("Layer");
    add<ColorLayer>("LayerColor");
    add<Sprite>("Sprite");
    add<NineSliceSprite>("Scale9Sprite");
    // Made by a function because this create takes arguments; the file's own text, font and
    // fontSize are applied after creation.
    add("Label", [] { return static_cast<engine::Node*>(Label::create("", "default", 20)); });
    add<Menu>("Menu");
    add<MenuItemSprite>("MenuItemImage");
    add<ControlButton>("ControlButton");
    add<EditBox>("EditBox");
    add<ScrollView>("ScrollView");
    add<TableView>("TableView");
    add("ProgressTimer", [] { return static_cast<engine::Node*>(ProgressTimer::create(Sprite::create())); });
    add<ScissorNode>("ScissorNode");
    add("ParticleSystem", [] { return static_cast<engine::Node*>(ParticleSystem::create(ParticleConfig{})); });
}

Registry::~Registry() = default;

Registry& Registry::shared() {
    // Allocated once and not deleted, so the reference stays usable even while other statics are
    // destroyed at exit.
    static auto& registry = *new Registry;
    return registry;
}

bool Registry::add(std::string_view name, std::unique_ptr<Loader> loader) {
    if (!loader) return false;
    if (loaders_.contains(name)) {
        Log::error("layout class {} is registered twice; the first stays", name);
        return false;
    }
    loaders_.emplace(std::string(name), std::move(loader));
    return true;
}

bool Registry::add(std::string_view name, std::function<engine::Node*()> make) {
    return add(name, std::make_unique<FunctionLoader>(std::move(make)));
}

bool Registry::remove(std::string_view name) {
    const auto found = loaders_.find(name);
    if (found == loaders_.end()) return false;
    // This destroys the loader, so a pointer got earlier from find dangles. The name is then free
    // to be added again.
    loaders_.erase(found);
    return true;
}

Loader* Registry::find(std::string_view name) const {
    const auto found = loaders_.find(name);
    return found == loaders_.end() ? nullptr : found->second.get();
}

}  // namespace engine::layout
