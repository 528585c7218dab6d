// The icons' click model and cooldowns, on icons built without a layout, so that every member is missing: the
// callback and its user object, the list slot's tap, drag and long press, and rings that are ready only when empty.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/assets/files.h"
#include "engine/base/clock.h"
#include "game/core/events/event_payloads.h"
#include "game/data/tables/db_manager.h"
#include "game/ui/icons/battle_portrait.h"
#include "game/ui/icons/item_icons.h"
#include "game/ui/icons/skill_icons.h"
#include "game/ui/icons/small_icons.h"
#include "tests/engine/controls_fixture.h"
#include "tests/support/folders.h"
#include "tests/ui/recording_audio.h"

using namespace engine;

namespace {

// Records what each callback receives. The lists hold references, so a recorded argument stays
// alive and its reference count stays raised until the list is cleared.
class Owner : public Object {
public:
    void onClick(Object* argument) { clicks.emplace_back(argument); }
    void onHold(Object* argument) { holds.emplace_back(argument); }
    std::vector<Ref<Object>> clicks, holds;
};

class IconsTest : public ControlsTest {
public:
    void SetUp() override {
        ControlsTest::SetUp();
        RecordingAudio::install();
        // The same relative path can be found in the "high" folder or in the content root.
        Files::setSearchPaths({contentFolder() / "high", contentFolder()});
        DatabasePlace place;
        place.saveFolder = save.path();
        // The version is kept in the fixture's own string. Both lambdas capture this fixture, so
        // they are good just as long as it lives.
        place.readVersion = [this] { return version; };
        place.writeVersion = [this](const std::string& v) { version = v; };
        DBManager::purgeSharedDBManager();
        DBManager::setPlace(place);
        // A fixed start makes clock readings repeatable; from here the clock moves when wait()
        // advances it, not with real time.
        Clock::setVirtual(std::chrono::seconds(1000));
        owner = makeRef<Owner>();
    }
    void TearDown() override {
        // The icons go while their owner, the clock and the audio output are still in place.
        scene->removeAllChildren();
        ControlsTest::TearDown();
        Clock::setReal();
        CustomAudio::reset(nullptr);
        DBManager::purgeSharedDBManager();
        Files::setSearchPaths({});
    }
    // Frames of the director, with the clock moving alike.
    void wait(float seconds) {
        // Runs frames until the sum reaches the time asked for, so a part of a frame is rounded up
        // to a whole one. The clock moves before the frame, which lets that frame's code see the
        // new time.
        for (float t = 0; t < seconds; t += kFrame) {
            Clock::advance(std::chrono::microseconds(static_cast<int>(kFrame * 1e6f)));
            frame();
        }
    }

