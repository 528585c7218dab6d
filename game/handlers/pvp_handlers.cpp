// Handlers of the battles between players: entering one, the units that come into view and leave it, their walks,
// skills, buffs, deaths and revivals.
#include "engine/base/log.h"
#include "engine/base/object.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/pvp.h"

namespace Packets {
namespace {

using namespace Handlers;

// Puts the data model into the state of a fresh battle before it raises anything: the kill count
// is back at 0 and the drops noted for earlier monsters are gone. Listeners of the entered event
// can therefore read the scene type and the rank point straight away.
template <>
struct Handler<GCPVPInstanceInto> {
    static int ExecuteHandler(GCPVPInstanceInto* m) {
        data()->setIsPVP(true);
        data()->setPVPMyRankPoint(Vec2(static_cast<float>(m->x), static_cast<float>(m->y)));
        engine::Log::info("{}", m->fourthValue);
        data()->setKillMonsterNum(0);
        data()->setSceneType(SCENE_PVP);
        data()->clearMonsterDeathDropGoods();
        raise(Events::CE_PVP_INSTANCE_ENTERED);
        raise(Events::InstanceJoined{.instanceId = m->instanceId});
        // Kept in a named local because the statistics event takes its address; the string has to
        // live until raise returns.
        const std::string mission = missionName(m->instanceId);
        raise(Events::StatMissionBegin{.mission = {&mission}});
        return 0;
    }
};

// The units stay in the scene's list until the scene is left; the game scene adds them to the map from there.
template <>
struct Handler<GCPVPIntoView> {
    static int ExecuteHandler(GCPVPIntoView* m) {
        for (const auto& u : m->units) {
            Ref<PvpRankData> unit = PvpRankData::create();
            unit->setType(u.type);
            unit->setId(u.id);
            unit->setOwnerId(u.ownerId);
            unit->setOwnerType(u.ownerType);
            unit->setTeamId(u.teamId);
            unit->setPointX(u.x);
            unit->setPointY(u.y);
            unit->setName(u.name);
            // The length is taken from the same list that the loop below copies, so it equals the
            // size of the unit's members.
            unit->setLen(static_cast<int>(u.members.size()));
            for (const auto& w : u.members) {
                // The values are matched to the member's fields by position alone. A field added
                // or moved in that struct needs the same change here, since neighbouring numbers
                // would swap without an error.
                unit->members.push_back({w.followerId, w.characterId, w.grade, w.strength, w.stamina, w.intelligence,
                                         w.agility, w.maxHp, w.maxMp, w.nowHp, w.nowMp, w.moveSpeed, w.attackSpeed,
                                         w.starLevel, w.skillIds});
            }
            data()->sceneObjects.push_back(unit);
        }
        // Raised once for the whole message, after the last unit is in the list, and not once for
        // each unit.
        raise(Events::CE_PVP_INTO_VIEW);
        return 0;
    }
};

// Sends types and ids as parallel vectors, because a unit is named by both together. The data
// model's scene list is not touched here; listeners do the rest with the two vectors, which live
// only as long as this call.
template <>
struct Handler<GCPVPLeaveView> {
    static int ExecuteHandler(GCPVPLeaveView* m) {
        std::vector<int> types;
        std::vector<int> ids;
        for (const auto& unit : m->units) {
            types.push_back(unit.type);
            ids.push_back(unit.id);
        }
        raise(Events::PvpLeaveView{.types = &types, .ids = &ids});
        return 0;
    }
};

// Works in a fixed order: the death, the refreshed targets, the single drops, then the item list.
// The parts are independent of one another, so a message without a dead unit can still bring new
// target counts and drops.
template <>
struct Handler<GCPvpDeath> {
    static int ExecuteHandler(GCPvpDeath* m) {
        // The dead unit's id travels at byte 8.
        if (m->deadId > 0) {
            // An id of 0 or below means that no unit died, and the steps after this one still run.
            raise(Events::PvpDeath{.memberId = m->deadId});
        }
        raise(Events::PvpTargetRefresh{.timeLeft = m->target1, .normalLeft = m->target2, .bossLeft = m->target3});
        if (!m->drops.empty()) {
            // One object serves the whole loop: its goods and amount are overwritten before each
            // raise. With drops of goods 5 and then 7, a listener that kept the pointer from the
            // first event would later read 7, so the values have to be taken while the event is
            // handled.
            Ref<DropData> drop = DropData::create();
            for (const auto& goods : m->drops) {
                drop->setGoodId(goods.goodsId);
                drop->setGoodsAmount(goods.count);
                raise(Events::DropGoods{.drop = drop.get()});
            }
        }
        if (!m->items.empty()) {
            // Unlike the drops above, the items travel together in one event, with ids and flags
            // matched by index.
            Ref<DropData> drop = DropData::create();
            for (const auto& item : m->items) {
                drop->ids.push_back(item.value);
                drop->flags.push_back(item.flag);
            }
            raise(Events::DropGoods{.drop = drop.get()});
        }
        return 0;
    }
};

// Units that are not on the map are skipped.
template <>
struct Handler<GCPVPRevive> {
    static int ExecuteHandler(GCPVPRevive* m) {
        // With no hook set there is no world to act on, and the message is dropped.
        if (!worldHooks().reviveFollower) return 0;
        // The break leaves only the inner loop. If the hook returns false for the first of three
        // members, the other two are passed over and the next unit is tried.
        for (const auto& unit : m->units)
            for (const auto& member : unit.members)
                if (!worldHooks().reviveFollower(unit.id, unit.type, member.followerId, member.nowHp, member.nowMp))
                    break;
        return 0;
    }
};

// Builds the path from the server's mode, figure and current point. The point is set before
// refreshTagetPoint runs, and the event goes out last, with the path complete.
template <>
struct Handler<GCWalk> {
    static int ExecuteHandler(GCWalk* m) {
        NetPathStructure* path = NetPathStructure::create();
        path->setMode(m->mode);
        path->setFigureType(m->figureType);
        path->setFigureId(m->figureId);
        path->setCurrentPoint(Vec2(static_cast<float>(m->x), static_cast<float>(m->y)));
        path->refreshTagetPoint();
        raise(Events::PvpWalk{.path = path});
        return 0;
    }
};

// Turns each buff of the message into an object whose kinds and values are parallel lists, with
// the length taken from the same entries. The event gets the address of the local list, so that
// list is gone once the handler returns.
template <>
struct Handler<GCPvpAddBuff> {
    static int ExecuteHandler(GCPvpAddBuff* m) {
        RefList<PvpBuffInfo> buffs;
        for (const auto& b : m->buffs) {
            Ref<PvpBuffInfo> buff = PvpBuffInfo::create();
            buff->setId(b.id);
            buff->setLen(static_cast<int>(b.entries.size()));
            for (const auto& e : b.entries) {
                buff->kinds.push_back(e.flag);
                buff->values.push_back(e.value);
            }
            buffs.push_back(buff);
        }
        raise(Events::PvpAddBuff{.buffs = &buffs});
        return 0;
    }
};

// Copies the cast and its targets into an object of the client's own. Each target takes a copy of
// its values, so the object does not depend on the message, and is then moved into the list to
// spare a second copy.
template <>
struct Handler<GCPvpUseSkill> {
    static int ExecuteHandler(GCPvpUseSkill* m) {
        PvpUseSkillData* use = PvpUseSkillData::create();
        use->setFollowerId(m->followerId);
        use->setSkillId(m->skillId);
        use->setLen(static_cast<int>(m->targets.size()));
        for (const auto& t : m->targets) {
            PvpUseSkillData::Target target;
            target.kind = t.type;
            target.id = t.id;
            target.values.assign(t.values.begin(), t.values.end());
            use->targets.push_back(std::move(target));
        }
        raise(Events::PvpUseSkill{.use = use});
        return 0;
    }
};

}  // namespace

// Stands below the specialisations because C++ wants an explicit specialisation declared before
// the first use that would instantiate the template.
void registerPvpHandlers() {
    installHandlers<PvpMessages>();
}

}  // namespace Packets
