// Loads one layout through the registry and says whether it is sound: its root of the class registered for the
// name the file gives, every member and selector of that class bound, and every class it names known.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/node.h"

struct LayoutAudit {
    std::string path;
    std::string rootName;                   // the class name the file gives its root
    std::vector<std::string> unknownNames;  // class names of the file that nothing registered
    std::string expectedClass;              // what the registry makes for rootName, empty when nothing
    std::string actualClass;                // what the root is
    std::vector<std::string> unbound;       // members and selectors of the root's class the file left unbound
    std::vector<std::string> errors;        // error lines logged while loading
    engine::Ref<engine::Node> root;

    bool readable() const { return !rootName.empty(); }
    bool ok() const;
    // One line on what is wrong, empty when nothing is.
    std::string fault() const;
};

LayoutAudit auditLayout(std::string_view path, engine::Object* owner = nullptr);
