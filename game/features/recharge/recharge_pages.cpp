// What the recharge window shows: the VIP header, the privileges and gift of one VIP grade, and the product rows of
// the three purchase pages with the arrows that page them.
#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/render/sprite_frame_cache.h"
#include "game/core/events/event_payloads.h"
#include "game/core/switches/static_variable.h"
#include "game/core/text/icons.h"
#include "game/core/utils/strings.h"
#include "game/data/tables/db_manager.h"
#include "game/data/tables/rows_tasks.h"
#include "game/features/recharge/recharge_logic.h"
#include "game/ui/screen/ccb_loader.h"
#include "game/ui/screen/view_helpers.h"

using namespace Views;

namespace {

// The short format string passed with an id, such as "%d%d%s%s", lists the types of the arguments
// in order, so changing what a text takes means changing its call as well.
enum : LanguageID {
    TEXT_VIP_PROGRESS = 900056,
    TEXT_VIP_TOP = 900551,
    TEXT_VIP_GRADE = 900268,
    TEXT_TIP_GREEN = 900039,
    TEXT_TIP_YELLOW = 900040,
    TEXT_TIP_RED = 900041,
    TEXT_BOUGHT = 900043,
    TEXT_MONTH_CARD_PRICE = 900467,
    TEXT_GIFT_NUMBER = 900545,
    TEXT_SILVER_PRICE = 900390,
    TEXT_KEYS_PRICE = 911062,
    TEXT_KEYS_PRICE_EXTRA = 911063,
    TEXT_BONUS_1 = 900464,
    TEXT_BONUS_2 = 900465,
    TEXT_BONUS_3 = 900466,
    TEXT_BONUS_4 = 900468,
    TEXT_PLAIN_4 = 900469,
    TEXT_PLAIN = 900470,
    TEXT_PLAIN_7 = 900552,
};

// The currency frames of a product's amount.
constexpr int kCoinGold = 1, kCoinSilver = 2, kCoinKey = 6;
// Measured from both ends of the table: within this distance of an end, the arrow leading to that
// end stays hidden.
constexpr double kArrowMargin = 248;  // how far the table must have moved before an arrow shows
constexpr float kBarPicture = 1000;   // the VIP bar's picture is this wide

// A product without an icon keeps the layout's picture.
void setIcon(engine::Sprite* sprite, int iconId) {
    if (sprite && iconId > 0) Utils::setTexture2DByIconID(sprite, iconId);
}

// A name missing from the frame cache leaves the sprite's current picture in place, so on a refill
// the earlier picture can remain.
void setFrame(engine::Sprite* sprite, const std::string& name) {
    if (!sprite) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().find(name)) sprite->setSpriteFrame(frame);
}

std::string number(int value) {
    return fmt::format("{}", value);
}

// The first goods of a reward row, 0 for none.
int firstGoodsOf(int rewardId) {
    // Takes the first entry of the row's comma-separated goods: "301,302" gives 301. Text that
    // does not begin with a number gives 0 through atoi, which the caller treats like no goods at
    // all.
    if (rewardId <= 0) return 0;
    DBManager* database = DBManager::getInstance();
    if (!database) return 0;
    T_GAMEREWARD row;
    row.rewardId = rewardId;
    database->queryGameReward(row);
    std::vector<std::string> entries;
    Utils::split(row.goods, ",", entries);
    return entries.empty() ? 0 : std::atoi(entries.front().c_str());
}

