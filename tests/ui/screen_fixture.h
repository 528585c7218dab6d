// Screens on a running scene, loaded through the game's registry from documents written in the test.
#pragma once

#include <memory>
#include <string>

#include "engine/layout/document.h"
#include "engine/layout/reader.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/ui_manager.h"
#include "tests/engine/controls_fixture.h"

// Remembers the layer count from before the test and compares it after teardown, so a test that
// leaves a screen referenced fails itself.
class ScreenTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        // Taken after the base set-up, so a layer the base might make belongs to the starting
        // count.
        layers = baseLayercount;
    }
    void TearDown() override {
        // The order matters: the children leave while the base's scene still exists, then the
        // manager goes, and the count is compared last.
        scene->removeAllChildren();
        UIManager::purgeSharedUIManager();
        ControlsTest::TearDown();
        CCBLoader::Release();
        EXPECT_EQ(baseLayercount, layers) << "every screen is released";
    }

    // Builds the document as if read from `path`, through the game's registry.
    engine::Node* build(const engine::layout::Document& document, std::string path = "Test/UITest.ccbi",
                        engine::Object* owner = nullptr) {
        // The ids are written into a copy, because the caller's document is const and may be built
        // again.
        auto numbered = std::make_shared<engine::layout::Document>(document);
        int next = 0;
        number(numbered->root, next);
        engine::layout::Reader reader(CCBLoader::GetMe()->getNodeLoaderLibrary());
        return reader.build(numbered, path, owner);
    }

    // Nodes are numbered depth first, the root 0, as the builder numbers them.
    static void number(engine::layout::Node& node, int& next) {
        node.id = next++;
        // The counter is passed by reference and runs on through siblings: a root with children A
        // and B, where A has one child, gets 0 for the root, 1 for A, 2 for A's child and 3 for B.
        for (auto& child : node.children) number(child, next);
    }

    static engine::layout::Node node(std::string className, std::string kind, std::string member = {},
                                     std::vector<engine::layout::Property> properties = {}) {
        engine::layout::Node result;
        result.className = std::move(className);
        result.kind = std::move(kind);
        result.member = std::move(member);
        result.properties = std::move(properties);
        return result;
    }

    static engine::layout::Node button(std::string member, std::string selector, engine::Vec2 at,
                                       engine::Size size = {100, 40}) {
        engine::layout::Node result =
            node("ControlButton", "ControlButton", std::move(member), {{"position", at}, {"preferedSize", size}});
        result.selectors.push_back({"ccControl", std::move(selector), 32});
        return result;
    }

    int layers = 0;
};
