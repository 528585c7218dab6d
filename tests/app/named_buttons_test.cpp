// Buttons bound by their names: each handler so defined is asked for by a layout of the pack, so that no button
// of the game is left silently doing nothing when a selector or a handler is renamed.
#include "game/ui/screen/named_buttons.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/assets/files.h"
#include "tests/support/folders.h"

namespace {

std::string everyLayout() {
    std::string bytes;
    const std::filesystem::path pack = contentFolder() / "high";
    for (const auto& file : engine::Files::listFiles(pack).value_or(std::vector<std::filesystem::path>{})) {
        if (file.extension() != ".ccbi") continue;
        std::ifstream in(file, std::ios::binary);
        bytes.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return bytes;
}

TEST(NamedButtons, EveryHandlerIsAskedForByALayoutOfThePack) {
    const std::string layouts = everyLayout();
    ASSERT_FALSE(layouts.empty()) << "the content pack is built with the tests";
    EXPECT_GT(NamedButtons::all().size(), 100u) << "the features' handlers are linked in";
    for (const NamedButtons::Row* row : NamedButtons::all()) {
        EXPECT_NE(layouts.find("onClick" + row->name + ":"), std::string::npos)
            << row->owner << "::onClickButtonCallBack_" << row->name << " answers no layout's button";
    }
}

TEST(NamedButtons, ASelectorNamesItsHandlerOnlyInTheRuleSpelling) {
    EXPECT_EQ(NamedButtons::nameOf("onClickUITowerCloseBtn:"), "UITowerCloseBtn");
    for (const char* odd : {"onClickUITowerCloseBtn", "onClick:", "onClick UITowerCloseBtn:", "clickUITowerCloseBtn:"}) {
        EXPECT_NE(NamedButtons::nameOf(odd), "UITowerCloseBtn") << odd;
    }
}

}  // namespace