// The price and bonus text of a product on sale, by its bonus and bonus kind.
std::string bonusText(const RechargeData::Tier& tier, int whole, const std::string& gift) {
    // The two char pointers borrow from the tier, so they are valid only while it lives; the text
    // is built before this function returns.
    const int amount = tier.amount;
    const char* a = tier.textA.c_str();
    const char* b = tier.textB.c_str();
    // The bonus only chooses the branch and is not printed. With bonus 20 and kind 2 the text is
    // TEXT_BONUS_2; with bonus 0 the same kind falls through to TEXT_PLAIN below.
    if (tier.bonus > 0) {
        switch (tier.bonusKind) {
            case 1: return Language::GetText(TEXT_BONUS_1, "%d%d%s%s", whole, amount, b, gift.c_str());
            case 2: return Language::GetText(TEXT_BONUS_2, "%d%d%s%s", whole, amount, b, gift.c_str());
            case 3: return Language::GetText(TEXT_BONUS_3, "%d%d%s%s", whole, amount, b, gift.c_str());
            // Kind 4 is the only one that also passes textA, so its argument list is one longer
            // than its neighbours'.
            case 4: return Language::GetText(TEXT_BONUS_4, "%d%d%s%s%s", whole, amount, a, b, gift.c_str());
            case 5: return Language::GetText(TEXT_PLAIN, "%d%d%s", whole, amount, gift.c_str());
            case 7: return Language::GetText(TEXT_PLAIN_7, "%d%d", whole, amount);
            // An unlisted kind with a bonus yields an empty description, while without a bonus it
            // would get TEXT_PLAIN.
            default: return {};
        }
    }
    // Without a bonus, kind 4 keeps textA but drops textB, and kind 7 shows the same text as it
    // does with one.
    if (tier.bonusKind == 4) return Language::GetText(TEXT_PLAIN_4, "%d%d%s%s", whole, amount, a, gift.c_str());
    if (tier.bonusKind == 7) return Language::GetText(TEXT_PLAIN_7, "%d%d", whole, amount);
    return Language::GetText(TEXT_PLAIN, "%d%d%s", whole, amount, gift.c_str());
}

// Clears every badge part first and then shows at most one badge, so a row filled a second time
// does not keep the badge of its former product.
void showTip(UIRechargeBar& row, int kind) {
    for (engine::Node* node : {static_cast<engine::Node*>(row.giftIcon.get()), static_cast<engine::Node*>(row.tip.get()),
                               static_cast<engine::Node*>(row.tipBackGreen.get()),
                               static_cast<engine::Node*>(row.tipBackYellow.get()),
                               static_cast<engine::Node*>(row.tipBackRed.get())})
        setVisible(node, false);
    struct Badge {
        LanguageID text;
        engine::Sprite* back;
    };
    // The order is the meaning of the tip kind: 0 is green, 1 yellow, 2 red. A new badge goes at
    // the end, and its background must join the hiding loop above.
    const Badge badges[] = {{TEXT_TIP_GREEN, row.tipBackGreen}, {TEXT_TIP_YELLOW, row.tipBackYellow},
                            {TEXT_TIP_RED, row.tipBackRed}};
    if (kind == -1) return;
    // Guards the array index: kind 3, for example, is logged and the row simply stays without a
    // badge.
    if (kind < 0 || kind >= static_cast<int>(std::size(badges))) {
        engine::Log::error("assertion in UIRechargeLogic::fillProduct: tip kind {}", kind);
        return;
    }
    caption(row.tip, badges[kind].text);
    setVisible(row.tip, true);
    setVisible(badges[kind].back, true);
}

}  // namespace

// The VIP header.

