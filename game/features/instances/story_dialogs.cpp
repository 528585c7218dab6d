#include "engine/base/scheduler.h"
#include "game/core/diagnostics/assert.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/ui/screen/ccb_loader.h"

namespace {

constexpr std::string_view kDialogTimer = "updateDialog";
constexpr int kFirstInstance = 500001;       // has its own tutorial card and prologue
constexpr int kDevilStoryInstance = 500000;  // its dialog's end closes the devil storyline's opening

enum DialogMode { MODE_SHOW = 0, MODE_SKIP = 1, MODE_BATTLE_END = 2, MODE_PROLOGUE = 3 };

void raise(Events::CallbackEventID id, int i0) {
    Events::EVENTPARAM param;
    param.i0 = i0;
    Events::EventInterface::ExecuteCallbackEvent(id, &param);
}

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onDialog(Events::EventInfo& info) {
    if (!info.param) {
        MY_ASSERT("pParam", "onEvent: event %d without parameters", info.id);
        return Events::EVENT_EXE_DONE;
    }
    const int instanceId = info.param->i0;
    const int type = info.param->i4;
    switch (info.param->i8) {
        case MODE_SKIP: autoSkipBtn(); break;
        // The tutorial card of the first instance is not part of this game; its battle ends as any other.
        case MODE_BATTLE_END: autoSkipBtnWithBattleEnd(); break;
        case MODE_PROLOGUE:
            if (instanceId == kFirstInstance) break;
            [[fallthrough]];
        default: showUIInstanceDialog(instanceId, type); break;
    }
    return Events::EVENT_EXE_DONE;
}

void UIInstanceLogic::autoSkipBtn() {
    DataManager::getInstance()->setCurrentInstanceDialog(false);
    dialog_.line = 0;
}

void UIInstanceLogic::autoSkipBtnWithBattleEnd() {
    autoSkipBtn();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_CHAPTER_END_SEND);
}

void UIInstanceLogic::showUIInstanceDialog(int instanceId, int type) {
    engine::Scheduler::instance().unschedule(this, kDialogTimer);
    dialog_.instanceId = instanceId;
    dialog_.type = type;
    dialog_.line = 0;
    DBManager* database = DBManager::getInstance();
    dialog_.lines = database ? database->queryInstanceDialog(instanceId, type) : std::vector<T_INSTANCE_DIALOG>{};
    // A dialog without lines ends at once, with the end it would have had.
    if (dialog_.lines.empty() || dialog_.lines.front().id < 1) {
        hideUIInstanceDialog(true);
        if (type == kDialogBattleEnd) Events::EventInterface::ExecuteCallbackEvent(Events::CE_CHAPTER_END_SEND);
        return;
    }
    if (!dialog_.screen) {
        dialog_.screen = openScreen<UIInstanceDialog>(UIInstanceDialog::kLayout);
        if (!dialog_.screen) return;
        dialog_.screen->centerToParentWindow();
        if (dialog_.screen->list) {
            dialog_.screen->list->setDataSource(this);
            dialog_.screen->list->setTableDelegate(this);
        }
    }
    dialog_.screen->setIsClickAndVisible(true, true);
    DataManager::getInstance()->setCurrentInstanceDialog(true);
    showUIInstanceDialogIndex(1);
    raise(Events::CE_SKILL_CD_STOP, 0);
}

void UIInstanceLogic::showUIInstanceDialogIndex(int line) {
    engine::Scheduler::instance().unschedule(this, kDialogTimer);
    if (line < 1 || line > static_cast<int>(dialog_.lines.size()) || !dialog_.screen) return;
    // The last line stays until the player acts.
    engine::Scheduler::instance().schedule(this, kDialogTimer, kDialogLineSeconds,
                                           [this](float) { showUIInstanceDialogIndex(dialog_.line + 1); });
    dialog_.line = line;
    if (CustomTableView* list = dialog_.screen->list) {
        list->updateViewContent(true);
        if (line > kDialogBubblesInView) list->tableViewNextPage(line - kDialogBubblesInView);
    }
}

engine::TableViewCell* UIInstanceLogic::dialogCellAtIndex(engine::TableView& view, unsigned index) {
    auto* cell = dynamic_cast<UIInstanceDialogCell*>(view.dequeueCell());
    if (!cell) cell = UIInstanceDialogCell::create();
    if (index >= dialog_.lines.size()) return cell;
    const T_INSTANCE_DIALOG& line = dialog_.lines[index];
    const int side = line.side == 1 || line.side == 2 ? line.side : 3;
    // A reused cell keeps its bubble only when the side is the same.
    const char* path = UIInstanceDialogBubble::layoutFor(side);
    if (!cell->bubble || cell->bubble->layoutPath() != path) {
        if (cell->bubble) cell->bubble->removeFromParent();
        cell->bubble = dynamic_cast<UIInstanceDialogBubble*>(CCBLoader::GetMe()->GetNode(path, this));
        if (cell->bubble) cell->addChild(cell->bubble);
    }
    if (cell->bubble) {
        const std::string& speaker = side == 1 ? line.leftName : (side == 2 ? line.rightName : std::string());
        cell->bubble->fill(speaker, line.text);
    }
    return cell;
}

void UIInstanceLogic::hideUIInstanceDialog(bool notify) {
    engine::Scheduler::instance().unschedule(this, kDialogTimer);
    DataManager::getInstance()->setCurrentInstanceDialog(false);
    dialog_.line = 0;
    if (notify) {
        if (dialog_.instanceId == kDevilStoryInstance) {
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_CHAPTER_DEVIL_START_HIDE);
        } else {
            raise(Events::CE_SKILL_CD_STOP, 1);
        }
    }
    dialog_.lines.clear();
    closeScreen(dialog_.screen);
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceDialogNextBtn(engine::Object* sender,
                                                                    engine::ControlEvent event) {
    if (dialog_.screen && dialog_.line < static_cast<int>(dialog_.lines.size())) {
        showUIInstanceDialogIndex(dialog_.line + 1);
    } else {
        onClickButtonCallBack_UIInstanceDialogSkipBtn(sender, event);
    }
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceDialogSkipBtn(engine::Object*, engine::ControlEvent) {
    const int instanceId = dialog_.instanceId;
    const int type = dialog_.type;
    hideUIInstanceDialog(true);
    if (instanceId != kDevilStoryInstance && type == kDialogBattleEnd) {
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_CHAPTER_END_SEND);
    }
}
