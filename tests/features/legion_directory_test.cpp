/*
 * Drives the legion controller through raised events and direct calls to its button callbacks,
 * then reads the widgets it filled and the packets it sent. Each test puts its records into the
 * shared DataManager first, because the events announce an answer while the legions themselves are
 * read from the model. Dialogs are fetched from the controller again after most steps, since a
 * confirm, a close or a server answer can take them away and leave a null pointer. Sent packets
 * pile up within a test, so later checks count them or take the last one.
 */
#include <gtest/gtest.h>

#include "game/protocol/legion.h"
#include "tests/features/legion_fixture.h"

namespace {

class LegionDirectoryTest : public LegionTest {
public:
    // The answer's number is the join wait, and 0 lets a request go out at once. The legions shown
    // come from model()->legions, so fill that before calling.
    void showDirectory(int joinWait = 0) { Events::raise(Events::LegionSearchReceived{.listValue = joinWait}); }
    UILegionList* list() const { return logic->directory(); }
    // Searches the cells the table is using now, unlike row(), which asks the data source for a
    // cell. The selection mark is therefore read from the row on display, and an index with no
    // cell in use gives nullptr.
    UILegionListScrollView* shownRow(unsigned index) const {
        for (const auto& cell : list()->list->usedCells()) {
            if (cell->index() == index) return rowOf<UILegionListScrollView>(cell);
        }
        return nullptr;
    }
};

TEST_F(LegionDirectoryTest, TheFirstLegionIsChosenAndTheDetailFollowsTheChosenRowAndItsApplication) {
    model()->legions = {entry(11, "Moorwardens", "We hold the moor road."), entry(12, "Iron Thistle")};
    showDirectory();
    ASSERT_NE(list(), nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(list()->unbound().empty()) << list()->unbound().front();
    EXPECT_EQ(logic->selectedLegionIndex(), 0);
    EXPECT_TRUE(list()->node->isVisible());
    EXPECT_EQ(list()->name->string(), "Moorwardens");
    EXPECT_EQ(list()->desc->string(), "We hold the moor road.");
    // The join button carries the chosen legion's id as its tag, not its row index.
    EXPECT_EQ(list()->joinBtn->tag(), 11);
    EXPECT_TRUE(list()->joinBtn->isEnabled());
    ASSERT_NE(shownRow(0), nullptr);
    EXPECT_TRUE(shownRow(0)->selected->isVisible());
    EXPECT_EQ(shownRow(0)->memberNum->string(), "3/30");
    // entry() sets no ranking, so the record still has 0 here, while the 3/30 above comes from its
    // number and maximum.
    EXPECT_EQ(shownRow(0)->donateRanking->string(), "Unranked") << "a ranking of 0";

    // The row is known from the button passed in, so it must be that row's own button.
    logic->onClickButtonCallBack_UILegionListScrollViewCheckBtn(shownRow(1)->checkBtn, {});
    EXPECT_EQ(logic->selectedLegionIndex(), 1);
    EXPECT_FALSE(shownRow(0)->selected->isVisible());
    EXPECT_EQ(list()->desc->string(), "(none)") << "an empty message";
    // No button is passed, so the legion must come from the choice the controller holds: row 1,
    // whose id is 12.
    logic->onClickButtonCallBack_UILegionListJoinBtn(nullptr, {});
    const auto applied = sent.of<Packets::CGApplyLegion>();
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].legionId, 12);
    ASSERT_FALSE(prompts->texts.empty());
    EXPECT_EQ(prompts->texts.back(), "Your request to join has gone to the legion.");

