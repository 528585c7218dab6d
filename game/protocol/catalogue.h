// Every message class of the protocol, in the lists from which the registry and the handler table are filled.
#pragma once

#include "game/protocol/activity.h"
#include "game/protocol/arena.h"
#include "game/protocol/bag.h"
#include "game/protocol/chapter.h"
#include "game/protocol/equipment.h"
#include "game/protocol/expedition.h"
#include "game/protocol/faction.h"
#include "game/protocol/growth.h"
#include "game/protocol/hang.h"
#include "game/protocol/hero.h"
#include "game/protocol/instance.h"
#include "game/protocol/legion.h"
#include "game/protocol/legion_board.h"
#include "game/protocol/lineup.h"
#include "game/protocol/login.h"
#include "game/protocol/lottery.h"
#include "game/protocol/mail.h"
#include "game/protocol/message_list.h"
#include "game/protocol/player.h"
#include "game/protocol/pvp.h"
#include "game/protocol/ranking.h"
#include "game/protocol/recharge.h"
#include "game/protocol/reward_task.h"
#include "game/protocol/scene.h"
#include "game/protocol/shop.h"
#include "game/protocol/signin.h"
#include "game/protocol/system.h"
#include "game/protocol/task.h"
#include "game/protocol/team.h"
#include "game/protocol/tower.h"
#include "game/protocol/treasure.h"
#include "game/protocol/tutorial.h"

namespace Packets {

// Every message that has a factory, in four groups. The client never receives the friend messages or the five
// treasure requests.
using AccountMessages =
    Join<LoginMessages, SystemMessages, TutorialMessages, PlayerMessages, RechargeMessages, ShopMessages>;
using HeroGroupMessages = Join<EquipmentMessages, HeroMessages, LineupMessages, GrowthMessages, LotteryMessages>;
using BattleGroupMessages = Join<SceneMessages, ChapterMessages, InstanceMessages, TowerMessages, PvpMessages,
                                 ArenaMessages, RankingMessages, TeamMessages, HangMessages>;
using CommunityMessages =
    Join<LegionMessages, LegionBoardMessages, FactionMessages, TaskMessages, MailMessages, BagMessages,
         TreasureMessages, ExpeditionMessages, RewardTaskMessages, ActivityMessages, SignInMessages>;
using RegisteredMessages = Join<AccountMessages, HeroGroupMessages, BattleGroupMessages, CommunityMessages>;

// Registers a factory of every message of a list. Each group's instance is compiled in a source of its own
// (catalogue_<group>.cpp): the factories carry every message's reading and writing code, too much for one
// compilation under the sanitizers.
template <class Messages>
void registerMessages(PacketFactoryManager& manager) {
    Messages::forEach([&]<class M>() { manager.Register<M>(); });
}
extern template void registerMessages<AccountMessages>(PacketFactoryManager&);
extern template void registerMessages<HeroGroupMessages>(PacketFactoryManager&);
extern template void registerMessages<BattleGroupMessages>(PacketFactoryManager&);
extern template void registerMessages<CommunityMessages>(PacketFactoryManager&);

using UnregisteredMessages = Join<FriendMessages, TreasureRequestsWithoutFactory>;

using AllMessages = Join<RegisteredMessages, UnregisteredMessages>;

}  // namespace Packets