void UIRechargeLogic::initVipHeader() {
    UIRecharge* window = window_;
    if (!window) return;
    const int v = player()->getVipGrade();
    const int top = vipGradeCount();
    // Grade 0 has its own grey pictures: it asks for UI_VIP_Grey_0.png, grade 3 for
    // UI_VIP_Light_3.png.
    const bool lit = v != 0;
    setFrame(window->vipFlag1, fmt::format("UI_VIP_{}_{}.png", lit ? "Light" : "Grey", v));
    setFrame(window->vipCrown, lit ? "UI_VIP_Crown_Big.png" : "UI_VIP_Crown_Big_Grey.png");
    setFrame(window->vipWord1, lit ? "UI_VIP_Light.png" : "UI_VIP_Grey.png");
    // The scale of a full bar, 316 / 1000 = 0.316. It stands unchanged at the top grade, where
    // there is no next grade to measure against.
    float scale = kBarWidth / kBarPicture;
    if (v < top) {
        const RechargeData* data = recharge();
        setFrame(window->vipFlag2, fmt::format("UI_VIP_Light_{}.png", v + 1));
        setText(window->vipDesc, Language::GetText(TEXT_VIP_PROGRESS, "%d%d%d", data->recharged, data->toNextVip, v + 1));
        // The bar measures the way to the next grade: what that grade needs in all, less what is still missing.
        // Grade 0 needs nothing, so its own total would divide by 0.
        DBManager* database = DBManager::getInstance();
        // Without the database the total is 0, so barScale can be handed a zero total here too.
        const double needed = database ? database->queryVipGold(v + 1) : 0;
        // If the next grade needs 1000 in all and 250 are missing, the bar is given 750 out of
        // 1000 with 0.316 as its full scale.
        scale = barScale(needed - data->toNextVip, needed, kBarWidth / kBarPicture);
    } else {
        setFrame(window->vipFlag2, fmt::format("UI_VIP_Light_{}.png", v));
        caption(window->vipDesc, TEXT_VIP_TOP);
    }
    if (window->progressBar) window->progressBar->setScaleX(scale);
    if (window->playerIcon) {
        window->playerIcon->initViewToAI(player()->getHeadId(), player()->getGrade(), v, nullptr, Selector(), nullptr,
                                         false);
    }
}

// The privileges and the gift of one grade.

void UIRechargeLogic::initVip(int grade) {
    // Texts and gift follow the grade passed in, but the arrows follow vipPageIndex_, so a caller
    // has to set that index before calling.
    UIRecharge* window = window_;
    if (!window || !window->vipScrollView) return;
    DBManager* database = DBManager::getInstance();
    std::vector<std::string> lines;
    Utils::split(database ? database->queryVipDesc(grade) : std::string(), "\r\n", lines);
    CustomScrollView* view = window->vipScrollView;
    engine::Node* content = view->container();
    const engine::Size viewSize = view->viewSize();
    // The content is never shorter than the view: 4 lines in a view 300 high give 300, 20 lines
    // give 500. The estimate counts 25 per line while the placing below uses each line's real
    // height, so a taller line layout needs kVipLineHeight raised, or the last lines drop below
    // the content's foot.
    const float height = std::max(viewSize.height, static_cast<float>(kVipLineHeight * lines.size()));
    if (content) content->setContentSize({viewSize.width, height});
    setText(window->vipLabel, Language::GetText(TEXT_VIP_GRADE, "%d", grade));

    // Each line hangs from the foot of the one above it, the first from the top.
    int y = static_cast<int>(height);
    for (std::size_t j = 0; j < lines.size(); ++j) {
        UIRechargeScrollView* line = nullptr;
        // Line nodes are kept and reused by position. Going from 12 lines to 9 rewrites the first
        // nine and hides three; going on to 14 shows those again and makes two more.
        if (j < vipLines_.size()) {
            line = vipLines_[j];
        } else if (content) {
            engine::Ref<UIRechargeScrollView> made(
                dynamic_cast<UIRechargeScrollView*>(CCBLoader::GetMe()->GetNode(UIRechargeScrollView::kLayout, nullptr)));
            if (!made) break;
            // Anchored at its top left corner, so the position set below is the line's upper edge.
            made->setAnchorPoint({0, 1});
            content->addChild(made);
            // Kept lines are children of this window's content. The list must be emptied before
            // another window is filled, or its lines would be reused while still hanging in the
            // old one.
            vipLines_.push_back(made);
            line = made;
        }
        // Reached with null when the view has no container and no kept line is left to reuse.
        if (!line) break;
        line->setVisible(true);
        setText(line->label, lines[j]);
        line->setPosition({0, static_cast<float>(y)});
        y -= static_cast<int>(line->contentSize().height);
    }
    for (std::size_t j = lines.size(); j < vipLines_.size(); ++j) vipLines_[j]->setVisible(false);
    view->topContent();

    // The page index counts from 0: with 10 grades the next arrow shows up to index 8 and is
    // hidden at 9. The product pages use the same two buttons.
    setVisible(window->previousBtn, vipPageIndex_ > 0);
    setVisible(window->nextBtn, vipPageIndex_ < vipGradeCount() - 1);
    const auto& gifts = recharge()->vipGifts;
    // Gifts are stored from grade 1 on, so grade 1 reads entry 0. Grade 0 and grades beyond the
    // list get 0, which hides the gift's name.
    const int gift = grade >= 1 && grade <= static_cast<int>(gifts.size()) ? gifts[static_cast<std::size_t>(grade - 1)]
                                                                             : 0;
    const bool named = gift > 0 && grade > 0;
    setVisible(window->vipGiftName, named);
    if (named && database) setText(window->vipGiftName, database->queryGoodName(gift));
    setVisible(window->descLabel01, false);
    setVisible(window->vipGiftBtn, false);
}

