// Tab rows through the touch dispatcher: one item selected after any click, side-by-side placement with truncated
// running widths, and the check button's two pictures.
#include <gtest/gtest.h>

#include "game/ui/widgets/tabs.h"
#include "tests/engine/controls_fixture.h"

using namespace engine;

namespace {

class TabsTest : public ControlsTest {
public:
    void TearDown() override {
        scene->removeAllChildren();
        ControlsTest::TearDown();
    }
    static BaseTabItem* item(float width) {
        BaseTabItem* made = BaseTabItem::create();
        made->setContentSize({width, 40});
        return made;
    }
};

TEST_F(TabsTest, ItemsStandSideBySideAndAClickLeavesExactlyItSelected) {
    std::vector<BaseTabItem*> items = {item(100.6f), item(100.6f), item(50)};
    BaseTab* tab = BaseTab::create(items);
    scene->addChild(tab);
    EXPECT_FLOAT_EQ(items[0]->position().x, 50.3f);
    EXPECT_FLOAT_EQ(items[1]->position().x, 150.3f);
    EXPECT_FLOAT_EQ(items[2]->position().x, 225.f);
    std::vector<Object*> heard;
    tab->addTabHandler(32, [&](Object* sender, ControlEvent) { heard.push_back(sender); });

    const auto centre = [](BaseTabItem* it) { return it->convertToWorldSpace(it->contentSize().center()); };
    for (int round = 0; round < 2; ++round) {
        // The second round clicks the selected item again: it stays the selected one.
        tap(centre(items[1]));
        EXPECT_FALSE(items[0]->isSelected());
        EXPECT_TRUE(items[1]->isSelected());
        EXPECT_FALSE(items[2]->isSelected());
    }
    EXPECT_EQ(heard, (std::vector<Object*>{items[1], items[1]}));

    tap(centre(items[2]));
    EXPECT_FALSE(items[1]->isSelected());
    EXPECT_TRUE(items[2]->isSelected());

    // Pressed inside and let go outside: down, then up outside, and no change.
    record(items[0], "first");
    drag(centre(items[0]), {600, 600}, 2);
    EXPECT_EQ(events.front(), "first down");
    EXPECT_EQ(events.back(), "first up outside");
    EXPECT_TRUE(items[2]->isSelected());

    // The removed item still stands and answers.
    tab->removeItem(items[2]);
    tap(centre(items[1]));
    tap(centre(items[2]));
    EXPECT_TRUE(items[2]->isSelected());

    items[2]->setEnabled(false);
    EXPECT_FALSE(items[2]->isSelected());
    EXPECT_EQ(items[2]->itemState(), ControlState::Disabled);
}

TEST_F(TabsTest, ACheckButtonShowsItsDownPictureOnlyWhenSelectedAndTakesItsSize) {
    Sprite* up = Sprite::create();
    up->setContentSize({60, 30});
    Sprite* down = Sprite::create();
    down->setContentSize({80, 40});
    CheckButton* button = CheckButton::create(up, down, "first");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getBackgroundSprite(), up);
    button->setSelected(true);
    EXPECT_EQ(button->getBackgroundSprite(), down);
    EXPECT_EQ(button->contentSize(), Size(80, 40));
    EXPECT_TRUE(down->isVisible());
    EXPECT_FALSE(up->isVisible());
    button->setSelected(false);
    EXPECT_EQ(button->getBackgroundSprite(), up);
    EXPECT_EQ(button->contentSize(), Size(60, 30));
    EXPECT_EQ(CheckButton::create(nullptr, down, "none"), nullptr) << "a button that cannot be made is none";
}

}  // namespace
