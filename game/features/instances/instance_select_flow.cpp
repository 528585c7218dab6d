// The instance screen: the open instance types by tab, each a card, and the bar of the type a card opens.
#include <algorithm>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/instances/instance_logic.h"
#include "game/features/instances/panel_nodes.h"
#include "game/features/instances/type_card.h"
#include "game/protocol/instance.h"
#include "game/protocol/net_io.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/widgets/list_binding.h"

namespace {

using InstancePanels::show;

enum : LanguageID { TEXT_TITLE = 900388 };
constexpr int SOUND_CLOSE = 1005;
// The list is laid out for at least this many rows, so that a shorter list starts at the top of
// the view and leaves its gap below.
constexpr int kCardsInView = 4;

}  // namespace

Events::EVENT_EXE UIInstanceLogic::onTypeOpenRequest(Events::EventInfo&) {
    sendInstanceTypeOpen();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onTypeOpenReceived(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::InstanceTypeOpenReceived>(info);
    if (!received) return Events::EVENT_EXE_DONE;
    const auto* lists = received->lists;
    // The lists are replaced as a whole: a tab the answer leaves out loses its old types.
    select_.lists.clear();
    for (int tab : {kTabHeroes, kTabItems, kTabActivities}) {
        if (const auto found = lists->find(tab); found != lists->end()) select_.lists[tab] = found->second;
    }
    // An answer without a single type opens nothing.
    if (std::ranges::all_of(select_.lists, [](const auto& entry) { return entry.second.empty(); })) {
        // This also covers an answer with none of the three tabs, because all_of holds for an
        // empty map. A screen that is already open is not redrawn here.
        return Events::EVENT_EXE_DONE;
    }
    // Set before showUIInstance, which draws the cards of select_.tab. The item tab is the one
    // whose button initUIInstance never hides.
    select_.tab = kTabItems;
    showUIInstance();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIInstanceLogic::onInstanceDataRefresh(Events::EventInfo&) {
    // With the screen closed only the tab changes, and the next answer with types sets it back to
    // the items.
    select_.tab = kTabActivities;
    refreshInstanceData();
    return Events::EVENT_EXE_DONE;
}

void UIInstanceLogic::sendInstanceTypeOpen() {
    Packets::send(Packets::CGInstanceTypeOpen{});
}

void UIInstanceLogic::sendInstanceInfo() {
    Packets::send(Packets::CGInstanceInfo{});
}

void UIInstanceLogic::showUIInstance() {
    if (!openScreen(select_.screen)) return;
    UIInstance* screen = select_.screen;
    screen->centerToParentWindow();
    attachScrollBar({screen->track, screen->thumb}, screen->list);
    initUIInstance();
    // The request does not hold up the screen: the cards are drawn at once from the lists already
    // held.
    sendInstanceInfo();
    refreshInstanceData();
}

void UIInstanceLogic::initUIInstance() {
    UIInstance* screen = select_.screen;
    if (!screen) return;
    // Indexing adds an empty list for a tab that the answer left out, so such a tab counts as
    // having no types.
    const bool activities = !select_.lists[kTabActivities].empty();
    show(screen->activityBtn, activities);
    show(screen->heroBtn, !select_.lists[kTabHeroes].empty());
    // Without activities the hero tab takes their place, so that no gap is left.
    if (!activities && screen->heroBtn && screen->activityBtn) {
        // Only x is taken over; the hero button keeps its own height.
        screen->heroBtn->setPosition(screen->activityBtn->position().x, screen->heroBtn->position().y);
    }
}

// Redraws the current tab. Cards are kept in select_.cards and refilled from the front, so a
// layout is loaded only when a tab needs more cards than have been built so far.
void UIInstanceLogic::refreshInstanceData() {
    UIInstance* screen = select_.screen;
    if (!screen) return;
    // The button of the current tab is disabled, which leaves just the other tabs to touch.
    if (screen->heroBtn) screen->heroBtn->setEnabled(select_.tab != kTabHeroes);
    if (screen->itemBtn) screen->itemBtn->setEnabled(select_.tab != kTabItems);
    if (screen->activityBtn) screen->activityBtn->setEnabled(select_.tab != kTabActivities);
    const RefList<InstanceDataTypeItem>& entries = select_.lists[select_.tab];
    // The map holds the discounts of the current tab alone; typeDiscount reads it once a card has
    // opened the bar.
    select_.spDiscounts.clear();
    if (screen->name) screen->name->setString(Language::GetText(TEXT_TITLE));

    CustomScrollView* view = screen->list;
    engine::Node* container = view ? view->container() : nullptr;
    const int rows = std::max(static_cast<int>(entries.size()), kCardsInView);
    DBManager* database = DBManager::getInstance();
    std::size_t shown = 0;
    for (const auto& entry : entries) {
        if (!entry || !container) continue;
        select_.spDiscounts[entry->getInstanceTypeID()] = entry->getSpDiscount();
        T_INSTANCETYPE type;
        type.instanceTypeId = entry->getInstanceTypeID();
        if (database) database->queryInstanceType(type);
        // shown counts the filled cards and not the entries, so a skipped entry leaves no gap in
        // the list.
        UIInstanceSelect* card = shown < select_.cards.size() ? select_.cards[shown].get() : nullptr;
        if (!card) {
            card = dynamic_cast<UIInstanceSelect*>(CCBLoader::GetMe()->GetNode(UIInstanceSelect::kLayout, this));
            if (!card) continue;
            card->setUILogic(this);
            select_.cards.emplace_back(card);
        }
        card->setVisible(true);
        if (card->parent() != container) {
            card->removeFromParent();
            container->addChild(card);
        }
        // Rows are counted from the bottom up. With two types there are still four rows, so the
        // first card stands at three card heights and the second at two.
        card->setPosition(0, UIInstanceSelect::kHeight * float(rows - int(shown) - 1));
        InstanceLists::fillTypeCard(*card, *entry, {type.name, type.reward, type.iconId, type.style}, this,
                                    &UIInstanceLogic::callBackUIInstanceSelect);
        // The tag carries the type id back to onClickButtonCallBack_UIInstanceBarButton.
        if (card->button) card->button->setTag(entry->getInstanceTypeID());
        ++shown;
    }
    // Cards left over from a longer tab are hidden, not dropped, and serve again when a tab needs
    // them.
    for (std::size_t i = shown; i < select_.cards.size(); ++i) show(select_.cards[i], false);
    if (view) {
        view->setContainerSize(
            {view->viewSize().width, std::max(view->viewSize().height, UIInstanceSelect::kHeight * float(rows))});
        view->topContent();
        view->setHideEvent(true);
        view->setPageNum(rows);
    }
    screen->setIsClickAndVisible(true, true);
}

void UIInstanceLogic::hideUIInstance() {
    for (const auto& card : select_.cards) {
        if (card) card->removeFromParent();
    }
    // The next opening builds its cards anew, as none are kept past the screen.
    select_.cards.clear();
    closeScreen(select_.screen);
}

// Both limits are inclusive, and a limit of 0 or less does not count. With minGrade 10 and
// maxGrade 0, level 10 is open and level 9 is not. Without player data the level is 0.
bool UIInstanceLogic::getInsanceIsOpen(const T_INSTANCE& instance) {
    const PlayerData* player = DataManager::getInstance()->getPlayerData(true);
    const int level = player ? player->getGrade() : 0;
    return (instance.minGrade <= 0 || level >= instance.minGrade) &&
           (instance.maxGrade <= 0 || level <= instance.maxGrade);
}

ON_CLICK(UIInstanceLogic, UIInstanceCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(SOUND_CLOSE);
    hideUIInstance();
}

ON_CLICK(UIInstanceLogic, UIInstanceHeroBtn) {
    select_.tab = kTabHeroes;
    refreshInstanceData();
}

ON_CLICK(UIInstanceLogic, UIInstanceItemBtn) {
    select_.tab = kTabItems;
    refreshInstanceData();
}

ON_CLICK(UIInstanceLogic, UIInstanceActivityBtn) {
    select_.tab = kTabActivities;
    refreshInstanceData();
}

void UIInstanceLogic::onClickButtonCallBack_UIInstanceBarButton(engine::Object* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Type ids start above 0, so a button without a positive tag opens nothing.
    if (!button || button->tag() <= 0) return;
    // The tower has its own request and does not use the bar.
    if (button->tag() == kTowerType) {
        sendBabel();
        return;
    }
    // The bar's state is reset before it is shown, so nothing stays selected from the type opened
    // before. typeDiscount looks its discount up by this sectionId.
    bar_.sectionId = button->tag();
    bar_.mode = 0;
    bar_.instanceId = 0;
    bar_.difficulty = kNormal;
    showUIInstanceBar(0);
}

int UIInstanceLogic::typeDiscount() const {
    const auto found = select_.spDiscounts.find(bar_.sectionId);
    // A type without an entry gets 6, the same number that the ornament controller uses for the
    // full price.
    return found == select_.spDiscounts.end() ? 6 : found->second;
}
