// The assistant of UIMainLogic: hiring it, setting what it fights, choosing an instance for it, and collecting
// what it brought back. The server keeps its state; each record that arrives refills the panel.
#include <fmt/format.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/text/names.h"
#include "game/features/town/assistant_screens.h"
#include "game/features/town/main_logic.h"
#include "game/features/town/main_screen.h"
#include "game/features/town/town_helpers.h"
#include "game/protocol/net_io.h"
#include "game/protocol/player.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/tips.h"
#include "game/ui/widgets/list_binding.h"
#include "game/ui/widgets/scroll_bar.h"

using namespace Town;

namespace {

constexpr int kNotHiredText = 900581;
constexpr int kIdleText = 900579;
constexpr int kLatestText = 900580;
constexpr int kChosenText = 900586;
constexpr int kSwitchTo2Text = 900588;
constexpr int kSwitchTo1Text = 900589;
constexpr int kDifficultText = 900388;
constexpr int kRewardCountText = 900566;
// The width of one reward slot in the panel's strip, used both for the strip's length and for the
// step between slots.
constexpr float kRewardWidth = 100;
constexpr int kItemInfoShow = 0;

// A reference to the model's own record, not a copy, so each call sees what the model holds at
// that moment.
AssistantData& record() {
    return *model().getAssistantData();
}

// A result of zero stands for a hired assistant; any other value makes the panel show the price
// and turns off the start and choose buttons.
bool hired() {
    return record().getResult() == 0;
}

// Only the id is set before the query. Without a database the row comes back with its default
// fields, and the callers show those.
T_GAMEREWARD rewardRow(int id) {
    T_GAMEREWARD row;
    row.rewardId = id;
    if (DBManager* database = DBManager::getInstance()) database->queryGameReward(row);
    return row;
}

std::vector<int> goodsOf(const std::string& list) {
    std::vector<int> ids;
    std::size_t at = 0;
    while (at < list.size()) {
        // When no comma is left, find returns npos and the minimum turns it into the end of the
        // text, so the last number is taken too and the loop ends. Empty pieces are skipped:
        // "12,,34" gives 12 and 34.
        const std::size_t comma = std::min(list.find(',', at), list.size());
        if (comma > at) ids.push_back(std::atoi(list.substr(at, comma - at).c_str()));
        at = comma + 1;
    }
    return ids;
}

// Where a chapter's instance stands in the story: its chapter, and its number as "section-order" ("2-4"), the
// place the chapter map shows it at.
struct ChapterPlace {
    int chapterId = 0;
    std::string number;
};

// An instance that belongs to no chapter, or a missing database, gives chapter 0 and an empty
// number. Callers can use the result unchecked: the label stays blank and bestScore skips the
// chapter lookup for an id of 0.
ChapterPlace chapterPlace(int instanceId) {
    ChapterPlace place;
    DBManager* database = DBManager::getInstance();
    if (!database) return place;
    T_CHAPTER chapter;
    chapter.id = database->queryChapterForInstanceId(instanceId);
    if (chapter.id <= 0) return place;
    database->queryChapter(chapter);
    place.chapterId = chapter.id;
    place.number = fmt::format("{}-{}", chapter.sectionId, chapter.order);
    return place;
}

// An instance's best stars: its own record, or for a chapter's instance the chapter's, which is where the server
// keeps the stars of the chapters the steward fights.
int bestScore(int instanceId, int chapterId) {
    // The instance's own record wins whenever there is one, even if the chapter's score is higher.
    // With neither record the score is 0 and no star is lit.
    if (const InstanceDataItem* best = model().getInstanceData()->getInstanceDataItem(instanceId)) {
        return best->getScore();
    }
    const ChapterDataItem* chapter = chapterId > 0 ? model().getChapterData()->getChapterDataItem(chapterId) : nullptr;
    return chapter ? chapter->getScore() : 0;
}

}  // namespace

