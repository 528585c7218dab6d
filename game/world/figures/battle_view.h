// What a fight looks like: the map's ground blocks, a walking figure for every member, with its name and HP bar while
// it shows them, a monster team's name and health over its group, and the numbers that float up from hits and heals.
// It only reads the fight; the fight never knows it is drawn.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/input/touch_dispatcher.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/layer.h"
#include "engine/scene/nine_slice_sprite.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/world/combat/fight_manager.h"
#include "game/world/effects/skill_effects_view.h"

namespace world {

// Frames "<avatar>_5_<d>_<i>.png" of "images/ai/<avatar>_1.plist": d 0 up to 4 down; facings 5-7 mirror 3-1. A
// transfigured member shows the frames of the avatar it is turned into while that lasts.
class FigureView : public engine::Node {
public:
    // The HP bar of a battle; on the camp war's field figures stand two cells (32 px) apart, row by row, and a bar
    // as wide as a battle's would run into its neighbours' and make a stripe across the army.
    static constexpr float kBarWidth = 40;
    static constexpr float kCampBarWidth = 26;
    static constexpr int kShakeTag = 999;
    // With `bars` the HP bar stands in that node, over every figure, and with `rings` the ring under the feet in
    // that one, under every figure, instead of both in the figure: on a crowded field the bars of all figures then
    // go in one draw and the rings in another, where between figures of other pictures each would take its own.
    // Both share the figure's parent space. With `sheets` the avatars' sheets it brings in are that owner's, and go
    // when it goes.
    bool init(int avatar, float barWidth = kBarWidth, engine::Node* bars = nullptr, engine::Node* rings = nullptr,
              engine::OwnSheets* sheets = nullptr);
    // Off the field, with the bar and the ring it keeps elsewhere.
    void leave();
    // Places, faces and animates the figure after its member; a dead one lies faded. A member flung by a knock-back
    // or a scatter flies in an arc over its line, and a charging one runs.
    void follow(const BaseSprite& member, int facing, float dt, const SpecialEffectsManager* motions = nullptr);
    // The talk bubble while the member speaks, laid out beside the head on the side away from where it faces, and
    // kept on the screen.
    engine::Node* bubble() const { return bubble_; }
    // Seconds the bubble still shows: of bubbles shown together, the one that began first has the fewest.
    float talkLeft() const { return talkLeft_; }
    engine::Sprite* body() const { return body_; }
    // The ring under the feet, null before the first follow.
    engine::Sprite* ring() const { return ring_; }
    // Pixels from the feet up to the HP bar, over the head.
    float headTop() const { return headTop_; }
    // Pixels from the feet up to the top of what stands over the head: the bar, the name while the member shows its
    // top, a summon's mark.
    float crown() const { return crown_; }
    engine::Sprite* summonMarker() const { return summon_; }
    // The ghost images a charge leaves behind it, fading where they were dropped; kept for reuse.
    const std::vector<engine::Ref<engine::Sprite>>& ghosts() const { return ghosts_; }
    engine::Node* hpBar() const { return hpFill_; }
    engine::Label* nameLabel() const { return name_; }
    // The animation of a status kind playing on the figure, or null.
    engine::Node* statusAnimation(int kind) const;
    // The opening a treasure box's figure plays, while it plays.
    engine::Ref<engine::Node> openBox;

private:
    // A hit shakes the body sideways, 5 px each way, for 0.12 s.
    void shake();
    // The member's name over its bar, while its top shows.
    void showName(const BaseSprite& member, bool shown, float barY);
    void showBubble(const BaseSprite& member, int facing, float headTop);
    void keepBubbleOnScreen(float headTop);
    // The animations of the statuses the member carries play on the figure, each once from its start; one that
    // its row keeps stays until the status ends.
    void showStatuses(const BaseSprite& member);
    // A charge drops a ghost of the body five times over its length.
    void leaveTrail(float chargeSeconds, float dt);

    // Adds an avatar's sheet, for the owner when there is one.
    void addSheet(int avatar);

