/*
 * Loads the splash and star-burst layouts from the pack and checks that each becomes its own class
 * with its members bound. The tests cast the loaded root to the layer class and then read its
 * bindings, icons and timelines.
 */
#include <gtest/gtest.h>

#include "engine/layout/timeline_player.h"
#include "game/ui/effects/effect_layers.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

// Counts the declared bindings that stand for members; entries with a selector add nothing.
std::size_t members(UIBaseLayer& layer) {
    std::size_t count = 0;
    for (const auto& entry : layer.declaredBindings()) count += !entry.selector;
    return count;
}

}  // namespace

TEST_F(PackTest, TheVersusSplashesBindTheirSidesIconByIconUnderTheirOwnNames) {
    for (const char* path : {"20130603/Files/Effect/EFFNB01.ccbi", "20130603/Files/Effect/EFFNB02.ccbi"}) {
        SCOPED_TRACE(path);
        // This reference keeps the tree alive; the layer pointers below are plain casts of it.
        Ref<Node> root = CCBLoader::GetMe()->GetNode(path, nullptr);
        auto* layer = dynamic_cast<UIBaseLayer*>(root.get());
        ASSERT_TRUE(layer);
        EXPECT_TRUE(layer->unbound().empty());
        EXPECT_TRUE(layer->isCover());
        if (auto* splash = dynamic_cast<EFFNB01*>(layer)) {
            EXPECT_EQ(members(*splash), 26u);
            for (const auto& icon : splash->myTeamIcons) EXPECT_TRUE(icon);
            // Different nodes in the first and last place show that the ten icons are not one node
            // bound over and over.
            EXPECT_NE(splash->myTeamIcons[0], splash->myTeamIcons[9]);
            ASSERT_TRUE(splash->word);
            EXPECT_TRUE(splash->word->label) << "the word's own file binds its label";
            Ref<Node> stranger = create<Node>();
            // A member name of the other splash must be refused, even with a valid node.
            EXPECT_FALSE(splash->bindMember("EFFNB02Word", stranger, {}));
        } else {
            auto* second = dynamic_cast<EFFNB02*>(layer);
            ASSERT_TRUE(second);
            EXPECT_EQ(members(*second), 27u);
            EXPECT_TRUE(second->animation2);
        }
        EXPECT_FALSE(layer->resolveControlSelector("onClickEFFNB01Ani:"));
    }
}

TEST_F(PackTest, TheStarBurstDefinesTheSequenceItsUserRuns) {
    Ref<Node> root = CCBLoader::GetMe()->GetNode(EFFStarLevelUp::kLayout, nullptr);
    auto* burst = dynamic_cast<EFFStarLevelUp*>(root.get());
    ASSERT_TRUE(burst);
    EXPECT_TRUE(burst->star);
    layout::TimelinePlayer* player = layout::TimelinePlayer::of(burst);
    ASSERT_TRUE(player);
    // The timeline is looked up by name, so a layout without that sequence fails here and not when
    // the burst is run.
    const auto names = player->names();
    EXPECT_NE(std::find(names.begin(), names.end(), EFFStarLevelUp::kTimeline), names.end());
}
