// What the world scene puts on the map and takes off it: the own team, other players, scene monsters and their
// waves, summons and the shared map's entries; how a touch on the map becomes a walk or a charge; and the notices
// that rise over the screen.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/core/events/event_system.h"
#include "game/data/model/monster_data.h"
#include "game/data/model/social_records.h"
#include "game/world/combat/fight_manager.h"

class PvpRankData;
class PvpUseSkillData;

namespace scenes {

// One queued notice.
struct MsgData {
    std::string text;
    engine::Color colour;
};

// A label of the notice board: where it is on its way up, and whether it shows.
struct NoticeLabel {
    std::string text;
    engine::Color colour;
    float y = 0;
    float age = -1;  // seconds since it began to rise; below 0 hidden
    float lift = 0;  // how far above its usual course it rises, to clear a box that was up when it began
};

class WorldPopulation : public engine::Object {
public:
    explicit WorldPopulation(int sceneId = 0);
    ~WorldPopulation() override;

    // The scene's events: revival 90, line-up 251, summons 273, notices 274, 275 and 459, triggers 357, the
    // transfer point 398 and the shared map's 494 to 496.
    void registerEvents();

    // In a battle scene every fighter casts its own skills, the own heroes too (their portraits cast once more on
    // a tap); elsewhere the own heroes wait for the player.
    void setBattle(bool battle) { battle_ = battle; }
    // The own team at the spawn cell (net cell): the line-up's heroes in their formation slots.
    world::MyPlayer* initScenePlayer(engine::Vec2 cell);
    void resurrection();
    void refreshMyRankData();
    void leaveFollower(int followerId);
    // The two heroes who join the own team in the first battle (the facing is only logged).
    void addNewFollowerForFirstInstance(int facing);
    void otherPlayerIntoScene(OtherPlayerData* data, bool unused = false);

    // Scene monsters wait until their revival rule lets them in.
    void initMonster();
    void updateAddMonster();
    void monsterTrigger(int triggerId, engine::Vec2 point);
    world::GeneralMonster* monsterIntoScene(MonsterData* data);
    void addMonsterCalledOut(int casterId, int casterType, const std::string& teamIds, int timeMs);
    world::GeneralMonster* monsterCalledOutIntoScene(MonsterData* data, int casterId, int casterType, int timeMs);
    void addPendingMonster(MonsterData* data) {
        if (data) pending_.emplace_back(data);
    }
    const RefList<MonsterData>& pendingMonsters() const { return pending_; }

    // The shared map: units the server announces come into view one each 0.1 s, in the order they came, so that a
    // crowd does not stall a frame; teams leave the view, walk and replay skills as the server says.
    void aiIntoView() { pvpPending_ = true; }
    bool pvpPending() const { return pvpPending_; }
    void updatePvpInto(float dt);
    void playerIntoView(PvpRankData& unit);
    world::GeneralMonster* monsterIntoView(PvpRankData& unit);
    void callMonsterIntoView(PvpRankData& unit);
    void aiLeaveView(const std::vector<int>& types, const std::vector<int>& ids);
    void leaveView(int type, int id);
    void walkAI(int kind, int type, int id, engine::Vec2 cell);
    void pvpUseSkill(const PvpUseSkillData* use);

    void transportOpen();
    void updateSCPoint(float dt);

    // A touch went down and came up at these points (layer pixels).
    void onTouchMap(engine::Vec2 down, engine::Vec2 up);
    void sendSlidingScreen(int dx, int dy);

    void showMessageForScreen(const std::string& text, engine::Color colour);
    void showPrompt(int unused, const std::string& text, int red, int green, int blue);
    void showMessagePower(const std::string& text, engine::Color colour);
    void addGongGao(const std::string& text);
    // One notice step each 1.2 s; the labels rise meanwhile.
    void updateMessage(float dt);
    void messagePowerLogic();
    const std::deque<MsgData>& screenNotices() const { return screen_; }
    const std::deque<MsgData>& powerNotices() const { return power_; }
    const std::vector<NoticeLabel>& screenLabels() const { return screenLabels_; }
    // The top of the notice or question box that is up (logical height), 0 when none is: a screen notice that
    // begins while one is up rises above it rather than across its title.
    void setBoxTop(std::function<float()> top) { boxTop_ = std::move(top); }
    const std::vector<NoticeLabel>& powerLabels() const { return powerLabels_; }