namespace AssistantRules {

// Lays rows from the top down in coordinates that grow upwards, each entry being a row's lower
// edge. The column is never lower than the view, so a short list hangs from the top: two rows of
// 50 in a view of 200 stand at 150 and 100. Five such rows make a column of 250, with rows from
// 200 down to 0. A negative count gives the view's height and no rows.
Column column(int count, float rowHeight, float viewHeight) {
    Column result{std::max(rowHeight * static_cast<float>(std::max(count, 0)), viewHeight), {}};
    for (int i = 0; i < count; ++i) result.rows.push_back(result.height - rowHeight * static_cast<float>(i + 1));
    return result;
}

// Goods stand 120 apart, so the first is 60 left of the middle for each further one shown. Three
// goods in a width of 640 start at 320 - 120 = 200 and stand at 200, 320 and 440, evenly about the
// middle; a single one stands at 320. The count is capped at the number of icons, since goods
// beyond it are not drawn.
float firstGoodsX(int goods, float width) {
    const int shown = std::min(goods, UIManagerResultNew::kIcons);
    return width / 2 - (60.f * static_cast<float>(shown) - 60.f);
}

}  // namespace AssistantRules

void UIMainLogic::sendAssistant() {
    Packets::CGAssistant request;
    Packets::send(request);
}

void UIMainLogic::sendAssistantOpen() {
    Packets::CGAssistantOpen request;
    Packets::send(request);
}

// Sends the whole setting at once, read from assistant_, so callers must change those fields
// before they call. The target depends on the mode: mode 1 sends the chapter of the server's
// record, any other mode the instance the player chose.
void UIMainLogic::sendAssistantSet() {
    Packets::CGAssistantSet request;
    request.isRun = assistant_.running ? 1 : 0;
    request.isAutoBuySweep = assistant_.autoBuy ? 1 : 0;
    request.type = static_cast<std::uint8_t>(assistant_.mode);
    request.targetId = assistant_.mode == 1 ? record().getChapterId() : assistant_.chosenInstance;
    Packets::send(request);
}

