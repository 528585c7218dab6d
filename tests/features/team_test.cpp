/*
 * Opens the team list through the events that follow server data, then replaces that data while
 * the list stays open. Row widgets are read back from the tables after each event to check that
 * nothing from the previous content remains. The requests that the controller sends are captured
 * alongside.
 */
#include <gtest/gtest.h>

#include "engine/host/host_bridge.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/features/team/team_feature.h"
#include "game/features/team/team_logic.h"
#include "game/protocol/team.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

class TeamTest : public TextFillingControllerTest<UITeamLogic, registerTeamFeature> {
public:
    static TeamData* team() { return DataManager::getInstance()->getTeamData(); }
    // Builds a room with one member per name. Role ids come from the room id and the position, so
    // room 1 gets 10, 11 and so on; they stay distinct between rooms while each has at most ten
    // members.
    static Ref<TeamRoomData> room(int id, std::vector<std::string> names) {
        Ref<TeamRoomData> r(TeamRoomData::create());
        r->setRoomId(id);
        r->setInstanceId(710001);
        r->setCountDown(120);
        for (const std::string& name : names) {
            Ref<TeamPlayerData> member(TeamPlayerData::create());
            member->roleId = id * 10 + static_cast<int>(r->players.size());
            member->name = name;
            member->values[0] = 12;
            member->values[1] = 100005;
            r->players.push_back(member);
        }
        // Set after the loop so that the stored amount matches the member list, including 0 for a
        // room without names.
        r->setPlayerAmount(static_cast<int>(r->players.size()));
        return r;
    }
    template <class Row>
    static Row* shownRow(CustomTableView* table, unsigned index) {
        return table ? rowOf<Row>(table->cellAtIndex(index)) : nullptr;
    }

    SentFrames sent;
};

// Rows are recycled by the tables, so a fill sets everything a row shows, whatever the row showed before.
TEST_F(TeamTest, RecycledRowsShowTheirOwnTypeAndRoom) {
    team()->groupIds = {800011, 800021, 800031};
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TEAM_INSTANCE_LIST_RECEIVED);
    UITeam* list = logic->list();
    ASSERT_NE(list, nullptr);
    UITeamButton* second = shownRow<UITeamButton>(list->types, 1);
    ASSERT_NE(second, nullptr);
    logic->onClickButtonCallBack_UITeamButtonBtn(second->button, engine::ControlEvent::TouchUpInside);
    EXPECT_EQ(logic->selectedTypeIndex(), 1);
    EXPECT_FALSE(second->button->isEnabled()) << "a disabled button marks the chosen type";

    // The type list comes again while the list is open: the first type is chosen anew, on reused rows.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TEAM_INSTANCE_LIST_RECEIVED);
    EXPECT_EQ(logic->selectedTypeIndex(), 0);
    for (unsigned i = 0; i < 3; ++i) {
        UITeamButton* row = shownRow<UITeamButton>(list->types, i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->button->isEnabled(), i != 0) << "type " << i;
    }
    // Choosing the first type anew also requests its rooms again, so the latest request names the
    // first group and not the second.
    EXPECT_EQ(sent.of<Packets::CGTeamList>().back().groupId, 800011);

    // A room of Maren's, then at its place a room that has lost every member.
    team()->rooms = {room(1, {"Maren#001"})};
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TEAM_LIST_RECEIVED);
    UITeamScroll* first = shownRow<UITeamScroll>(list->rooms, 0);
    ASSERT_NE(first, nullptr);
    // The part of the name from "#" onwards is not shown.
    EXPECT_EQ(first->playerName->string(), "Maren's room");
    team()->rooms = {room(2, {})};
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TEAM_LIST_RECEIVED);
    UITeamScroll* empty = shownRow<UITeamScroll>(list->rooms, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->playerName->string(), "") << "no member, no owner's name";
    // An icon slot may be null, which counts as not shown.
    for (UIPlayerActionClick* icon : empty->icons) EXPECT_FALSE(icon && icon->isVisible());
}

}  // namespace
