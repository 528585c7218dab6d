// The classes that layout files may name, each with the loader that makes its nodes.
#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/object.h"
#include "engine/layout/binding.h"
#include "engine/layout/document.h"

namespace engine::layout {

// Makes the nodes of one class, and may take a property before the node's kind does.
class Loader {
public:
    virtual ~Loader() = default;
    // A node held by the frame's pool, or null when it cannot be made.
    virtual engine::Node* create() = 0;
    // True when it took the property, which the kind then does not see.
    virtual bool takeProperty(engine::Node& node, const Property& property, const LoadInfo& info) {
        (void)node;
        (void)property;
        (void)info;
        return false;
    }
};

// The loader of a class T: T::create() when it has one without arguments, otherwise construct and init(). A class
// takes properties itself by defining `bool loadProperty(const Property&, const LoadInfo&)`.
template <class T>
class ClassLoader : public Loader {
public:
    engine::Node* create() override {
        if constexpr (requires {
                          { T::create() } -> std::convertible_to<engine::Node*>;
                      }) {
            return T::create();
        } else {
            return engine::create<T>();
        }
    }

    bool takeProperty(engine::Node& node, const Property& property, const LoadInfo& info) override {
        if constexpr (requires(T & t) {
                          { t.loadProperty(property, info) } -> std::convertible_to<bool>;
                      }) {
            auto* target = dynamic_cast<T*>(&node);
            return target && target->loadProperty(property, info);
        } else {
            (void)node;
            (void)property;
            (void)info;
            return false;
        }
    }
};

// Class names are compared byte for byte. A new registry knows the engine's own classes, each under its kind's name
// ("Node", "Sprite", "ControlButton", ...), and "TableView" and "EditBox" besides. Registering one class is one line:
//   registry.add<UIShop>("UIShop");
class Registry {
public:
    Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry();

    // The registry that load() uses unless given another.
    static Registry& shared();

    template <class T>
    bool add(std::string_view name) {
        return add(name, std::make_unique<ClassLoader<T>>());
    }
    // The same class under several names.
    template <class T>
    void add(std::initializer_list<std::string_view> names) {
        for (std::string_view name : names) add<T>(name);
    }
    // False, keeping the first, with one log line, when the name is taken.
    bool add(std::string_view name, std::unique_ptr<Loader> loader);
    bool add(std::string_view name, std::function<engine::Node*()> make);
    bool remove(std::string_view name);
    Loader* find(std::string_view name) const;
    std::size_t size() const { return loaders_.size(); }

private:
    std::map<std::string, std::unique_ptr<Loader>, std::less<>> loaders_;
};

}  // namespace engine::layout
