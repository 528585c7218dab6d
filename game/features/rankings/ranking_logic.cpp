// The leaderboard controller's events, the window with its tabs and the rows of both tables.
#include "game/features/rankings/ranking_logic.h"
#include "game/ui/screen/named_buttons.h"

#include <fmt/format.h>

#include "game/core/events/event_payloads.h"
#include "game/data/model/ranking_data.h"
#include "game/data/tables/db_manager.h"
#include "game/protocol/packet.h"
#include "game/protocol/ranking.h"
#include "game/ui/media/custom_audio.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/view_helpers.h"
#include "game/ui/widgets/list_binding.h"

using namespace Views;

namespace {

enum : LanguageID { TEXT_TITLE = 900223, TEXT_UNRANKED = 900429 };
constexpr int kCloseSound = 1005;
constexpr int kCups = 10;

RankingData* ranking() {
    return model().getRankingData();
}

// The icon beside a row's value for the kinds that have one.
const char* valueIconOf(int kind) {
    // Null means the kind has no icon. fillRankingRow also takes it as a sign that there is no
    // value to print, so a new kind with a value needs a case here.
    switch (kind) {
        case UI_TYPE_RANKING_POWER: return "UI_Power_Icon.png";
        case UI_TYPE_RANKING_LEVEL: return "UI_LV_Icon.png";
        case UI_TYPE_RANKING_HEROES: return "UI_member_Icon.png";
        default: return nullptr;
    }
}

// A cup for the first ten, the number past them, and a word for the unranked.
void showRank(engine::Sprite* cup, engine::Label* team, int rank) {
    // Both start hidden because rows are reused: one that showed the cup of rank 3 and now gets
    // rank 12 would otherwise keep the cup beside the number.
    setVisible(cup, false);
    setVisible(team, false);
    if (rank >= 1 && rank <= kCups) {
        if (cup) cup->setSpriteFrame(fmt::format("UI_Ranking_{}.png", rank));
        setVisible(cup, true);
        return;
    }
    // Rank 10 has already left with its cup; 11 is printed as 11, and 0 or less gives the word for
    // the unranked.
    setText(team, rank < 1 ? text(TEXT_UNRANKED) : fmt::format("{}", rank));
    setVisible(team, true);
}

void showValueIcon(engine::Sprite* icon, int kind) {
    if (const char* frame = valueIconOf(kind); icon && frame) icon->setSpriteFrame(frame);
}

// Reads the number a button carries: the ranking kind on a tab, the player id on a look-up button.
// A sender that is null or no node gives 0, which is not a ranking kind.
int tagOf(engine::Object* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->tag() : 0;
}

}  // namespace

unsigned UIRankingListLogic::rowCount(int kind) {
    // Raised to 0 first, since the unsigned result would turn -1 into a huge row count. A treasure
    // ranking of 20 lists 19 rows, and the test for at least 1 keeps an empty one at 0.
    const int amount = std::max(0, ranking()->getAmount());
    if (kind == UI_TYPE_RANKING_TREASURE && amount >= 1) return unsigned(amount - 1);
    return unsigned(amount);
}

// Events.

