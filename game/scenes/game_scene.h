// The world scene: one game layer, found by its tag, that holds the shared map and the effect layer, runs the world
// each frame, keeps the link alive with the heartbeat and checks a restored connection. Its teardown empties the
// map, the effect layer and the fight registry, which outlive it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/input/keypad.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/layer.h"
#include "engine/text/label.h"
#include "game/core/events/event_system.h"
#include "game/scenes/world_population.h"
#include "game/scenes/world_steps.h"
#include "game/world/effects/skill_effects_view.h"
#include "game/world/figures/battle_view.h"

namespace world {
class EffectLayer;
class GameMap;
}  // namespace world

namespace scenes {

// Stretches a screen notice's band to its text: the ends (children tagged 1 and 3) stand on the text's edges and the
// middle (tag 2), a picture 22 wide, fills between them, so the band reaches 11 past the text on each side.
void fitNoticeBand(engine::Node& label);

class GameScene : public engine::Layer, public engine::KeypadHandler, public engine::TouchHandler {
public:
    // Screens, the spinner and the HUD find the layer as the running scene's child with this tag.
    static constexpr int kTag = 123456789;
    static constexpr int kScreenNoticeZ = 1000000;
    static constexpr int kPowerNoticeZ = 1000001;
    static constexpr float kStartDelay = 0.1f;  // seconds from init to the first heartbeat and frame

    // An engine scene holding the game layer of a scene id, entered at a net cell.
    static engine::Scene* scene(int sceneId, engine::Vec2 cell);
    // The game layer of the running scene, or null.
    static GameScene* running();
    // How the world goes back to the login; the application installs it.
    static std::function<engine::Scene*()>& loginScene();

    bool init(int sceneId, engine::Vec2 cell);
    ~GameScene() override;

    int sceneId() const { return sceneId_; }
    WorldPopulation* population() const { return population_.get(); }
    engine::Vec2 cell() const { return cell_; }
    void onEnter() override;
    void onExit() override;
    // The HUD for the scene, and what the scene's type asks for on entering: the screens queued before the change,
    // the cheat panel and the network-lost prompt (whose flag is cleared once raised), the arena and camp set-ups.
    void enterScene();
    void initUIMain();
    void initEventInterface();
    void loadSceneSuccess();
    void enterSceneAfter();

    // One frame of the world, in this order: combat text, the event bus's tick, the server clock, the per-second
    // jobs, the combat step and what it shows.
    void updateGame(float dt);
    void stepWorld(float dt);
    void updataUI(float dt);
    // The counts of whole seconds: the answer book's wait, the activity's and the lottery's clocks, the
    // connection check.
    void everySecond();
    Events::EVENT_EXE onEvent(Events::EventInfo& info);

    // One heartbeat an interval after each reply. One unanswered for longer than a connection check may be counts as
    // a lost link; the heartbeats start again once a new link is confirmed.
    void startHeartbeat();
    void sendHeartBeat();
    void sendIsConnection();
    void judgeGameTime(std::int64_t serverMilliseconds);
    int heartbeatInterval() const { return heartbeatSeconds_; }
    bool connectionCheckPending() const { return checkPending_; }
    bool heartbeatUnanswered() const { return heartbeatSentAt_.has_value(); }
    bool started() const { return started_; }

    void toLoginScene();
    void onKey(engine::Key key) override;
    // Touches on the shown map (priority 3, swallowed): the walk-end callback is dropped when one goes down, and
    // where it comes up walks or charges the own team. Figures take theirs first.
    static constexpr int kMapTouchPriority = 3;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    const std::array<engine::Ref<engine::Label>, 6>& screenNotices() const { return screenNotices_; }
    const std::array<engine::Ref<engine::Label>, 10>& powerNotices() const { return powerNotices_; }
    engine::Node* specialNotice() const { return specialNotice_.get(); }
    std::map<int, int>& skillEffectCounts() { return skillEffectCounts_; }

private:
    void registerEvent();
    void initTipLabel();
    void addSceneCache();
    void showNotices();
    // The own team, and the scene's monsters or the arena's opponent.
    void populate();

    int sceneId_ = 0;
    engine::Vec2 cell_;
    bool entered_ = false;
    bool started_ = false;
    float secondClock_ = 0;
    float threeSecondClock_ = 2.99f;  // so that the first refresh of hero icons comes after the first frame
    bool iconToggle_ = true;
    engine::Vec2 touchDown_;  // layer points
    int heartbeatSeconds_ = 5;
    std::optional<std::chrono::microseconds> heartbeatSentAt_;  // of the one awaiting its reply
    bool checkPending_ = false;
    world::EffectLayer* effectLayer_ = nullptr;  // a singleton
    world::GameMap* map_ = nullptr;              // a singleton
    world::SkillEffectsView skillEffects_;
    std::array<engine::Ref<engine::Label>, 6> screenNotices_;
    std::array<engine::Ref<engine::Label>, 10> powerNotices_;
    engine::Ref<engine::Node> specialNotice_;
    std::map<int, int> skillEffectCounts_;  // skill effect id -> figures that use it
    engine::Ref<WorldPopulation> population_;
    engine::Ref<world::BattleView> figures_;  // battle scenes: the fighters over the map
    WorldSteps worldSteps_;
};

// The back key's question: leave the game? OK ends it through the game's own end, or through the distribution
// SDK's on its platform, which asks nothing.
void askToQuit();

}  // namespace scenes