    // The server's yes marks the legion by name; its row keeps its place and only its join is off.
    model()->legions[1]->setIsApply(true);
    // The event carries no legion. The mark has to be in the model before it is raised, because
    // the refresh reads it there.
    Events::raise(Events::CE_LEGION_APPLY_RESULT);
    EXPECT_FALSE(list()->joinBtn->isEnabled());
    EXPECT_EQ(shownRow(1)->name->string(), "Iron Thistle");
    // The applied mark belongs to one legion, so choosing the other row turns the join on again.
    logic->onClickButtonCallBack_UILegionListScrollViewCheckBtn(shownRow(0)->checkBtn, {});
    EXPECT_TRUE(list()->joinBtn->isEnabled());

    // A new answer with no legions hides the detail and the join.
    model()->legions.clear();
    showDirectory();
    EXPECT_FALSE(list()->node->isVisible());
    EXPECT_FALSE(list()->joinBtn->isEnabled());
    EXPECT_EQ(list()->desc->string(), "");
}

TEST_F(LegionDirectoryTest, AJoinWaitSendsNothingAndNamesAreCutPastEighteenBytesToTwentyFour) {
    model()->legions = {entry(11, "Moorwardens")};
    showDirectory(5400);
    EXPECT_EQ(logic->joinWait(), 5400);
    logic->onClickButtonCallBack_UILegionListJoinBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGApplyLegion>().empty());
    EXPECT_EQ(prompts->texts.size(), 1u) << "the wait is told instead";

    logic->showUILegionCreate();
    ASSERT_NE(logic->createDialog(), nullptr);
    EXPECT_EQ(list()->nameBox->maxLength(), UILegionList::kSearchLength);
    EXPECT_EQ(logic->createDialog()->nameBox->maxLength(), UILegionCreate::kNameLength);
    struct Case {
        std::string typed;
        std::string kept;
    };
    const std::string twenty(20, 'n');
    const std::string wide = "\xe9\x9b\xb7";  // three bytes, one character
    // The limit is 24 bytes, and a character is kept whole or dropped. 23 + 3 bytes would split
    // the wide character, so 23 stay; 21 + 3 fill the 24 exactly, so the character stays and the
    // two letters after it go.
    for (const Case& c : {Case{twenty, twenty}, Case{std::string(30, 'n'), std::string(24, 'n')},
                          Case{"Heathward", "Heathward"}, Case{std::string(23, 'n') + wide, std::string(23, 'n')},
                          Case{std::string(21, 'n') + wide + "nn", std::string(21, 'n') + wide}}) {
        // Both name boxes must follow the same rule. The casts give the two pointers one type,
        // which the braced list needs.
        for (engine::EditBox* box : {static_cast<engine::EditBox*>(list()->nameBox.get()),
                                     static_cast<engine::EditBox*>(logic->createDialog()->nameBox.get())}) {
            // Takes the box's own limit off, so the cut seen below is the one made when editing
            // returns. The real limits are checked before this loop because it overwrites them.
            box->setMaxLength(0);
            box->setText(c.typed);
            box->delegate()->editBoxReturn(*box);
            EXPECT_EQ(box->text(), c.kept) << c.typed.size();
        }
    }
}

