// The player's legion (guild) and the lists the legion screens show: members, legions found, messages, donations,
// applicants, rankings, the contribution ranking and the ranking reward rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/model/record.h"
#include "game/data/tables/rows_tasks.h"

// How many members a legion of each grade holds, from grade 1; the server keeps to it and the directory shows it.
inline constexpr std::array<int, 5> kLegionCapacityByGrade = {20, 25, 30, 35, 40};

// The capacity of a legion of that grade, or 0 for a grade outside the table.
constexpr int legionCapacity(int grade) {
    // Grade 1 sits at index 0, so grade 3 reads index 2 and gives 30, while grades 0 and 6 give 0.
    // The range test runs before the cast, so a grade below 1 never turns into a huge unsigned
    // index.
    return grade >= 1 && grade <= int(kLegionCapacityByGrade.size()) ? kLegionCapacityByGrade[std::size_t(grade - 1)]
                                                                      : 0;
}

// One character as the legion screens list it; LegionData uses the same record for members and for
// applicants.
class LegionMemberInfoData : public engine::Object {
    DATA_VALUE(int, CharacterId, 0)
    DATA_VALUE(std::string, CharacterName, {})
    DATA_VALUE(int, HeadIconId, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(int, VipGrade, 0)
    DATA_VALUE(int, LastOnlineTime, 0)
    DATA_VALUE(int, FightScore, 0)
    DATA_VALUE(int, ActivityScore, 0)
    DATA_VALUE(int, FightRanking, 0)
    DATA_VALUE(int, ActivityRanking, 0)
    DATA_VALUE(int, MemberType, 0)
    DATA_VALUE(int, Zhanli, 0)

public:
    static LegionMemberInfoData* create() { return engine::create<LegionMemberInfoData>(); }
};

// One legion as a list row, used both for the legions found and for the two rankings. TotalZhanli
// is 64 bits wide, unlike the other numbers here.
class LegionInfoData : public engine::Object {
    DATA_VALUE(int, FactionId, 0)
    DATA_VALUE(std::string, FactionName, {})
    DATA_VALUE(std::string, FactionMsg, {})
    DATA_VALUE(int, OwnerId, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(std::string, OwnerName, {})
    DATA_VALUE(int, FalgId, 0)
    DATA_VALUE(int, Number, 0)
    DATA_VALUE(int, MaxNumber, 50)
    DATA_VALUE(int, FightScore, 0)
    DATA_VALUE(int, ActivityScore, 0)
    DATA_VALUE(int, FightRanking, 0)
    DATA_VALUE(int, ActivityRanking, 0)
    DATA_VALUE(bool, IsApply, false)
    DATA_VALUE(int, ZhanliRanking, 0)
    DATA_VALUE(std::int64_t, TotalZhanli, 0)

public:
    static LegionInfoData* create() { return engine::create<LegionInfoData>(); }
};

// One message with the details of its sender; Grade starts at 1 here, while the other legion
// records start it at 0.
class LegionMessage : public engine::Object {
    DATA_VALUE(int, CharacterId, 0)
    DATA_VALUE(std::string, CharacterName, {})
    DATA_VALUE(int, HeadId, 0)
    DATA_VALUE(std::string, Msg, {})
    DATA_VALUE(int, VipGrade, 0)
    DATA_VALUE(int, Grade, 1)

public:
    static LegionMessage* create() { return engine::create<LegionMessage>(); }
};

// Holds two sets of character fields, the plain ones and those ending in Result.
// getLegionDonationDataForId compares only the plain CharacterId, and it searches donations, not
// donationResults.
class LegionDonationData : public engine::Object {
    DATA_VALUE(int, CharacterId, 0)
    DATA_VALUE(std::string, CharacterName, {})
    DATA_VALUE(int, HeadIconId, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(int, VipGrade, 0)
    DATA_VALUE(int, GoodId, 0)
    DATA_VALUE(int, GoodNum, 0)
    DATA_VALUE(int, GoodTotalNum, 0)
    DATA_VALUE(bool, IsDonation, false)
    DATA_VALUE(int, CharacterIdResult, 0)
    DATA_VALUE(std::string, CharacterNameResult, {})
    DATA_VALUE(int, HeadIconIdResult, 0)
    DATA_VALUE(int, GradeResult, 0)
    DATA_VALUE(int, VipGradeResult, 0)

public:
    static LegionDonationData* create() { return engine::create<LegionDonationData>(); }
};

// The lists are public and can be filled directly, so whoever fills them must keep null entries
// out: the lookups by role id use each entry without a check.
class LegionData : public engine::Object {
    DATA_VALUE(std::string, Name, {})
    DATA_VALUE(std::string, Manifesto, {})
    DATA_VALUE(int, FlagId, 0)
    DATA_VALUE(int, FightScore, 0)
    DATA_VALUE(int, ActivityScore, 0)
    DATA_VALUE(int, FightRanking, 0)
    DATA_VALUE(int, ActivityRanking, 0)
    DATA_VALUE(int, OwnerStatus, 0)
    DATA_VALUE(int, OwnerId, 0)
    DATA_VALUE(std::string, OwnerName, {})
    DATA_VALUE(int, HuiZhangId, 0)
    DATA_VALUE(int, MsgAcount, 0)
    DATA_VALUE(int, Acount, 0)
    DATA_VALUE(int, Grade, 0)
    DATA_VALUE(std::int64_t, Gold, 0)
    DATA_VALUE(int, Prosperity, 0)
    DATA_VALUE(int, MaxAmount, 0)
    DATA_VALUE(std::int64_t, NextGold, 0)
    DATA_VALUE(int, NextProsperity, 0)
    DATA_VALUE(int, NextMaxAmount, 0)

public:
    static LegionData* create() { return engine::create<LegionData>(); }
    // Reads the ranking reward rules; without a database they stay empty.
    bool init();

