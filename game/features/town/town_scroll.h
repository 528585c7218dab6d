// The town behind the HUD: two wide picture layers dragged sideways at two speeds, and the ten buildings a tap opens.
#pragma once

#include <array>
#include <cstdint>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "game/core/events/event_ids.h"
#include "game/features/town/town_walkers.h"
#include "game/ui/screen/screen.h"
#include "game/ui/widgets/buttons.h"

// The arithmetic of the strip, apart from nodes: where a drag, a flick and the background go. Pixels and milliseconds.
struct TownStrip {
    enum class Release { Tap, Flick, Stay };
    static constexpr float kOpeningX = -5400;
    static constexpr int kTapSlack = 15;      // pixels; farther is a drag
    static constexpr int kFlickMillis = 499;  // a drag released this soon glides on

    float foregroundRange = 9600;
    float backgroundRange = 4760;

    float clamp(float x) const { return x < -foregroundRange ? -foregroundRange : (x > 0 ? 0 : x); }
    // An empty range keeps the background still rather than dividing by zero.
    float backgroundX(float foregroundX) const {
        return foregroundRange > 0 ? foregroundX * backgroundRange / foregroundRange : 0;
    }
    static Release classify(int distance, std::uint32_t elapsedMillis);
    // Where a flick of `distance` pixels over `elapsedMillis` ends, clamped; a flick of no time does not glide.
    float glideTarget(float fromX, int distance, std::uint32_t elapsedMillis) const;
};

// One building: its button is only a picture, the scroll layer's hit test decides what a tap opens.
template <class Self>
class UIMainBuilding : public Screen<Self> {
public:
    engine::Ref<CustomControlButton> button;

    void bind(Binder& layout) {
        layout.member(Self::kButton, button);
        layout.button(Self::kSelector, &UIMainBuilding::onClickButtonCallBack_Building);
    }
    void onClickButtonCallBack_Building(engine::Object*, engine::ControlEvent) {}
};

#define TOWN_BUILDING(Name, ButtonMember, Selector)          \
    class Name : public UIMainBuilding<Name> {               \
    public:                                                  \
        static constexpr const char* kClass = #Name;         \
        static constexpr const char* kButton = ButtonMember; \
        static constexpr const char* kSelector = Selector;   \
    };
TOWN_BUILDING(UIMainBuildingArena, "MainBuildingArenaButton", "onClickMainBuildingArenaButton:")
TOWN_BUILDING(UIMainBuildingCamp, "MainBuildingCampButton", "onClickMainFunctionCampButton:")
TOWN_BUILDING(UIMainBuildingChapter, "MainBuildingChapterButton", "onClickMainFunctionChapterButton:")
TOWN_BUILDING(UIMainBuildingFaction, "MainBuildingFactionButton", "onClickMainBuildingFactionButton:")
TOWN_BUILDING(UIMainBuildingLegion, "MainBuildingLegionButton", "onClickMainFunctionLegionButton:")
TOWN_BUILDING(UIMainBuildingShip, "MainBuildingInstanceButton", "onClickMainFunctionInstanceButton:")
TOWN_BUILDING(UIMainBuildingTavern, "MainBuildingTavernButton", "onClickMainFunctionTavernButton:")
TOWN_BUILDING(UIMainBuildingTower, "MainBuildingTowerButton", "onClickMainBuildingTowerButton:")
TOWN_BUILDING(UIMainBuildingTreasure, "UIMainBuildingTreasureButton", "onClickUIMainBuildingTreasureButton:")
#undef TOWN_BUILDING

// The shop also carries the nodes of its sign and lights.
class UIMainBuildingShop : public UIMainBuilding<UIMainBuildingShop> {
public:
    static constexpr const char* kClass = "UIMainBuildingShop";
    static constexpr const char* kButton = "MainBuildingShopButton";
    static constexpr const char* kSelector = "onClickMainFunctionShopButton:";
    std::array<engine::Ref<engine::Node>, 4> effects;

    void bind(Binder& layout) {
        UIMainBuilding::bind(layout);
        layout.members("EFFShop{}", effects);
    }
};

// The foreground strip: the ten buildings, in the order the hit test asks them, and the node walkers stand on.
class UIMainScroll : public Screen<UIMainScroll> {
public:
    static constexpr const char* kLayout = "20130603/Files/Main/UIMainScroll.ccbi";
    static constexpr int kBuildings = 10;

    Member<UIMainBuildingArena> arena{this, "UIMainBuildingArena"};
    Member<UIMainBuildingCamp> camp{this, "UIMainBuildingCamp"};
    Member<UIMainBuildingChapter> chapter{this, "UIMainBuildingChapter"};
    Member<UIMainBuildingFaction> faction{this, "UIMainBuildingFaction"};
    Member<UIMainBuildingLegion> legion{this, "UIMainBuildingLegion"};
    Member<UIMainBuildingShip> ship{this, "UIMainBuildingShip"};
    Member<UIMainBuildingShop> shop{this, "UIMainBuildingShop"};
    Member<UIMainBuildingTavern> tavern{this, "UIMainBuildingTavern"};
    Member<UIMainBuildingTower> tower{this, "UIMainBuildingTower"};
    Member<UIMainBuildingTreasure> treasure{this, "UIMainBuildingTreasure"};
    Member<engine::Node> playerNode{this, "UIMainScrollPlayerNode"};

    // The building buttons in hit-test order; null where the file lacks one.
    std::array<CustomControlButton*, kBuildings> buttons() const;
    std::array<engine::Node*, kBuildings> buildings() const;
};

// The far background is a plain panel of the framework's; only its width matters here.
inline constexpr const char* kTownBackLayout = "20130603/Files/Main/UIMainBack.ccbi";

class UIMainScrollLayer : public engine::Layer, public engine::TouchHandler {
public:
    static constexpr int kGlideTag = 999;
    static constexpr int kTouchPriority = 3;
    static constexpr float kDrawMargin = 200;  // pixels beyond the screen still drawn

    static UIMainScrollLayer* create() { return engine::create<UIMainScrollLayer>(); }

    // Hangs the two picture layers on `parent` behind its controls, once, and opens at kOpeningX.
    void initUI(engine::Node* parent);
    // Hangs two loaded layers on `parent`, takes the ranges from their widths and opens at kOpeningX.
    void attach(UIMainScroll* foreground, engine::Node* background, engine::Node* parent);
    void scroll(float x);
    void slide(int distance, std::uint32_t elapsedMillis);
    // The building under a point of the world, raised as its event; false when the point hits none.
    bool clickBtn(engine::Vec2 world);
    // Brings the walking figures in line with the server's list of walking players.
    void addPlayersWalk();
    // The own figure's name follows the player's level at once, not at the next list of walking players.
    void renameOwnPlayer();

    UIMainScroll* foreground() const { return foreground_; }
    engine::Node* background() const { return background_; }
    const TownStrip& strip() const { return strip_; }

    void onEnter() override;
    void onExit() override;
    // Walkers off the screen are not drawn; they walk on unseen. The names of those on it are kept apart.
    void update(float dt) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void showSpan(float fromX, float toX);

    engine::Ref<UIMainScroll> foreground_;
    engine::Ref<engine::Node> background_;
    TownStrip strip_;
    TownWalkers walkers_;
    engine::Vec2 touchStart_;
    std::int64_t touchStartMillis_ = 0;
    float foregroundStartX_ = 0;
};

void registerTownScrollClasses(class CCBLoader& classes);