    engine::OwnSheets* sheets_ = nullptr;
    int avatar_ = 0;
    int look_ = 0;  // the avatar whose frames show: the figure's own, or one it is transfigured into
    float barWidth_ = kBarWidth;
    float headTop_ = 72;
    float crown_ = 72;
    bool fallen_ = false;
    float clock_ = 0;
    int shownFrame_ = -1;
    int hitsSeen_ = -1;  // the member's hits when last followed; -1 before the first time
    engine::Sprite* body_ = nullptr;
    engine::Sprite* ring_ = nullptr;
    engine::Sprite* summon_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Node* hpBack_ = nullptr;
    engine::Node* hpFill_ = nullptr;
    engine::Node* bars_ = nullptr;   // where the bar stands when not in the figure
    engine::Node* rings_ = nullptr;  // where the ring stands when not in the figure
    engine::NineSliceSprite* bubble_ = nullptr;
    engine::Label* bubbleText_ = nullptr;
    std::string bubbleShown_;
    bool bubbleLeft_ = false;  // the side the bubble opens on when the screen leaves it room
    float talkLeft_ = 0;
    int ringSide_ = -1;  // 1 own side, 0 the other; -1 none yet
    int summonSide_ = -1;
    struct StatusShown {
        int animationId = 0;
        engine::Ref<engine::Node> node;  // pooled: it may have gone back to its pool when it ended
    };
    // A node still ours: not handed back to its pool and out to another figure.
    bool ours(const StatusShown& shown) const { return shown.node && shown.node->parent() == this; }
    std::map<int, StatusShown> statuses_;  // by status kind
    std::vector<engine::Ref<engine::Sprite>> ghosts_;
    float trailClock_ = 0;
};

// The name and HP bar of a monster team, over its group: the team's own, while its members hide theirs. The bar shows
// the share of the team's health left.
class TeamTopView : public engine::Node {
public:
    static constexpr float kBarWidth = 60;
    static constexpr float kBarHeight = 6;
    bool init(const std::string& name, bool ownSide);
    // The foot of the bar at `at`, filled to `share`.
    void place(engine::Vec2 at, float share);
    // The bar and the name, in the view's space.
    engine::Rect box() const;
    engine::Node* hpBar() const { return fill_; }
    engine::Label* nameLabel() const { return name_; }

private:
    engine::Node* fill_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Sprite* nameBack_ = nullptr;
};

class BattleView : public engine::Layer, public engine::TouchHandler {
public:
    // Figures take a tap before the map does (priority 2, swallowed): the fight answers it.
    static constexpr int kFigureTouchPriority = 2;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    // The map's pictures are named by its id ("tmap/<id>/layer_<row>_<column>.jpg"); the size is in cells.
    // Members of side s take the avatars of list s, by formation slot.
    bool init(FightManager* fight, int mapId, engine::Size mapCells, std::array<std::vector<int>, 2> avatars);
    // Only the figures and their numbers, over a map that draws its own ground and moves its own camera. A figure
    // shows its own avatar, else the one of its side's list for its slot.
    bool initFigures(FightManager* fight, engine::Size mapCells, std::array<std::vector<int>, 2> avatars = {});
    // Follows the fight after a step: figures, combat text, and the camera on the middle of the living. A member that
    // has left the fight takes its figure with it.
    void refresh(float dt);
    // Brings in, while the scene loads, the sheets of every look the fight will show: those of the members in it
    // now, of the avatars given (members still to come), and of the summons and transfigurations that the effect
    // rows of their skills, and the rows given, bring about. A figure then decodes no picture in a fight's frame.
    void bringInLooks(const std::vector<int>& avatars, const std::vector<int>& effectRows);
    // Facing of a vector, 0 up clockwise to 7 up-left.
    static int facingOf(engine::Vec2 vector);
    // The figure of a member once the view has followed it, until it leaves the fight; else null.
    FigureView* figure(int memberId) const;
    // The top of a monster team while it shows, else null.
    TeamTopView* teamTop(int teamId) const;

private:
    void placeGround();
    // The avatar a member's figure shows.
    int avatarOf(const Follower& member) const;
    // The numbers of hits and heals, and the pictures of statuses as they begin.
    void showNumbers(BaseSprite& member);
    // Each monster team that shows its top and whose members hide theirs has it over the heads of its group, but
    // not on the camp war's field, where every soldier is a team of one.
    void showTeamTops();
    void keepBubblesApart();
    void playOpenBox(BaseSprite& member, FigureView& view);

    FightManager* fight_ = nullptr;
    int mapId_ = 0;
    engine::Size mapCells_;
    std::array<std::vector<int>, 2> avatars_;
    struct Figure {
        engine::Ref<FigureView> view;
        unsigned seen = 0;  // the last refresh that found its member in the fight
    };
    std::map<int, Figure> figures_;
    struct TeamTop {
        engine::Ref<TeamTopView> view;
        const BaseSprite* team = nullptr;
        std::map<int, int> totals;  // member id -> total HP when last seen: the fallen count with no HP left
        unsigned seen = 0;
    };
    // By team id.
    std::map<int, TeamTop> teamTops_;
    unsigned pass_ = 0;
    engine::Node* bars_ = nullptr;   // the HP bars of the camp war's crowd, over all its figures
    engine::Node* rings_ = nullptr;  // and the rings under their feet, under all of them
    engine::Node* texts_ = nullptr;  // the pieces of the combat text, over every figure
    SkillEffectsView effects_;  // projectiles and the cast and hit animations
    bool camera_ = true;        // the view follows the fight itself
    // The avatars' sheets the figures brought in: they give back their places in the shared atlas with the fight.
    engine::OwnSheets sheets_;
};

}  // namespace world
