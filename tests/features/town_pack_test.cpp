#include <gtest/gtest.h>

#include "engine/render/image.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/data/model/player_data.h"
#include "game/data/model/social_data.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/town_scroll.h"
#include "tests/ui/pack_fixture.h"

using namespace engine;

namespace {

// The town from the built pack: its HUD, its strip and the players walking it.
class TownPackTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        registerTownFeature();
        UIManager::getInstance();
        PlayerData* me = DataManager::getInstance()->getPlayerData(true);
        me->setCharacterId(100001);
        me->setName("Aldric");
        me->setHeadId(100001);
        me->setGrade(3);
    }
    void TearDown() override {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_HIDE);
        DataManager::purgeSharedDataManager();
        Events::EventInterface::Release();
        PackTest::TearDown();
    }

    static UIMainLogic* logic() { return UIManager::getInstance()->logic<UIMainLogic>(); }

    static void walkers(std::vector<PlayersWalkData::Walker> list) {
        PlayersWalkData* walk = DataManager::getInstance()->getPlayersWalkData();
        walk->walkers = std::move(list);
        walk->setAmount(static_cast<int>(walk->walkers.size()));
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_PLAYERS_WALK);
    }

    std::vector<std::string> names() {
        std::vector<std::string> shown;
        for (const auto& figure : logic()->scrollLayer()->foreground()->playerNode->children()) {
            for (const auto& child : figure->children()) {
                if (auto* label = dynamic_cast<Label*>(child.get())) shown.push_back(label->string());
            }
        }
        std::sort(shown.begin(), shown.end());
        return shown;
    }
};

TEST_F(TownPackTest, TheTownOpensWithItsBuildingsAndThePlayersWalkingIt) {
    Events::EVENTPARAM town;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_MAIN_UI_OPEN, &town);
    ASSERT_TRUE(logic()->townHud() && logic()->scrollLayer());
    UIMainScroll* strip = logic()->scrollLayer()->foreground();
    ASSERT_TRUE(strip && strip->playerNode);
    for (CustomControlButton* button : strip->buttons()) EXPECT_TRUE(button);
    EXPECT_FLOAT_EQ(strip->position().x, -5400);
    const auto buildings = strip->buildings();
    EXPECT_EQ(std::count_if(buildings.begin(), buildings.end(), [](Node* b) { return b && b->isVisible(); }), 2)
        << "only the buildings on the screen are drawn";
    EXPECT_EQ(logic()->townHud()->MainPlayerNameLabel->string(), "Aldric");
    ASSERT_TRUE(logic()->townHud()->MainPlayerHead && logic()->townHud()->MainPlayerHead->level);
    EXPECT_EQ(logic()->townHud()->MainPlayerHead->level->string(), "3") << "the level rides on the head";

    walkers({{100002, "Brenna", 7, 100003}, {100003, "Nohead", 4, 424242}, {100004, "Cael", 2, 100005}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.2 Cael", "Lv.3 Aldric", "Lv.7 Brenna"}))
        << "the own figure joins them; a head without a character row gets no figure";
    frame(90);
    Image shot = draw();
    EXPECT_FALSE(shot.isEmpty());
    if (const char* out = std::getenv("BRENMOOR_LAYOUT_PNGS")) savePng(shot, std::filesystem::path(out) / "town.png");

    walkers({{100004, "Cael", 5, 100005}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.3 Aldric", "Lv.5 Cael"})) << "Brenna left; Cael rose";
    walkers({{100002, "Brenna", 8, 100003}, {100004, "Cael", 5, 100005}});
    EXPECT_EQ(names(), (std::vector<std::string>{"Lv.3 Aldric", "Lv.5 Cael", "Lv.8 Brenna"}));
}

}  // namespace