// The product table.

unsigned UIRechargeLogic::productCount() const {
    const RechargeData* data = recharge();
    switch (page_) {
        case kMoney: {
            // Signed on purpose of the subtraction: an empty list gives -1, which max lifts to 0,
            // where an unsigned size would wrap to a huge count.
            const auto all = static_cast<int>(data->tiers.size());
            // Without the month card its product, the first, is left out; an empty list stays empty.
            return static_cast<unsigned>(std::max(StaticVariable::s_bIsOpenMonthCard ? all : all - 1, 0));
        }
        case kSilver: return static_cast<unsigned>(data->goldOffers.size());
        case kGoldKeys: return static_cast<unsigned>(data->keyOffers.size());
        default: return 0;
    }
}

// Fills one table row for the current page. Rows may carry an earlier product's state, so badge,
// button tag and enabled flag are set anew each time.
void UIRechargeLogic::fillProduct(UIRechargeBar& row, unsigned cell) {
    const RechargeData* data = recharge();
    int a = static_cast<int>(cell);
    // Must skip the same product that productCount leaves out: with the month card closed, cell 0
    // shows tier 1, and the last cell still lands on the last tier.
    if (page_ == kMoney && !StaticVariable::s_bIsOpenMonthCard) ++a;
    const std::size_t at = static_cast<std::size_t>(a);
    int tipKind = -1;
    bool enabled = true;
    if (page_ == kMoney && at < data->tiers.size()) {
        const RechargeData::Tier& tier = data->tiers[at];
        // Integer division drops the remainder: a price of 60 shows as 6, and so does 65.
        const int whole = tier.price / 10;
        std::string gift;
        if (const int goods = firstGoodsOf(tier.rewardId); goods > 0) {
            if (DBManager* database = DBManager::getInstance()) gift = database->queryGoodName(goods);
            // The boxed goods id is what callBackGoodItem receives when the icon is used.
            if (row.giftIcon) row.giftIcon->initView(goods, 0, this, &UIRechargeLogic::callBackGoodItem, engine::box(goods));
        }
        // Falls back to the number of gifts when the reward has no goods, the database is absent
        // or the goods have no name.
        if (gift.empty()) gift = Language::GetText(TEXT_GIFT_NUMBER, "%d", tier.giftNumber);
        setFrame(row.titleIcon, fmt::format("UI_Main_Icon_Coin_{}.png", kCoinGold));
        // Any state above 0 replaces amount and bonus with the bought caption and the price, but
        // only state 2 and above disables the button further down. State 1 therefore reads as
        // bought and can still be pressed.
        if (tier.state > 0) {
            caption(row.title, TEXT_BOUGHT);
            setText(row.desc, Language::GetText(TEXT_MONTH_CARD_PRICE, "%s", number(whole).c_str()));
        } else {
            setText(row.title, number(tier.amount));
            setText(row.desc, bonusText(tier, whole, gift));
        }
        setIcon(row.icon, tier.iconId);
        tipKind = tier.tipKind;
        enabled = tier.state < 2;
    } else if (page_ == kSilver && at < data->goldOffers.size()) {
        const RechargeData::GoldOffer& offer = data->goldOffers[at];
        setFrame(row.titleIcon, fmt::format("UI_Main_Icon_Coin_{}.png", kCoinSilver));
        setText(row.title, number(offer.amount));
        setText(row.desc, Language::GetText(TEXT_SILVER_PRICE, "%d%d", offer.price, offer.amount));
        setIcon(row.icon, offer.iconId);
        tipKind = offer.tipKind;
    } else if (page_ == kGoldKeys && at < data->keyOffers.size()) {
        const RechargeData::KeyOffer& offer = data->keyOffers[at];
        setFrame(row.titleIcon, fmt::format("UI_Main_Icon_Coin_{}.png", kCoinKey));
        setText(row.title, number(offer.amount));
        // The extra keys choose the text: 0 or less uses the shorter one, which takes only price
        // and amount.
        setText(row.desc, offer.extraKeys > 0 ? Language::GetText(TEXT_KEYS_PRICE_EXTRA, "%d%d%d", offer.price,
                                                                  offer.amount, offer.extraKeys)
                                              : Language::GetText(TEXT_KEYS_PRICE, "%d%d", offer.price, offer.amount));
        setIcon(row.icon, offer.iconId);
        tipKind = offer.tipKind;
    } else if (page_ != kMoney && page_ != kSilver && page_ != kGoldKeys) {
        tipKind = -1;
    } else {
        // Leaves the row untouched, including its badge and button tag.
        return;  // past the page's list
    }
    showTip(row, tipKind);
    if (row.buyBtn) {
        // The product's own index, so that a buy names it even with the month card left out.
        row.buyBtn->setTag(a);
        // Silver and key offers have no state and are always enabled, which also revives a button
        // that a bought product had disabled.
        row.buyBtn->setEnabled(enabled);
    }
    row.setIsClickAndVisible(true, true);
}