    Ref<Owner> owner;
    TempFolder save;
    std::string version;
};

// Calls the button handlers directly, so no touch or layout is involved, and follows the user
// object's reference count to see who holds it.
TEST_F(IconsTest, AnIconFiresItsSelectorWithItsUserObjectOrItselfAndHoldsTheUserObjectWhileStored) {
    Ref<UIItemClick> item = UIItemClick::create();
    item->onClickButtonCallBack_UIItemClickBtn(nullptr, ControlEvent::TouchUpInside);
    EXPECT_TRUE(owner->clicks.empty()) << "no callback before initView";

    Ref<Object> user = box(7);
    // Taken before the icon knows the object, as the base for both count checks below.
    const int owners = user->referenceCount();
    item->initView(owner, &Owner::onClick, user);
    EXPECT_EQ(user->referenceCount(), owners + 1) << "held by the icon";
    item->onClickButtonCallBack_UIItemClickBtn(nullptr, ControlEvent::TouchUpInside);
    ASSERT_EQ(owner->clicks.size(), 1u);
    EXPECT_EQ(owner->clicks[0], user);
    // The recorded click holds a reference to the user object as well; without this the count
    // below would be one too high.
    owner->clicks.clear();

    item->initView(owner, &Owner::onClick, nullptr);
    EXPECT_EQ(user->referenceCount(), owners) << "the old user object is let go";
    item->onClickButtonCallBack_UIItemClickBtn(nullptr, ControlEvent::TouchUpInside);
    // With no user object this icon passes null, not itself.
    EXPECT_EQ(owner->clicks.back(), nullptr);

    Ref<UIItemClickSlider> slot = UIItemClickSlider::create();
    // Given the same user object as above, yet the slot passes itself as the argument; a receiver
    // has to ask the slot for what it holds.
    slot->initView(owner, &Owner::onClick, user);
    slot->onClickButtonCallBack_UIItemClickSliderBtn(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(owner->clicks.back().get(), slot.get()) << "the list slot fires with itself";
}

// Counts the goods whose info popup is asked for.
class InfoAsked : public Object {
public:
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        // An event that does not carry this payload adds nothing to the list.
        if (const auto shown = Events::payloadOf<Events::ItemInfoShow>(info)) goods.push_back(shown->goodsId);
        return Events::EVENT_EXE_DONE;
    }
    std::vector<int> goods;
};

TEST_F(IconsTest, AGoodsClickShowsTheInfoOfTheBoxedIdOrOfTheSlotThatHoldsIt) {
    Ref<InfoAsked> asked = makeRef<InfoAsked>();
    // Registered by plain pointer, so it is taken off again below, before the local reference lets
    // the object go.
    Events::EventInterface::PushCallbackEvent(Events::CE_ITEM_INFO_SHOW, asked.get(), &InfoAsked::onEvent);
    Ref<UIItemClickSlider> holding = UIItemClickSlider::create();
    holding->initView(owner, &Owner::onClick, box(330002));
    Ref<UIItemClickSlider> empty = UIItemClickSlider::create();
    Ref<Object> id = box(330001);
    // Five clicked objects: a boxed id, a slot holding an id, a slot without one, an object of an
    // unrelated class, and null. The first two give 330001 and 330002; the others must pass
    // without an event.
    for (Object* clicked : {id.get(), static_cast<Object*>(holding.get()), static_cast<Object*>(empty.get()),
                            static_cast<Object*>(owner.get()), static_cast<Object*>(nullptr)}) {
        showGoodsInfo(clicked);
    }
    Events::EventInterface::DelCallbackEventByObject(asked.get());
    EXPECT_EQ(asked->goods, (std::vector<int>{330001, 330002})) << "a slot without an id, or no id, shows nothing";
}

// Sends real touches through the dispatcher, since tap, drag and hold differ by distance and time,
// which a direct call of the handler would skip. Each case gets a fresh slot.
TEST_F(IconsTest, TheListSlotTellsATapFromADragAndAHoldFromATap) {
    struct Case {
        float moved;
        float heldSeconds;
        bool longPressSet;
        int clicks, holds;
    };
    const Case cases[] = {
        {10.0f, 0.1f, true, 1, 0},  // exactly 10 points is still a tap
        {10.5f, 0.1f, true, 0, 0},  // a drag of the list
        {0, 0.5f, true, 0, 1},      // a hold of 500 ms
        {0, 0.5f, false, 1, 0},     // without a long-press selector a hold is a tap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved << " " << c.heldSeconds);
        owner->clicks.clear();
        owner->holds.clear();
        auto* slot = UIItemClickSlider::create();
        slot->setContentSize({100, 100});
        slot->setPosition(100, 100);
        scene->addChild(slot);
        slot->initView(owner, &Owner::onClick, nullptr);
        // Without this call the slot has no long-press selector, which is what turns the last
        // case's half-second hold into an ordinary tap.
        if (c.longPressSet) slot->setGoupAction(&Owner::onHold);
        slot->setIconTouchEnabled(true, 0);
        // The middle of the slot, which covers 100 to 200 on both axes.
        dispatcher.began(1, {150, 150});
        wait(c.heldSeconds);
        // No move is sent in between, so the distance is that from press to release: in the second
        // case 150 to 160.5, which is 10.5 points and over the limit.
        dispatcher.ended(1, {150 + c.moved, 150});
        frame();
        EXPECT_EQ(static_cast<int>(owner->clicks.size()), c.clicks);
        // A hold must not count as a click on release as well; the third case expects one hold and
        // no click.
        EXPECT_EQ(static_cast<int>(owner->holds.size()), c.holds);
        // The border is outside.
        dispatcher.began(1, {100, 150});
        dispatcher.ended(1, {100, 150});
        EXPECT_EQ(static_cast<int>(owner->clicks.size()), c.clicks);
        // The next case puts its slot in the same place, so this one has to be gone before then.
        slot->removeFromParent();
    }
}

TEST_F(IconsTest, AGatedSkillCastsOnlyWhenItsRingIsEmptyAndACooldownOfZeroIsReadyAtOnce) {
    auto* skill = UISkillClickWar::create();
    scene->addChild(skill);
    skill->initViewToSkill(0, 0, owner, &Owner::onClick, nullptr);
    EXPECT_EQ(skill->ring.percentage(), 0) << "a cooldown of 0 is an empty ring";
    // With false the call just asks whether the skill is ready. It fires nothing, which is why the
    // button press below brings the count to one and not two.
    EXPECT_TRUE(skill->autoTrigger(false));
    skill->onClickButtonCallBack_UISkillClickWarBtn(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(owner->clicks.size(), 1u);

    skill->initViewToSkill(0, 12, owner, &Owner::onClick, nullptr);
    EXPECT_FALSE(skill->autoTrigger(false)) << "not ready in the very frame its cooldown starts";
    frame();
    // Asks for more than the skill's own 12 s; the ring stays at full and does not go beyond it.
    skill->setCDTime(30);
    frame();
    EXPECT_NEAR(skill->ring.percentage(), 100, 1) << "capped at the skill's 12 s";
    skill->onClickButtonCallBack_UISkillClickWarBtn(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(owner->clicks.size(), 1u) << "no cast while the ring runs";

    wait(9);
    skill->addCDTime(5);  // 3 s left: the ring starts again at 8 s of 12
    frame();
    EXPECT_NEAR(skill->ring.percentage(), 66, 1);

    // The flag says whether the ring runs: false pauses it, true lets it go on.
    skill->setCDStop(false);
    const float paused = skill->ring.percentage();
    wait(1);
    EXPECT_EQ(skill->ring.percentage(), paused) << "a paused ring stands";
    skill->setCDStop(true);
    // About 8 s were left at the pause, so 9 s empty the ring. Had it started over at 12 s, some 3
    // s would remain and the check below would fail.
    wait(9);
    EXPECT_EQ(skill->ring.percentage(), 0);
    // With true the call fires the callback too, so the count goes from one to two.
    EXPECT_TRUE(skill->autoTrigger(true));
    EXPECT_EQ(owner->clicks.size(), 2u);
}

TEST_F(IconsTest, TheBattleButtonRestartsFullWhenResumedAndTheListSkillFiresWhileRunning) {
    auto* battle = UISkillClickBattle::create();
    scene->addChild(battle);
    battle->initViewToSkill(0, 10, owner, &Owner::onClick, nullptr);
    // Half of the 10 s are gone, so a ring that went on from where it stood would show about 50
    // and not 100.
    wait(5);
    battle->setCDStop(false);
    battle->setCDStop(true);
    frame();
    EXPECT_NEAR(battle->ring.percentage(), 100, 1);

    auto* list = UISkillClickSlider::create();
    scene->addChild(list);
    list->initViewToSkill(0, 10, owner, &Owner::onClick, nullptr);
    // The ring has its full 10 s to go, yet this class fires: its ring is for show and does not
    // gate the click.
    list->onClickButtonCallBack_UISkillClickSliderBtn(nullptr, ControlEvent::TouchUpInside);
    EXPECT_EQ(owner->clicks.size(), 1u);
}

TEST_F(IconsTest, ThePortraitCastsOnlyAliveWithAnEmptyRingAndItsThresholdsMet) {
    auto* portrait = UICharacterClickWar::create();
    // No layout binds these members, so the test supplies the ones that it looks at.
    portrait->hpBar = Sprite::create();
    portrait->mpBar = Sprite::create();
    portrait->death = engine::create<Node>();
    portrait->lowHp = engine::create<Node>();
    scene->addChild(portrait);
    portrait->initUI();
    portrait->setHpBar(1);
    // The 8 is the cooldown in seconds, and the ring starts full.
    portrait->initViewToAI(0, 1, 1, 0, 1, 8, 0, 1, owner, &Owner::onClick, nullptr);
    EXPECT_NEAR(portrait->ring.percentage(), 100, 1);
    portrait->setAutoCanSkillMainHpMp(500, 40);
    EXPECT_FALSE(portrait->autoTrigger(500, 30));
    // Half a second more than the cooldown, so the ring is empty and the refusal below can come
    // from mana alone: 30 against a threshold of 40.
    wait(8.5f);
    EXPECT_FALSE(portrait->autoTrigger(500, 30)) << "short of mana";
    // Values equal to the thresholds are enough.
    EXPECT_TRUE(portrait->autoTrigger(500, 40));

    // The low-health mark includes its limit: shown at a tenth, gone at 0.11.
    portrait->setHpBar(0.1f);
    EXPECT_TRUE(portrait->lowHp->isVisible());
    portrait->setHpBar(0.11f);
    EXPECT_FALSE(portrait->lowHp->isVisible());
    // Zero health means dead: the death mark appears and the mana bar is scaled to nothing.
    portrait->setHpBar(0);
    EXPECT_TRUE(portrait->death->isVisible());
    EXPECT_EQ(portrait->mpBar->scaleX(), 0);
    portrait->setCDTime(5);
    EXPECT_EQ(portrait->ring.percentage(), 0) << "no cooldown for the dead";

    auto* empty = UICharacterClickWar::create();
    scene->addChild(empty);
    empty->initViewToAI(0, 1, 1, 0, 1, UICharacterClickWar::kNoSkill, 0, 1, owner, &Owner::onClick, nullptr);
    // Without a skill no ring timer is made, so even ample health and mana must not trigger a
    // cast.
    EXPECT_FALSE(empty->ring.timer);
    EXPECT_FALSE(empty->autoTrigger(9999, 9999));
}

TEST_F(IconsTest, TheCountBadgeShowsOneOrTwoDigitsAndDotsAboveNinetyNine) {
    Ref<UINumTip> tip = UINumTip::create();
    tip->oneDigitBack = engine::create<Node>();
    tip->twoDigitBack = engine::create<Node>();
    tip->number = Label::create("", "default", 12);
    struct Case {
        int n;
        bool shown, one;
        const char* text;
    };
    // The order of the cases matters, as one badge goes through them all. Zero and negative
    // numbers hide the badge and leave its text alone, so the "..." expected for 0 and -3 is what
    // 100 wrote before them.
    for (const Case c : {Case{9, true, true, "9"}, Case{10, true, false, "10"}, Case{99, true, false, "99"},
                         Case{100, true, false, "..."}, Case{0, false, false, "..."}, Case{-3, false, false, "..."}}) {
        SCOPED_TRACE(c.n);
        tip->setNum(c.n);
        EXPECT_EQ(tip->isVisible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(tip->oneDigitBack->isVisible(), c.one);
        }
        EXPECT_EQ(tip->number->string(), c.text);
    }
}

}  // namespace