TEST_F(LegionDirectoryTest, CreatingNeedsTheGradeAndANameAndStartsOnTheFirstFlag) {
    // The grade needed is set here so the cases can stand on either side of it: 19 is refused and
    // 20 itself is enough.
    DataManager::getInstance()->setLegionCreateGrade(20);
    DataManager::getInstance()->setLeginGoldAmount(500);
    PlayerData* me = DataManager::getInstance()->getPlayerData(false);
    showDirectory();
    struct Case {
        int grade;
        bool enabled;
    };
    for (const Case& c : {Case{19, false}, Case{20, true}}) {
        // The grade is set before the dialog is shown, and the dialog is shown anew for each case,
        // so the button reflects the new grade.
        me->setGrade(static_cast<std::int16_t>(c.grade));
        logic->showUILegionCreate();
        EXPECT_EQ(logic->createDialog()->confirmBtn->isEnabled(), c.enabled) << c.grade;
    }
    EXPECT_EQ(logic->newLegionFlagId(), UILegionLogic::kFirstFlag);

    logic->onClickButtonCallBack_UILegionCreateConfirmBtn(nullptr, {});
    EXPECT_TRUE(sent.of<Packets::CGCreateLegion>().empty()) << "an empty name sends nothing";
    // The text is set without an editing return, so confirming has to read the box itself.
    logic->createDialog()->nameBox->setText("Heathward");
    logic->onClickButtonCallBack_UILegionCreateConfirmBtn(nullptr, {});
    const auto created = sent.of<Packets::CGCreateLegion>();
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0].name, "Heathward");
    EXPECT_EQ(created[0].flagId, UILegionLogic::kFirstFlag);
    EXPECT_EQ(logic->createDialog(), nullptr) << "closed as soon as it is sent";

    const std::string name = "Heathward";
    // The name is passed by address, so the string must outlive the raise. The answer closes the
    // directory and asks for the player's new legion.
    Events::raise(Events::LegionCreated{.name = &name});
    EXPECT_EQ(logic->directory(), nullptr);
    EXPECT_EQ(sent.of<Packets::CGMyLegion>().size(), 1u);

    // Joined by an application instead, the own legion's answer closes a directory left open.
    showDirectory();
    legionOf(UILegionLogic::kPostMember, 1);
    open();
    EXPECT_EQ(logic->directory(), nullptr);
    EXPECT_NE(logic->frame(), nullptr);
}

TEST_F(LegionDirectoryTest, TheFlagChooserShowsTwentyFlagsAndServesTheCreateAndNoticeDialogs) {
    logic->showUILegionCreate();
    logic->onClickButtonCallBack_UILegionCreateChangeFlagBtn(nullptr, {});
    UILegionChooseFlag* chooser = logic->flagChooser();
    ASSERT_NE(chooser, nullptr);
    // Seven flags fit in a row, so twenty need three rows, the last with six. Flags start at 301,
    // so row 2 starts at 301 + 14 = 315 and its last is 320.
    ASSERT_EQ(chooser->table->dataSource()->numberOfCellsInTableView(*chooser->table), 3u);
    EXPECT_EQ(logic->cellSizeForTable(chooser->table).height, chooser->table->viewSize().height / 3);
    auto* third = row<UILegionChooseFlagScrollView>(chooser->table, 2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->icons[0]->iconId(), 315);
    EXPECT_EQ(third->icons[5]->iconId(), 320);
    EXPECT_FALSE(third->icons[6]->isVisible()) << "the twenty-first place";
    auto* second = row<UILegionChooseFlagScrollView>(chooser->table, 1);
    // A tap changes the chooser's own choice, here 301 + 7 + 2 = 310. The new legion's flag takes
    // it when the choice is confirmed.
    logic->callBackChooseFlag(second->icons[2]);
    EXPECT_EQ(logic->chooserSelectedFlagId(), 310);
    logic->onClickButtonCallBack_UILegionChooseFlagConfirmBtn(nullptr, {});
    EXPECT_EQ(logic->newLegionFlagId(), 310);
    EXPECT_EQ(logic->flagChooser(), nullptr);
    EXPECT_EQ(logic->chooserFlagId(), 0) << "a closed chooser holds no choice";

    // From the notice dialog the chooser opens on the legion's flag; confirming without a tap keeps it.
    legionOf(UILegionLogic::kPostPresident, 0);
    model()->setManifesto("Old notice");
    // The dialog is opened after legionOf() and the notice are in place, as legionOf() cleans the
    // model and sets flag 305.
    logic->showUILegionModify();
    ASSERT_NE(logic->modifyDialog(), nullptr);
    EXPECT_EQ(logic->modifyDialog()->notice->string(), "Old notice");
    logic->onClickButtonCallBack_UILegionModifyChangeIconBtn(nullptr, {});
    ASSERT_NE(logic->flagChooser(), nullptr);
    EXPECT_EQ(logic->chooserFlagId(), 305);
    auto* first = row<UILegionChooseFlagScrollView>(logic->flagChooser()->table, 0);
    EXPECT_TRUE(first->icons[4]->selected->isVisible()) << "flag 305";
    EXPECT_FALSE(first->icons[0]->selected->isVisible());
    // The same confirm callback served the create dialog above; opened from the notice dialog, it
    // hands the flag to modifyFlagId().
    logic->onClickButtonCallBack_UILegionChooseFlagConfirmBtn(nullptr, {});
    EXPECT_EQ(logic->modifyFlagId(), 305);
    logic->onClickButtonCallBack_UILegionModifyChangeIconBtn(nullptr, {});
    logic->callBackChooseFlag(row<UILegionChooseFlagScrollView>(logic->flagChooser()->table, 2)->icons[1]);
    logic->onClickButtonCallBack_UILegionChooseFlagConfirmBtn(nullptr, {});
    EXPECT_EQ(logic->modifyFlagId(), 316);
}

