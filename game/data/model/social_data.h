// Records the data model keeps for the whole run: the social lists, the chat partner, the recharge catalogue the
// server last sent, and the other players walking in the town.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"
#include "game/data/model/social_records.h"

// List kinds: 1 friends, 2 enemies, 3 black list, 4 recent contacts, 5 search results.
class SocialData : public engine::Object {
public:
    static SocialData* create() { return engine::create<SocialData>(); }
    // The one the data model holds.
    static SocialData* getInstance();

    std::map<int, Ref<engine::Object>>* getSocialDataWithType(int kind);

    void addFriendsToDict(FriendsData* entry) { add(1, entry, entry ? entry->getId() : 0); }
    void addEnemyToDict(EnemyData* entry) { add(2, entry, entry ? entry->getId() : 0); }
    void addBlackListToDict(BlackListData* entry) { add(3, entry, entry ? entry->getId() : 0); }
    void addRecentContactsToDict(RecentContactsData* entry) { add(4, entry, entry ? entry->getId() : 0); }
    void addSearchDataToDict(SearchData* entry) { add(5, entry, entry ? entry->getId() : 0); }
    void removeFriends() { lists_[1].clear(); }
    void removeEnemyData() { lists_[2].clear(); }
    void removeBlackList() { lists_[3].clear(); }
    void removeRecentContacts() { lists_[4].clear(); }
    void removeSearchData() { lists_[5].clear(); }
    void deleteBlackListById(int id) { lists_[3].erase(id); }

    // The wire size of a whole list, and the most it can take (500 entries).
    int getFriendDicLen() const { return socialSize(1); }
    int getEnemyDictLen() const { return socialSize(2); }
    int getBlackDicLen() const { return socialSize(3); }
    int getRecentContactsDicLen() const { return socialSize(4); }
    int getSearchDictlen() const;
    static int getMaxFriendDicLen() { return 788 * 500; }
    static int getMaxEnemyDictLen() { return 788 * 500; }
    static int getMaxBlackDicLen() { return 783 * 500; }
    static int getMaxRecentContactsDicLen() { return 790 * 500; }
    static int getMaxSearchDict() { return 265 * 500; }

private:
    void add(int kind, engine::Object* entry, int id) {
        if (entry) lists_[kind][id] = entry;
    }
    int socialSize(int kind) const;

    std::array<std::map<int, Ref<engine::Object>>, 6> lists_;
};

class ChatSocialData : public engine::Object {
    DATA_VALUE(int, RoleId, -1)
    DATA_VALUE(std::string, RoleName, {})

public:
    static ChatSocialData* create() { return engine::create<ChatSocialData>(); }
};

// The recharge catalogue, in the order of its message: the VIP progress and gifts, the products bought with money
// (prices in tenths of the currency unit), silver bought with diamonds, and gold keys.
struct RechargeData : engine::Object {
    static RechargeData* create() { return engine::create<RechargeData>(); }
    // The payment-route byte and the key offers stay until the next catalogue overwrites them.
    void clearData() {
        toNextVip = 0;
        recharged = 0;
        vipGifts.clear();
        tiers.clear();
        goldOffers.clear();
    }

    int toNextVip = 0;              // what is still to recharge for the next VIP grade
    int recharged = 0;              // what has been recharged in all
    std::vector<int> vipGifts;      // the gift of grade g at g - 1; its length is the highest grade
    struct Tier {
        std::string code;           // the product's class code, which the pay order names
        int amount = 0;             // diamonds it gives
        int price = 0;              // in tenths of the currency unit
        int rewardId = 0;           // a t_game_reward row, 0 for none
        std::int16_t tipKind = 0;   // the badge: 0 green, 1 yellow, 2 red
        int iconId = 0;
        std::uint8_t state = 0;     // 0 an ordinary product; a month card 1, or 2 while it is not for sale
        std::string textA;
        int bonus = 0;
        std::uint8_t bonusKind = 0;
        std::string textB;
        std::string name;
        int giftNumber = 0;         // the tier's number as the offers show it
        bool firstPurchase = false; // the first purchase of it pays double
    };
    std::vector<Tier> tiers;
    struct GoldOffer {
        int id = 0, amount = 0, price = 0, extra = 0;
        std::int16_t tipKind = 0;
        int iconId = 0;
    };
    std::vector<GoldOffer> goldOffers;
    std::uint8_t kind = 1;          // the payment route
    struct KeyOffer {
        int id = 0, amount = 0, extra = 0;
        std::uint8_t flag = 0;
        int price = 0, extraKeys = 0, iconId = 0;
        std::int16_t tipKind = 0;
    };
    std::vector<KeyOffer> keyOffers;
};

class PlayersWalkData : public engine::Object {
    DATA_VALUE(int, Interval, 0)
    DATA_VALUE(int, Amount, 0)

public:
    static PlayersWalkData* create() { return engine::create<PlayersWalkData>(); }
    void clear_up() { walkers.clear(); }

    struct Walker {
        int playerId = 0;
        std::string name;
        std::int16_t grade = 0;
        int value = 0;
    };
    std::vector<Walker> walkers;
};
