/*
 * Keeps the registry that maps layout class names to node loaders, and loads layout files through
 * it. The first GetMe() creates the single instance, and Init() fills it in a fixed order:
 * framework classes, shared panels, then features. The feature list lives outside the instance, so
 * it survives Release() and is replayed at the next fill. The private add() writes the library and
 * the rows together, which keeps find() in step with what was registered here.
 */
#include "game/ui/screen/ccb_loader.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/controls/control_button.h"
#include "engine/layout/properties.h"
#include "engine/layout/reader.h"
#include "engine/text/label.h"
#include "game/core/diagnostics/assert.h"
#include "game/core/storage/files.h"
#include "game/core/text/language.h"
#include "game/core/utils/time_text.h"
#include "game/ui/screen/base_layer.h"
#include "game/ui/screen/binder.h"
#include "game/ui/screen/button_title.h"

namespace {

CCBLoader* g_pCCBLoader = nullptr;

// A function-local static is built at its first use, so addFeature() can be called even while
// other files' globals are being initialised.
std::vector<CCBLoader::Feature>& features() {
    static std::vector<CCBLoader::Feature> list;
    return list;
}

}  // namespace

CCBLoader::~CCBLoader() = default;

CCBLoader* CCBLoader::GetMe() {
    if (!g_pCCBLoader) {
        // The pointer is set before Init() runs, so a registration that calls GetMe() during the
        // fill gets this instance and doesn't start another.
        g_pCCBLoader = new CCBLoader;
        g_pCCBLoader->Init();
    }
    return g_pCCBLoader;
}

void CCBLoader::Release() {
    delete g_pCCBLoader;
    g_pCCBLoader = nullptr;
}

void CCBLoader::addFeature(Feature feature) {
    const auto& parts = frameworkParts();
    if (std::find(parts.begin(), parts.end(), feature) != parts.end()) return;
    if (std::find(features().begin(), features().end(), feature) != features().end()) return;
    features().push_back(feature);
    // An existing registry has already gone through the list, so the new feature is run on it now;
    // otherwise it waits for Init().
    if (g_pCCBLoader) feature(*g_pCCBLoader);
}

namespace {

// A caption that a layout names by its text id reads in the player's language.
void addCaptionProperties() {
    using engine::layout::setter;
    engine::layout::addKind("Label", "",
                            {{"textId", setter<engine::Label, std::int32_t>([](engine::Label& label, int id) {
                                  label.setString(Language::GetText(id));
                              })}});
    engine::layout::addKind(
        "ControlButton", "",
        {{"titleId", setter<engine::ControlButton, std::int32_t>([](engine::ControlButton& button, int id) {
              setTitleForAllStates(&button, Language::GetText(id));
          })}});
}

}  // namespace

void CCBLoader::Init() {
    // The static makes this run once per process, so a second fill after Release() doesn't add the
    // caption properties again.
    static const bool captions = (addCaptionProperties(), true);
    (void)captions;
    library_ = std::make_unique<engine::layout::Registry>();
    rows_.clear();
    // The order decides who wins: the first class registered under a name stays, so a feature
    // can't replace a framework class.
    registerFrameworkClasses(*this);
    add<UIDefaultPanel>(defaultPanelNames());
    add<UIAnimationPanel>(animationPanelNames());
    for (Feature feature : features()) feature(*this);
}

bool CCBLoader::add(std::string_view name, std::unique_ptr<engine::layout::Loader> loader, ClassRow row) {
    // Only rows_ is searched, so a class that the library holds without a row here doesn't count
    // as a repeat.
    if (find(name)) {
        MyAssert(__FILE__, __LINE__, "Init", "FALSE", "repeat register:%s", std::string(name));
        return false;
    }
    // A game class takes the place of the engine's own under the same name, as CustomMenu does for "Menu".
    library_->remove(name);
    library_->add(name, std::move(loader));
    rows_.push_back(std::move(row));
    return true;
}

const CCBLoader::ClassRow* CCBLoader::find(std::string_view name) const {
    auto found = std::find_if(rows_.begin(), rows_.end(), [name](const ClassRow& row) { return row.name == name; });
    // The pointer leads into rows_, and a later add() may move the rows, so don't keep it across
    // registrations.
    return found == rows_.end() ? nullptr : &*found;
}

std::string CCBLoader::demangledName(const std::type_info& type) {
    // The leading :: picks the free function; without it this member would call itself.
    return ::demangledName(type);
}

engine::Node* CCBLoader::GetNode(const char* path, engine::Object* owner) {
    engine::Log::debug("CCBName ={}  time = {}", path, static_cast<std::int32_t>(Utils::getCurrentTime_64()));
    const std::string mapped = Utils::switchPath(path);
    engine::layout::Reader reader(*library_);
    return reader.load(mapped, owner);
}