void UIRechargeLogic::scrollViewDidScroll(engine::ScrollView& view) {
    if (window_ && &view == window_->table.get()) RechargeTableViewDidScroll();
}

void UIRechargeLogic::RechargeTableViewDidScroll() {
    UIRecharge* window = window_;
    // On the VIP page initVip owns the arrows, so a movement of the table must not change them
    // there.
    if (!window || !window->table || page_ == kVip) return;
    CustomTableView* table = window->table;
    const engine::Node* content = table->container();
    if (!content) return;
    const double x = content->position().x;
    // The container's x is 0 at the start and falls as the table moves on. With a view of 960 and
    // a content of 2000 the far end is -1040 and this limit -792: at 0 only next shows, at -500
    // both, at -1040 only previous. Exactly on a limit of such a table, the arrows stay as they
    // were.
    const double last = static_cast<double>(table->viewSize().width) - content->contentSize().width + kArrowMargin;
    if (x < -kArrowMargin && x > last) {
        setVisible(window->previousBtn, true);
        setVisible(window->nextBtn, true);
    } else if (x > -kArrowMargin) {
        setVisible(window->previousBtn, false);
        setVisible(window->nextBtn, true);
    } else if (x < last) {
        setVisible(window->previousBtn, true);
        setVisible(window->nextBtn, false);
    }
}

void UIRechargeLogic::callBackGoodItem(engine::Object* boxedGoods) {
    const int* goods = engine::unbox<int>(boxedGoods);
    // Goods ids start at 1, so a missing box or a 0 opens no item window.
    if (goods && *goods >= 1) Events::raise(Events::ItemInfoShow{.kind = 0, .goodsId = *goods});
}