    // Every frame: spawns, the transfer point and the notices.
    void update(float dt);
    world::MyPlayer* player() const { return player_; }
    // The own team while it stands registered on the map; null before it is placed and after the fight is emptied.
    world::MyPlayer* ownTeam() const;
    bool isOwnTeam(int teamId) const;
    // The monster team (t_monster_team id) a scene monster stands for; 0 for a summon or any other team.
    static int monsterTeamOf(int teamId);
    // The effects of the own team's skills, once for each use.
    const std::vector<int>& skillEffectIds() const { return skillEffectIds_; }
    // The animations that the members of the monsters still waiting to enter will show as they cast, hit and give
    // statuses.
    std::vector<int> waitingSkillEffectIds() const;
    // The avatars of the members of the monsters still waiting to enter, and the effect rows of their skills.
    std::vector<int> waitingAvatarIds() const;
    std::vector<int> waitingEffectRows() const;

private:
    // Each member of the monsters still waiting to enter, with the skills it will fight with, the ordinary attack
    // among them.
    void forEachWaitingMember(
        const std::function<void(const FollowerData&, const std::vector<const world::SkillDef*>&)>& visit) const;
    // Lets into the scene each waiting monster that `ready` admits (it may place it first); the others wait on.
    void admitWaiting(const std::function<bool(MonsterData&)>& ready);
    struct Attach {
        int formationId = 1;
        bool looks = false;    // fill the record's looks from its set-up row
        bool regen = false;    // read the grade row's regeneration
        bool ownSide = false;  // the walking marker of the own side
        bool isOther = false;  // the hero casts by itself
        bool useRecordId = true;
        int moveSpeed = 0;      // with looks: the team's pace
        int monsterKind = 0;    // flags of monster fighters
        bool summoned = false;  // the summon mark over the head
    };
    world::Follower* attachFighter(world::BaseSprite& team, FollowerData* record, int count, engine::Vec2 anchorCell,
                                   int facing, const Attach& how);
    void attachLineUp(world::MyPlayer& team, engine::Vec2 cell, int facing, std::vector<int>* leftOver);
    // The own team filled from the player's record and set on the map at the cell; a team without heroes is not
    // put on the map, and in the camp it stands hidden.
    void placeOwnTeam(world::MyPlayer& team, PlayerData* record, engine::Vec2 cell);
    bool canEnter(MonsterData& data);
    static void showNotice(std::vector<NoticeLabel>& labels, std::deque<MsgData>& queue, float startY, float lift = 0);

    Events::EVENT_EXE onRevive(Events::EventInfo& info);
    Events::EVENT_EXE onLineUp(Events::EventInfo& info);
    Events::EVENT_EXE onResurrection(Events::EventInfo& info);
    Events::EVENT_EXE onCalledOut(Events::EventInfo& info);
    Events::EVENT_EXE onPrompt(Events::EventInfo& info);
    Events::EVENT_EXE onPower(Events::EventInfo& info);
    Events::EVENT_EXE onAnnouncement(Events::EventInfo& info);
    Events::EVENT_EXE onTrigger(Events::EventInfo& info);
    Events::EVENT_EXE onTransport(Events::EventInfo& info);
    Events::EVENT_EXE onPvpUseSkill(Events::EventInfo& info);
    Events::EVENT_EXE onIntoView(Events::EventInfo& info);
    Events::EVENT_EXE onFirstInstance(Events::EventInfo& info);
    Events::EVENT_EXE onScreenOpened(Events::EventInfo& info);
    Events::EVENT_EXE onLeaveView(Events::EventInfo& info);
    Events::EVENT_EXE onWalk(Events::EventInfo& info);
    // A fighter record of a unit's lists; looks from the set-up row for a hero, from the model row for a monster.
    static Ref<FollowerData> unitMember(const PvpRankData& unit, std::size_t i, bool monster);

    int sceneId_ = 0;
    bool battle_ = false;
    world::MyPlayer* player_ = nullptr;  // the fight manager owns it
    RefList<MonsterData> pending_;
    std::deque<MsgData> screen_, power_, announcements_;
    std::vector<NoticeLabel> screenLabels_, powerLabels_;
    float noticeClock_ = 1e9f;  // seconds since the last notice step: none yet, so the first is due
    std::function<float()> boxTop_;
    bool pvpPending_ = false;
    float pvpClock_ = 0;
    bool transferOpen_ = false;
    float transferClock_ = 0;
    std::vector<int> skillEffectIds_;  // effects of the own team's skills, once per use
};

}  // namespace scenes