TEST_F(LegionDirectoryTest, TheNoticeIsSentFromItsLabelCutToItsBytesAndAnAcceptedChangeFetchesTheLegion) {
    legionOf(UILegionLogic::kPostPresident, 0);
    model()->setManifesto("Old notice");
    logic->showUILegionModify();
    UILegionModify* dialog = logic->modifyDialog();
    ASSERT_NE(dialog, nullptr);
    // Starting to edit is what copies the label into the box, so the delegate is called as the box
    // would call it.
    dialog->noticeBox->delegate()->editBoxEditingDidBegin(*dialog->noticeBox);
    EXPECT_EQ(dialog->noticeBox->text(), "Old notice") << "the box starts from the label";
    EXPECT_EQ(dialog->noticeBox->maxLength(), UILegionModify::kNoticeLength);
    dialog->noticeBox->setMaxLength(0);
    dialog->noticeBox->setText(std::string(160, 'z').c_str());
    dialog->noticeBox->delegate()->editBoxReturn(*dialog->noticeBox);
    EXPECT_EQ(dialog->notice->string(), std::string(UILegionLogic::kNoticeBytes, 'z'));
    EXPECT_EQ(dialog->noticeBox->text(), "") << "the label holds the text, not the box";

    // The box is empty by now, so the notice sent can only come from the label. The flag goes
    // along unchanged as 305.
    logic->onClickButtonCallBack_UILegionModifyConfirmBtn(nullptr, {});
    const auto modified = sent.of<Packets::CGModifyLegion>();
    ASSERT_EQ(modified.size(), 1u);
    EXPECT_EQ(modified[0].manifesto, std::string(UILegionLogic::kNoticeBytes, 'z'));
    EXPECT_EQ(modified[0].flagId, 305);
    EXPECT_NE(logic->modifyDialog(), nullptr) << "it waits for the answer";
    EXPECT_TRUE(sent.of<Packets::CGMyLegion>().empty());
    // The accepted change, not the tap on confirm, closes the dialog and sends the one request for
    // the legion.
    Events::raise(Events::CE_LEGION_MODIFY_RESULT);
    EXPECT_EQ(logic->modifyDialog(), nullptr);
    EXPECT_EQ(sent.of<Packets::CGMyLegion>().size(), 1u);

    // Typing still in the box when Save is tapped is what is sent; closed without an accepted change, nothing is
    // asked for.
    logic->showUILegionModify();
    logic->modifyDialog()->noticeBox->setText("Fresh");
    logic->onClickButtonCallBack_UILegionModifyConfirmBtn(nullptr, {});
    // The first change is still among the sent packets, so the last one is read.
    EXPECT_EQ(sent.of<Packets::CGModifyLegion>().back().manifesto, "Fresh");
    logic->onClickButtonCallBack_UILegionModifyCloseBtn(nullptr, {});
    EXPECT_EQ(sent.of<Packets::CGMyLegion>().size(), 1u);
}

}  // namespace