    LegionMemberInfoData* getLegionMemberInfoData(int index) const { return at(members, index); }
    LegionMemberInfoData* getLegionMemberInfoDataForId(int roleId) const;
    // Drops null but does not look for duplicates: a character added twice stays twice, and the
    // lookup by id finds the first.
    void addLegionMemberInfo(LegionMemberInfoData* member) {
        if (member) members.emplace_back(member);
    }
    LegionDonationData* getLegionDonationDataForId(int roleId) const;
    // Returns a reference, so a caller can fill or clear the ranking in place; false selects index
    // 0 and true index 1.
    RefList<LegionInfoData>& getLegionRankingDatas(bool second) { return second ? rankings[1] : rankings[0]; }
    // Returns a copy, so changing the result does not touch the stored rules.
    std::vector<T_LEGIONRANKINGREWARD> getLegionRuleDatas(bool second) const { return second ? rules[1] : rules[0]; }
    // Overwrites the amounts in rows that already exist for the role; a role not in the ranking
    // gets no new row.
    void setMyGoldAndPro(int roleId, std::int64_t gold, int prosperity);
    void cleanData();

    RefList<LegionMemberInfoData> members;
    RefList<LegionInfoData> legions;
    RefList<LegionMessage> messages;
    RefList<LegionDonationData> donations;
    RefList<LegionDonationData> donationResults;
    std::array<RefList<LegionInfoData>, 2> rankings;
    RefList<LegionMemberInfoData> applicants;
    // Four columns of one table: index i in each describes the same role. Sorting or removing rows
    // has to treat all four alike, or amounts end up beside the wrong name.
    struct Contribution {
        std::vector<int> roleIds;
        std::vector<std::string> names;
        std::vector<std::int64_t> gold;
        std::vector<int> prosperity;
    } contribution;
    // Filled only by init, from rule queries 0 and 1 in that order; cleanData leaves them in
    // place, so they outlast a change of legion.
    std::array<std::vector<T_LEGIONRANKINGREWARD>, 2> rules;
};
