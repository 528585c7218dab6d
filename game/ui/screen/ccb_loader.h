// The registry of layout classes: every class a layout file may name, with the loader that makes its nodes, and
// the one entry through which controllers and dialogs load a layout.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/layout/registry.h"
#include "engine/scene/node.h"

class CCBLoader {
public:
    // A group of registrations; app/ adds one for each feature, the framework's own come first.
    using Feature = void (*)(CCBLoader& classes);

    // One registered name and the class its nodes are, so that a loaded root can be checked against it.
    struct ClassRow {
        std::string name;
        std::string className;
        bool (*isInstance)(const engine::Node* node);
    };

    CCBLoader(const CCBLoader&) = delete;
    CCBLoader& operator=(const CCBLoader&) = delete;
    ~CCBLoader();

    // The registry, built and filled at the first call.
    static CCBLoader* GetMe();
    static void Release();
    // Registered at every fill from now on, in the order added, and at once when the registry exists. A feature
    // added twice is registered once, and one of the framework's own parts not at all: every fill has them.
    static void addFeature(Feature feature);

    // The root of the file, held by the frame's pool, or null when the file does not load.
    engine::Node* GetNode(const char* path, engine::Object* owner);
    engine::layout::Registry& getNodeLoaderLibrary() { return *library_; }

    // One row: "UIShop" makes a UIShop. A name registered before keeps its first class and is reported.
    template <class T>
    bool add(std::string_view name) {
        return add(name, std::make_unique<engine::layout::ClassLoader<T>>(), classRow<T>(name));
    }
    // Several names that share a class, as the layouts without code of their own share UIDefaultPanel.
    template <class T>
    void add(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) add<T>(name);
    }
    template <class T>
    void add(const std::vector<std::string_view>& names) {
        for (std::string_view name : names) add<T>(name);
    }

    // Null when no row has the name.
    const ClassRow* find(std::string_view name) const;
    const std::vector<ClassRow>& rows() const { return rows_; }

private:
    CCBLoader() = default;
    void Init();
    bool add(std::string_view name, std::unique_ptr<engine::layout::Loader> loader, ClassRow row);

    template <class T>
    static ClassRow classRow(std::string_view name) {
        return {std::string(name), demangledName(typeid(T)),
                [](const engine::Node* node) { return dynamic_cast<const T*>(node) != nullptr; }};
    }
    static std::string demangledName(const std::type_info& type);

    std::unique_ptr<engine::layout::Registry> library_;
    std::vector<ClassRow> rows_;
};

// The framework's own layout classes (dialogs, widgets, icons, effect layers); Init registers them first.
void registerFrameworkClasses(CCBLoader& classes);
// The parts of it, each folder's registration, in their order. Every fill runs them, so a feature that is one of
// them is never added.
const std::vector<CCBLoader::Feature>& frameworkParts();
// The names of layouts without code of their own, which load as UIDefaultPanel.
const std::vector<std::string_view>& defaultPanelNames();
// The names of the pack's effect animations, which load as UIAnimationPanel.
const std::vector<std::string_view>& animationPanelNames();
