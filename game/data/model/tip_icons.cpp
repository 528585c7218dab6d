/*
 * Keeps one list of notification tips and decides by type whether an incoming tip becomes a new
 * entry or refreshes one already held. Proposals, flowers and faction requests are each copied
 * into an object of their own class, with the count of that type so far as index. Notice types
 * share one entry per type at index 0, and a type in neither group is dropped silently. Lookups
 * and removals go by type, or by type and index.
 */
#include "game/data/model/tip_icons.h"

#include <algorithm>

namespace {

constexpr int kProposal = 20000;
constexpr int kFlowers = 20040;
constexpr int kFactionJoin = 20120;
constexpr int kMostOfAKind = 20;

bool isNotice(int type) {
    switch (type) {
        case 20020:
        case 20060:
        case 20070:
        case 20080:
        case 20090:
        case 20100:
        case 20110:
        case 20130:
        case 20140:
        case 20150:
        case 20160:
        case 20170: return true;
        default: return false;
    }
}

}  // namespace

// A tip of another class makes the cast give null, so it passes on its type and index and nothing
// else.
void MarriageTipItem::updateItem(const BaseTipItem& other) {
    BaseTipItem::updateItem(other);
    if (const auto* from = dynamic_cast<const MarriageTipItem*>(&other)) {
        // Every field of its own; the time and sequence name stay this tip's.
        const int time = getTime();
        // The whole-object assignment would overwrite both values, so they are saved before it and
        // put back after it.
        const std::string sequence = getSequenceName();
        *this = *from;
        setTime(time);
        setSequenceName(sequence);
    }
}

void FlowerTipItem::updateItem(const BaseTipItem& other) {
    BaseTipItem::updateItem(other);
    if (const auto* from = dynamic_cast<const FlowerTipItem*>(&other)) {
        setPlayerID(from->getPlayerID());
        setPlayerName(from->getPlayerName());
        setCount(from->getCount());
        setFavor(from->getFavor());
    }
}

void FactionApplyJoinTipItem::updateItem(const BaseTipItem& other) {
    BaseTipItem::updateItem(other);
    if (const auto* from = dynamic_cast<const FactionApplyJoinTipItem*>(&other)) {
        setPlayerID(from->getPlayerID());
        setPlayerName(from->getPlayerName());
        setPlayerLv(from->getPlayerLv());
        setPlayerJob(from->getPlayerJob());
        setPlayerHeadID(from->getPlayerHeadID());
        setShentong(from->getShentong());
    }
}

void TipIconFactory::addTipIconToDict(const BaseTipItem& tip) {
    const int type = tip.getTipType();
    if (type == kProposal || type == kFlowers || type == kFactionJoin) {
        const int count = getItemCountByTipType(type);
        // With twenty of the type held, the newcomer is dropped and the older ones stay.
        if (count >= kMostOfAKind) return;
        BaseTipItem* made = nullptr;
        if (type == kProposal) made = MarriageTipItem::create();
        if (type == kFlowers) made = FlowerTipItem::create();
        if (type == kFactionJoin) made = FactionApplyJoinTipItem::create();
        made->updateItem(tip);
        // Must follow updateItem, which has just copied the incoming tip's own index. The count
        // was taken before the append, so the first proposal gets 0 and the next one 1.
        made->setIndex(count);
        tips.emplace_back(made);
    } else if (isNotice(type)) {
        BaseTipItem* notice = getTipIcon(type, 0);
        if (!notice) {
            notice = CommonTipItem::create();
            tips.emplace_back(notice);
        }
        // A CommonTipItem uses the base updateItem, so a repeated notice keeps the time and
        // sequence name it had.
        notice->updateItem(tip);
        notice->setIndex(0);
    }
}

BaseTipItem* TipIconFactory::getTipIcon(int type, int index) const {
    for (const auto& tip : tips) {
        if (tip->getTipType() == type && tip->getIndex() == index) return tip;
    }
    return nullptr;
}

int TipIconFactory::getItemCountByTipType(int type) const {
    return static_cast<int>(
        std::count_if(tips.begin(), tips.end(), [&](const auto& t) { return t->getTipType() == type; }));
}

bool TipIconFactory::removeTipIcon(int type, int index) {
    auto found = std::find_if(tips.begin(), tips.end(),
                              [&](const auto& t) { return t->getTipType() == type && t->getIndex() == index; });
    if (found == tips.end()) return false;
    tips.erase(found);
    return true;
}

bool TipIconFactory::removeTipIconByType(int type) {
    return std::erase_if(tips, [&](const auto& t) { return t->getTipType() == type; }) > 0;
}

bool TipIconFactory::removeAllTipIcon() {
    // Read before the clear, because the result tells whether there was anything to remove.
    const bool had = !tips.empty();
    tips.clear();
    return had;
}