Events::EVENT_EXE UIMainLogic::onAssistantRequest(Events::EventInfo&) {
    sendAssistant();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAssistantReceived(Events::EventInfo&) {
    showUIAssistant();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAssistantResult(Events::EventInfo& info) {
    // An event without the expected payload is ignored and opens no result panel.
    if (const auto used = Events::payloadOf<Events::AssistantUseResult>(info)) showUIManagerResult(used->result);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIMainLogic::onAssistantPrompt(Events::EventInfo&) {
    refreshUIAssistantRewardPrompt();
    return Events::EVENT_EXE_DONE;
}

void UIMainLogic::showUIAssistant() {
    const bool shown = assistant_.panel;
    if (!openScreen(assistant_.panel)) return;
    if (!shown) assistant_.panel->centerToParentWindow();
    // The reset of the choice is what matters here. initUIAssistant overwrites the other three
    // fields from the record, but sets the instance only while the assistant is hired and running
    // in a mode other than 1. Without this line an earlier choice would survive in the remaining
    // cases.
    assistant_.chosenInstance = 0;
    assistant_.mode = 0;
    assistant_.running = false;
    assistant_.autoBuy = false;
    initUIAssistant();
}

// Copies the record into assistant_ and then fills the panel from both. Local changes to the mode,
// the running flag or the auto-buy tick that the server has not confirmed are lost here, so a
// caller that wants to keep them must save them first.
void UIMainLogic::initUIAssistant() {
    UIAssistant* panel = assistant_.panel;
    if (!panel) return;
    const AssistantData& a = record();
    assistant_.mode = a.getType();
    assistant_.running = a.getIsRun() != 0;
    assistant_.autoBuy = a.getIsAutoBuySweep() != 0;
    // The order decides the tip: not hired comes before idle, and idle before the mode, so a mode
    // left in the record is not announced while nothing runs.
    if (!hired()) {
        UIShowMsg tip(kNotHiredText);
        tip << a.getPrice() << a.getDayNum();
        setText(panel->UIManagerTipLabel, tip.GetShowText());
    } else if (!assistant_.running) {
        caption(panel->UIManagerTipLabel, kIdleText);
    } else if (assistant_.mode == 1) {
        caption(panel->UIManagerTipLabel, kLatestText);
    } else {
        // The only place where the record's instance replaces the player's choice. In the other
        // branches the choice stays as it was, so an instance picked before the start remains on
        // the panel.
        assistant_.chosenInstance = a.getInstanceId();
        caption(panel->UIManagerTipLabel, kChosenText);
    }
    setVisible(panel->UIManagerNotActiveNode, !hired());
    setVisible(panel->UIAssistantAutoNode, hired() && assistant_.running);

    T_CHAPTER chapter;
    chapter.id = a.getChapterId();
    if (DBManager* database = DBManager::getInstance()) database->queryChapter(chapter);
    // A chain of lookups: the record's chapter names its instance, the instance names its reward
    // row, and that row gives the experience and silver shown below.
    const T_INSTANCE latest = DBManager::instanceRow(chapter.instanceId);
    setText(panel->UIManagerChapterName, latest.name);
    setText(panel->UIManagerChapterDesc, chapter.chapterText);
    const T_GAMEREWARD latestReward = rewardRow(latest.rewardId);
    setText(panel->UIManagerEXPNum, fmt::format("{}", latestReward.exp));
    // The steward brings back a clear's silver, beside the coin the panel shows.
    setText(panel->UIManagerGoldNum, fmt::format("{}", latestReward.silver));
    // The button of the mode already set is turned off. For mode 2 the same is done further down,
    // where an instance must also have been chosen.
    setEnabled(panel->UIManagerStartBtn1, hired() && assistant_.mode != 1);

    // Emptied before the choice is looked at, so that a refill does not stack slots on the old
    // ones and a panel without a choice shows none.
    if (CustomScrollView* rewards = panel->UIManagerInstanceReward) rewards->container()->removeAllChildren();
    if (assistant_.chosenInstance > 0) {
        const T_INSTANCE chosen = DBManager::instanceRow(assistant_.chosenInstance);
        setText(panel->UIManagerInstanceName, chosen.name);
        T_INSTANCEVIEW view;
        view.instanceId = chosen.id;
        if (DBManager* database = DBManager::getInstance()) database->queryInstanceView(view);
        setText(panel->UIManagerInstanceDesc, view.name);
        if (CustomScrollView* rewards = panel->UIManagerInstanceReward) {
            const std::vector<int> goods = goodsOf(rewardRow(chosen.rewardId).goods);
            // At least as wide as the view, since the slots are placed from the right edge. Three
            // goods in a view of 400 keep the width at 400 and stand at 300, 200 and 100; five
            // widen it to 500 and stand from 400 down to 0.
            const float width = std::max(kRewardWidth * static_cast<float>(goods.size()), rewards->viewSize().width);
            rewards->container()->setContentSize({width, rewards->viewSize().height});
            for (std::size_t i = 0; i < goods.size(); ++i) {
                auto* slot =
                    dynamic_cast<UIItemClickSlider*>(CCBLoader::GetMe()->GetNode(UIItemClickSlider::kPath, this));
                if (!slot) continue;
                // The boxed id comes back as the tapped item. Ids below 1, such as the 0 that atoi
                // makes of a piece that is no number, open no item information.
                slot->initView(goods[i], 0, this, Selector([](engine::Object*, engine::Object* item) {
                                   if (auto* id = dynamic_cast<engine::Boxed<int>*>(item); id && id->value >= 1) {
                                       raise(Events::ItemInfoShow{.kind = kItemInfoShow, .goodsId = id->value});
                                   }
                               }),
                               engine::box(goods[i]));
                slot->setPosition({width - kRewardWidth * static_cast<float>(i + 1), 0});
                rewards->container()->addChild(slot);
            }
            rewards->setContentOffset({0, 0});
        }
    } else {
        setText(panel->UIManagerInstanceName, "");
        setText(panel->UIManagerInstanceDesc, "");
    }
    // With no instances in the record the chooser would have nothing to offer, so its button is
    // off.
    setEnabled(panel->UIManagerChooseInstanceBtn, hired() && !a.instanceIds.empty());
    setEnabled(panel->UIManagerStartBtn2, hired() && assistant_.mode != 2 && assistant_.chosenInstance >= 1);
    refreshUIAssistantAutoBuy();
    panel->setIsClickAndVisible(true, true);
}

// Kept apart from initUIAssistant so that a tap on the tick can redraw it alone: a full refill
// would read the flag from the record again and undo the tap.
void UIMainLogic::refreshUIAssistantAutoBuy() {
    if (assistant_.panel) setVisible(assistant_.panel->UIAssistantAutoBuyTick, assistant_.autoBuy);
}

void UIMainLogic::hideUIAssistant() {
    closeScreen(assistant_.panel);
}

void UIMainLogic::refreshUIAssistantRewardPrompt() {
    UIMain* hud = town_.hud;
    if (!hud || !hud->MainFunctionManagerButtonSubscript) return;
    const int count = record().getRewardPrompt() ? 1 : 0;
    // The badge counts only while its button can be seen. With the button hidden or absent it is
    // set to 0, even if a reward is waiting.
    const bool buttonShown = hud->MainFunctionManagerButton && hud->MainFunctionManagerButton->isVisible();
    hud->MainFunctionManagerButtonSubscript->setNum(buttonShown ? count : 0);
}

void UIMainLogic::startMode(int mode) {
    // Both fields are set before the request, because sendAssistantSet reads them. The panel is
    // not redrawn here; that happens when a record arrives.
    assistant_.running = true;
    assistant_.mode = mode;
    sendAssistantSet();
}

void UIMainLogic::confirmStartMode1(engine::Object*) {
    startMode(1);
}

void UIMainLogic::confirmStartMode2(engine::Object*) {
    startMode(2);
}

ON_CLICK(UIMainLogic, UIManagerHireBtn) {
    sendAssistantOpen();
}

ON_CLICK(UIMainLogic, UIManagerStartBtn1) {
    // A question comes up only when the start would replace the other running mode. From idle,
    // mode 1 starts at once; the button for mode 2 mirrors this.
    if (assistant_.running && assistant_.mode == 2) {
        UITips2::createAndShow(text(kSwitchTo1Text), this, &UIMainLogic::confirmStartMode1);
        return;
    }
    startMode(1);
}

ON_CLICK(UIMainLogic, UIManagerStartBtn2) {
    if (assistant_.running && assistant_.mode == 1) {
        UITips2::createAndShow(text(kSwitchTo2Text), this, &UIMainLogic::confirmStartMode2);
        return;
    }
    startMode(2);
}

ON_CLICK(UIMainLogic, UIAssistantStopBtn) {
    // Stopping sends the same full setting as starting, with the run flag and the mode at 0. The
    // chosen instance is kept and goes along as the target.
    assistant_.running = false;
    assistant_.mode = 0;
    sendAssistantSet();
}

ON_CLICK(UIMainLogic, UIAssistantAutoBuyBtn) {
    assistant_.autoBuy = !assistant_.autoBuy;
    refreshUIAssistantAutoBuy();
    // While idle the tick changes only on the panel. It reaches the server with the next start, as
    // sendAssistantSet always includes it, unless a new record refills the panel before that.
    if (assistant_.running) sendAssistantSet();
}

ON_CLICK(UIMainLogic, UIManagerGetRewardBtn) {
    Packets::CGAssistantUse request;
    Packets::send(request);
}

ON_CLICK(UIMainLogic, UIManagerChooseInstanceBtn) {
    showUIManagerChooseInstance();
}

ON_CLICK(UIMainLogic, UIManagerCloseBtn) {
    assistant_.chosenInstance = 0;
    hideUIAssistant();
}

// ---- the instance chooser

void UIMainLogic::showUIManagerChooseInstance() {
    const bool shown = assistant_.chooser;
    if (!openScreen(assistant_.chooser)) return;
    if (!shown) assistant_.chooser->centerToParentWindow();
    // The order counts. The selection is cleared first so that the rows are built with the confirm
    // button off, and row 0 is chosen once the rows exist to be marked. With an empty list that
    // last call changes nothing, the selection stays at -1 and the button stays off.
    assistant_.selected = -1;
    initUIManagerChooseInstance();
    createAndInitUIManagerChooseInstanceBar();
    selectUIManagerChooseInstance(0);
}

void UIMainLogic::initUIManagerChooseInstance() {
    UIManagerChooseInstance* chooser = assistant_.chooser;
    CustomScrollView* list = chooser ? chooser->UIManagerChooseInstanceScrollView.get() : nullptr;
    if (!list) return;
    list->container()->removeAllChildren();
    const std::vector<int>& ids = record().instanceIds;
    const auto column =
        AssistantRules::column(static_cast<int>(ids.size()), UIAssistantScrollView::kHeight, list->viewSize().height);
    list->container()->setContentSize({list->viewSize().width, column.height});
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto* row =
            dynamic_cast<UIAssistantScrollView*>(CCBLoader::GetMe()->GetNode(UIAssistantScrollView::kLayout, this));
        if (!row) continue;
        row->setUILogic(this);
        // The tag is the row's index in the record's id list. A tap reads it back, and
        // selectUIManagerChooseInstance compares it with the selection. A layout that fails to
        // load leaves a gap without shifting the tags of the rows after it.
        row->setTag(static_cast<int>(i));
        row->setPosition({0, column.rows[i]});
        const T_INSTANCE instance = DBManager::instanceRow(ids[i]);
        const ChapterPlace place = chapterPlace(ids[i]);
        setText(row->UIAssistantScrollViewNumber, place.number);
        caption(row->UIAssistantScrollViewDifficult, kDifficultText);
        setText(row->UIAssistantScrollViewName, instance.name);
        const int score = bestScore(ids[i], place.chapterId);
        // The stars are lit from the first: a score of 2 shows stars 0 and 1 and hides star 2.
        for (int star = 0; star < 3; ++star) setVisible(row->stars[static_cast<std::size_t>(star)], score >= star + 1);
        setText(row->UIAssistantScrollViewSPCount, fmt::format("{}", instance.spCost));
        const std::vector<int> goods = goodsOf(rewardRow(instance.rewardId).goods);
        // The count is shown only from two goods up.
        setVisible(row->UIAssistantScrollViewCount, goods.size() >= 2);
        UIShowMsg count(kRewardCountText);
        count << static_cast<int>(goods.size());
        setText(row->UIAssistantScrollViewCount, count.GetShowText());
        setVisible(row->UIAssistantScrollViewSelect, false);
        // Rows come after the chooser took its touch priority: without the chooser's own, its backdrop, which
        // swallows every touch, would be asked first and no row could be chosen.
        if (row->UIAssistantScrollViewBtn && chooser->UIManagerChooseInstanceBtn) {
            row->UIAssistantScrollViewBtn->setTouchPriority(chooser->UIManagerChooseInstanceBtn->touchPriority());
        }
        list->container()->addChild(row);
    }
    // The first row is at the top of coordinates that grow upwards, so the list has to open at its
    // lowest offset. A column of 250 in a view of 200 starts at -50; at 0 it would show its last
    // rows.
    list->setContentOffset(list->minContainerOffset());
    setEnabled(chooser->UIManagerChooseInstanceBtn, assistant_.selected >= 0);
}

void UIMainLogic::createAndInitUIManagerChooseInstanceBar() {
    UIManagerChooseInstance* chooser = assistant_.chooser;
    if (!chooser) return;
    // Needs the scroll view as initUIManagerChooseInstance leaves it, with its content size set,
    // which is why the bar is attached after the rows are built.
    attachScrollBar({chooser->UIManagerChooseInstanceProgressBarBack, chooser->UIManagerChooseInstanceProgressBar},
                    chooser->UIManagerChooseInstanceScrollView);
}

void UIMainLogic::selectUIManagerChooseInstance(int row) {
    UIManagerChooseInstance* chooser = assistant_.chooser;
    if (!chooser || !chooser->UIManagerChooseInstanceScrollView) return;
    const int rows = static_cast<int>(record().instanceIds.size());
    // A row outside the list leaves the selection as it was; the marks and the button are still
    // brought in line with it below.
    if (row >= 0 && row < rows) assistant_.selected = row;
    // Goes over all the rows instead of just the new one, so the mark of the row chosen before is
    // cleared in the same pass.
    for (engine::Node* child : chooser->UIManagerChooseInstanceScrollView->container()->children()) {
        if (auto* line = dynamic_cast<UIAssistantScrollView*>(child)) {
            setVisible(line->UIAssistantScrollViewSelect, line->tag() == assistant_.selected);
        }
    }
    setEnabled(chooser->UIManagerChooseInstanceBtn, assistant_.selected >= 0);
}

void UIMainLogic::hideUIManagerChooseInstance() {
    assistant_.selected = -1;
    closeScreen(assistant_.chooser);
}

ON_CLICK(UIMainLogic, UIAssistantScrollViewBtn) {
    // The row is the button's parent chain up to the tagged row layout.
    for (auto* node = dynamic_cast<engine::Node*>(sender); node; node = node->parent()) {
        if (auto* row = dynamic_cast<UIAssistantScrollView*>(node)) {
            selectUIManagerChooseInstance(row->tag());
            return;
        }
    }
}

void UIMainLogic::onClickButtonCallBack_UIManagerChooseInstanceBtn_(engine::Object*, engine::ControlEvent) {
    const std::vector<int>& ids = record().instanceIds;
    // The index is checked again against the list as it is now, since a record that arrived while
    // the chooser was open may have shortened it. A selection that no longer fits only closes the
    // chooser.
    if (assistant_.selected >= 0 && assistant_.selected < static_cast<int>(ids.size())) {
        const int id = ids[static_cast<std::size_t>(assistant_.selected)];
        // Worked out before the choice is overwritten, because it compares with the old one. If
        // mode 2 is running on instance 11, choosing 12 is sent at once, while choosing 11 again
        // sends nothing. When idle or in mode 1 the choice stays local until mode 2 is started.
        const bool changed = assistant_.running && assistant_.mode == 2 && id != assistant_.chosenInstance;
        assistant_.chosenInstance = id;
        if (changed) {
            sendAssistantSet();
        } else {
            const int chosen = id;
            const int mode = assistant_.mode;
            const bool running = assistant_.running, autoBuy = assistant_.autoBuy;
            initUIAssistant();
            // A refill reads the record; the player's choice stands until the next record.
            assistant_.chosenInstance = chosen;
            assistant_.mode = mode;
            assistant_.running = running;
            assistant_.autoBuy = autoBuy;
        }
    }
    hideUIManagerChooseInstance();
}

ON_CLICK(UIMainLogic, UIManagerChooseInstanceCloseBtn) {
    hideUIManagerChooseInstance();
}

// ---- what it brought back

void UIMainLogic::showUIManagerResult(AssistantResultData* result) {
    const bool shown = assistant_.result;
    // The panel is reused once loaded, so whatever an earlier result left on it has to be
    // overwritten or hidden by the fill that follows.
    if (!openScreen(assistant_.result)) return;
    if (!shown) assistant_.result->centerToParentWindow();
    initUIManagerResult(result);
}

void UIMainLogic::initUIManagerResult(AssistantResultData* result) {
    UIManagerResultNew* panel = assistant_.result;
    if (!panel || !result) return;
    const int goods = static_cast<int>(result->goodsIds.size());
    // The panel has two layouts, and exactly one is visible: goods with experience and gold
    // beneath, or experience and gold alone. Each has its own pair of number labels, and only the
    // visible pair is filled.
    setVisible(panel->UIManagerResultNewItemNode, goods >= 1);
    setVisible(panel->UIManagerResultNewEXPNode, goods == 0);
    if (goods >= 1) {
        // The row of goods is centred in its own node, as the formula centres it on the screen.
        engine::Node* frame = panel->UIManagerResultNewItemNode;
        // Without the node the width of the whole game screen takes its place, so the row is still
        // centred.
        const float width = frame ? frame->contentSize().width : Utils::getGameLogicW();
        const float x0 = AssistantRules::firstGoodsX(goods, width);
        for (int i = 0; i < UIManagerResultNew::kIcons; ++i) {
            UIItemClick* icon = panel->icons[static_cast<std::size_t>(i)];
            engine::Label* name = panel->iconNames[static_cast<std::size_t>(i)];
            // Visibility is set for each icon before the unused ones are skipped; otherwise a
            // result with two goods would still show the third of an earlier one.
            setVisible(icon, i < goods);
            setVisible(name, i < goods);
            if (i >= goods) continue;
            const int id = result->goodsIds[static_cast<std::size_t>(i)];
            // The amounts are a separate list that may be shorter than the ids; goods without an
            // amount are shown with 0.
            const int amount = i < static_cast<int>(result->goodsAmounts.size())
                                   ? result->goodsAmounts[static_cast<std::size_t>(i)]
                                   : 0;
            const float x = x0 + 120.f * static_cast<float>(i);
            if (name) {
                DBManager* database = DBManager::getInstance();
                name->setString(database ? database->queryGoodName(id) : std::string());
                Views::setXIn(*name, frame, x);
            }
            if (icon) {
                icon->initView(id, amount, this, Selector([](engine::Object*, engine::Object* item) {
                                   if (auto* boxed = dynamic_cast<engine::Boxed<int>*>(item);
                                       boxed && boxed->value >= 1) {
                                       raise(Events::ItemInfoShow{.kind = kItemInfoShow, .goodsId = boxed->value});
                                   }
                               }),
                               engine::box(id));
                // The icon's left edge stands 50 to the left of its name, whatever the icon's anchor.
                const float anchorOffset = icon->anchorPoint().x * icon->contentSize().width * icon->scaleX();
                // An icon 100 wide at scale 1 with its anchor in the middle has an offset of 50,
                // so it lands exactly on x, centred over its name. With the anchor at the left
                // edge the offset is 0 and it is placed at x - 50, which covers the same space.
                Views::setXIn(*icon, frame, x - 50 + anchorOffset);
            }
        }
        setText(panel->UIManagerResultNewEXPNum2, fmt::format("{}", result->getExp()));
        setText(panel->UIManagerResultNewGoldNum2, fmt::format("{}", result->getGold()));
    } else {
        setText(panel->UIManagerResultNewEXPNum, fmt::format("{}", result->getExp()));
        setText(panel->UIManagerResultNewGoldNum, fmt::format("{}", result->getGold()));
    }
}

void UIMainLogic::hideUIManagerResult() {
    closeScreen(assistant_.result);
}

ON_CLICK(UIMainLogic, UIManagerResultNewBackBtn) {
    hideUIManagerResult();
}