Events::EVENT_EXE UIRankingListLogic::onDeleteAll(Events::EventInfo&) {
    deleteUI();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRankingListLogic::onRequest(Events::EventInfo&) {
    // Set before the window exists, so that the selection of the power tab in showUIRankingList
    // finds the kind unchanged and sends no second request. The window opens in onReceived.
    kind_ = UI_TYPE_RANKING_POWER;
    sendRanking(kind_);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRankingListLogic::onHide(Events::EventInfo&) {
    hideUIRankingList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRankingListLogic::onPlayerInfo(Events::EventInfo& info) {
    const auto shown = Events::payloadOf<Events::RankingPlayerInfoReceived>(info);
    if (!shown) return Events::EVENT_EXE_DONE;
    showUIRankingPlayerInfo(shown->card);
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRankingListLogic::onPlayerInfoHide(Events::EventInfo&) {
    hideUIRankingPlayerInfo();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRankingListLogic::onReceived(Events::EventInfo&) {
    // The first answer builds the window, later ones refill it. The refresh must follow, because
    // it fills the player's own row and picks the visible table, which opening does not do.
    if (!window_) showUIRankingList();
    refreshRankingList();
    return Events::EVENT_EXE_DONE;
}

Events::EVENT_EXE UIRankingListLogic::onTreasures(Events::EventInfo& info) {
    const auto received = Events::payloadOf<Events::RankingOrnamentReceived>(info);
    if (!received || !received->treasures) return Events::EVENT_EXE_DONE;
    showUIRankingTreasureLookup(*received->treasures);
    return Events::EVENT_EXE_DONE;
}

// Requests.

void UIRankingListLogic::sendRanking(int kind) {
    // The answer is laid out by kind_ as it stands on arrival, so a caller must also set kind_ to
    // the kind it asks for.
    Packets::CGRanking request;
    request.kind = static_cast<std::uint8_t>(kind);
    Packets::send(request);
}

void UIRankingListLogic::sendRankingPersonInfo(int playerId) {
    Packets::CGRankingPersonInfo request;
    request.playerId = playerId;
    Packets::send(request);
}

// The window.

void UIRankingListLogic::showUIRankingList() {
    if (!openScreen(window_)) return;
    window_->centerToParentWindow();
    setText(window_->title, text(TEXT_TITLE));
    // The count is a function that reads kind_ when called, so a change of tab needs no new
    // binding. Row cannot be deduced from the arguments, hence the explicit operator() calls
    // below.
    const auto bindTable = [this]<class Row>(CustomTableView* table, auto fill) {
        if (!table) return;
        table->setFillOrder(engine::FillOrder::TopDown);
        bindList<Row>(table, this, {.count = [this] { return rowCount(kind_); }, .fill = fill, .perView = kRowsInView});
    };
    bindTable.template operator()<UIRankingListBar>(
        window_->table, [this](UIRankingListBar& row, unsigned index) { fillRankingRow(row, index); });
    bindTable.template operator()<UIRankingTreasureBar>(
        window_->treasureTable, [this](UIRankingTreasureBar& row, unsigned index) { fillTreasureRow(row, index); });
    // Tabs come before the selection, which marks the entries of tabs_ by their tags.
    initLeftItem();
    selectLeftItem(UI_TYPE_RANKING_POWER);
    window_->setIsClickAndVisible(true, true);
}

void UIRankingListLogic::hideUIRankingList() {
    // Closes the details onRowTreasure may have opened. This and clearData also run with no window
    // open, as from deleteUI; kind_ and tabs_ are kept.
    Events::raise(Events::CE_TREASURE_CLICK_HIDE);
    ranking()->clearData();
    closeScreen(window_);
}

void UIRankingListLogic::initLeftItem() {
    if (!window_ || !window_->tabs) return;
    CustomScrollView* list = window_->tabs;
    engine::Node* container = list->container();
    const std::vector<int>& kinds = model().rankingTypes;
    const engine::Size view = list->viewSize();
    // Never less than the view, so that a few tabs still start at the top: in a view 450 high,
    // three kinds give 450 and six give 600, which scrolls.
    const float height = std::max(view.height, kTabHeight * static_cast<float>(kinds.size()));
    list->setContainerSize({view.width, height});
    float y = height;
    DBManager* db = DBManager::getInstance();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        Ref<UIRankingListButton> tab;
        if (i < tabs_.size()) {
            tab = tabs_[i];
            if (!tab->parent() && container) container->addChild(tab);
            tab->setVisible(true);
        } else {
            tab = dynamic_cast<UIRankingListButton*>(CCBLoader::GetMe()->GetNode(UIRankingListButton::kLayout, this));
            // A tab that fails to load takes no place and no entry in tabs_, so places in tabs_
            // and kinds can differ; a tab's kind must be read from its button's tag.
            if (!tab) continue;
            tab->setUILogic(this);
            if (container) container->addChild(tab);
            tabs_.push_back(tab);
        }
        // Every tab takes its place from the top of this build's content, a kept one as well as a new one, so that a
        // list of another length (a later login's) stays in order.
        y -= static_cast<float>(static_cast<int>(tab->contentSize().height));
        // In content 600 high with tabs of 100, the first stands at 500 and the next at 400.
        tab->setPosition({0, y});
        // A fresh record for each kind, so a query that finds nothing cannot leave the previous
        // tab's name on this one.
        T_RANKING row;
        row.id = kinds[i];
        if (db) db->queryRanking(row);
        if (tab->button) {
            tab->button->setTitleForState(row.name, engine::ControlState::Normal);
            tab->button->setTag(kinds[i]);
        }
        setVisible(tab->pattern1, false);
        setVisible(tab->pattern2, false);
    }
    list->topContent();
}

void UIRankingListLogic::selectLeftItem(int kind) {
    if (!window_) return;
    // Compared before kind_ is overwritten, so choosing the current kind sends nothing. The tab is
    // marked at once, while the tables change when the answer reaches refreshRankingList.
    if (kind != kind_) sendRanking(kind);
    kind_ = kind;
    // A tab is marked by the kind it carries, whatever its place in the server's list.
    for (UIRankingListButton* tab : tabs_) {
        const bool chosen = tab->button && tab->button->tag() == kind;
        setVisible(tab->pattern1, chosen);
        setVisible(tab->pattern2, chosen);
        setEnabled(tab->button, !chosen);
    }
}

void UIRankingListLogic::refreshRankingList() {
    if (!window_) return;
    const bool treasures = kind_ == UI_TYPE_RANKING_TREASURE;
    const RankingData* data = ranking();
    PlayerData* me = player();
    setVisible(window_->myRank, !treasures);
    setVisible(window_->myTreasureRank, treasures);
    if (UIRankingListBar* own = window_->myRank; own && !treasures) {
        setText(own->name, me->getName());
        showValueIcon(own->valueIcon, kind_);
        setText(own->value, fmt::format("{}", data->getMyvalue()));
        // The own row bears the second pattern and the listed rows the first, which sets it apart.
        setVisible(own->pattern1, false);
        setVisible(own->pattern2, true);
        setVisible(own->node1, true);
        showRank(own->cup, own->team, data->getMyranking());
        if (own->playerIcon)
            own->playerIcon->initViewToAI(me->getHeadId(), me->getGrade(), 0, nullptr, {}, nullptr, false);
        setVisible(own->lookupBtn, false);
    }
    if (UIRankingTreasureBar* own = window_->myTreasureRank; own && treasures) {
        setVisible(own->node1, true);
        setVisible(own->pattern1, false);
        setVisible(own->pattern2, true);
        showRank(own->cup, own->team, data->getMyranking());
        if (own->playerIcon)
            own->playerIcon->initViewToAI(me->getHeadId(), me->getGrade(), 0, nullptr, {}, nullptr, false);
        setText(own->name, me->getName());
        // Without a treasure the slot is hidden and the score emptied, since the row may still
        // show those of an earlier answer.
        if (const OrnamentItemData* mine = data->getMyOrnamentItemData()) {
            setText(own->highScore, fmt::format("{}", mine->getScroe()));
            setVisible(own->item, true);
            if (own->item)
                own->item->initViewOrnament(mine->getOrnamentRealId(), mine->getOrnamentCount(), mine->getQuality(),
                                            nullptr, {}, nullptr);
        } else {
            setVisible(own->item, false);
            setText(own->highScore, "");
        }
        setVisible(own->lookupBtn, false);
    }
    setVisible(window_->table, !treasures);
    setVisible(window_->treasureTable, treasures);
    CustomTableView* shown = treasures ? window_->treasureTable : window_->table;
    if (shown) shown->updateViewContent(true);
}

void UIRankingListLogic::fillRankingRow(UIRankingListBar& row, unsigned index) {
    setVisible(row.pattern1, true);
    setVisible(row.pattern2, false);
    row.setIsClickAndVisible(true, true);
    const auto& entries = ranking()->entries;
    // The row count comes from getAmount(), not from this list, so the index is checked before it
    // is used.
    if (index >= entries.size()) return;
    // The field names are mere ordinals: first is the head, second the player's id, third the rank
    // and fourth the grade.
    const RankingData::Entry& entry = entries[index];
    setText(row.name, entry.name);
    // A kind without a value of its own shows none, rather than the value a reused row last had.
    const bool valued = valueIconOf(kind_) != nullptr;
    setVisible(row.valueIcon, valued);
    showValueIcon(row.valueIcon, kind_);
    setText(row.value, valued ? fmt::format("{}", entry.value) : std::string());
    setVisible(row.node1, true);
    showRank(row.cup, row.team, entry.third);
    // The player's id travels boxed and is read back in onPlayerIcon with unbox<int>, so both ends
    // must keep the same type.
    if (row.playerIcon)
        row.playerIcon->initViewToAI(entry.first, entry.fourth, 0, this, &UIRankingListLogic::onPlayerIcon,
                                     engine::box(entry.second), false);
    if (row.lookupBtn) {
        row.lookupBtn->setVisible(true);
        row.lookupBtn->setEnabled(entry.second != player()->getCharacterId());
        row.lookupBtn->setTag(entry.second);
    }
}

void UIRankingListLogic::fillTreasureRow(UIRankingTreasureBar& row, unsigned index) {
    setVisible(row.pattern1, true);
    setVisible(row.pattern2, false);
    row.setIsClickAndVisible(true, true);
    const RankingData* data = ranking();
    if (index >= data->entries.size()) return;
    const RankingData::Entry& entry = data->entries[index];
    setText(row.name, entry.name);
    setVisible(row.node1, true);
    // The rank is the row's place, not the entry's own field as in fillRankingRow: index 0 gets
    // the first cup, index 10 the number 11.
    showRank(row.cup, row.team, static_cast<int>(index) + 1);
    if (row.playerIcon)
        row.playerIcon->initViewToAI(entry.first, entry.fourth, 0, this, &UIRankingListLogic::onPlayerIcon,
                                     engine::box(entry.second), false);
    // ornaments runs parallel to entries but is checked by itself; past its end the steps below,
    // which need a treasure, are left out.
    if (index >= data->ornaments.size()) return;
    const OrnamentItemData* treasure = data->ornaments[index];
    setText(row.highScore, fmt::format("{}", treasure->getScroe()));
    if (row.item) {
        row.item->initViewOrnament(treasure->getOrnamentRealId(), treasure->getOrnamentCount(), treasure->getQuality(),
                                   this, &UIRankingListLogic::onRowTreasure, engine::box(static_cast<int>(index)));
        // A control of a screen of priority P has 1 - P, its other touch takers -P.
        const int priority = window_ && window_->closeBtn ? window_->closeBtn->touchPriority() : 1;
        // For P = 5 the close button has -4 and the slot gets -5. Without a close button the start
        // is 1, which gives 0.
        row.item->setIconTouchEnabled(true, priority - 1);
    }
    if (row.lookupBtn) {
        row.lookupBtn->setVisible(true);
        row.lookupBtn->setEnabled(entry.second != player()->getCharacterId());
        row.lookupBtn->setTag(entry.second);
    }
}

void UIRankingListLogic::onPlayerIcon(engine::Object* icon) {
    auto* head = dynamic_cast<UIPlayerActionClick*>(icon);
    const int* id = head ? engine::unbox<int>(head->userObject()) : nullptr;
    if (id) sendRankingPersonInfo(*id);
}

void UIRankingListLogic::onRowTreasure(engine::Object* slot) {
    auto* item = dynamic_cast<UIItemClickSlider*>(slot);
    const int* index = item ? engine::unbox<int>(item->userObject()) : nullptr;
    // Looked up at the time of the tap: a newer answer or clearData may have changed the list
    // since the row was filled, so the index is checked against the present size.
    const auto& treasures = ranking()->ornaments;
    if (!index || *index < 0 || *index >= static_cast<int>(treasures.size())) return;
    Events::raise(Events::TreasureClickShow{.treasure = treasures[static_cast<std::size_t>(*index)]});
}

// hideUIRankingList does not itself close the card or the look-up, so they are closed here too.
void UIRankingListLogic::deleteUI() {
    hideUIRankingList();
    hideUIRankingPlayerInfo();
    hideUIRankingTreasureLookup();
}

// The window's buttons.

ON_CLICK(UIRankingListLogic, UIRankingListCloseBtn) {
    if (CustomAudio* audio = CustomAudio::getInstance()) audio->playMusicEffect(kCloseSound);
    hideUIRankingList();
}

ON_CLICK(UIRankingListLogic, UIRankingListButtonBtn) {
    selectLeftItem(tagOf(sender));
}

ON_CLICK(UIRankingListLogic, UIRankingListBarLookupBtn) {
    // The tag is the player id set in fillRankingRow; the card opens when the answer reaches
    // onPlayerInfo.
    sendRankingPersonInfo(tagOf(sender));
}

ON_CLICK(UIRankingListLogic, UIRankingTreasureBarLookupBtn) {
    sendRankingPersonInfo(tagOf(sender));
}
