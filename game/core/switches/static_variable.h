// Process-wide switches the server turns on for this player, offers, tutorial hints and counters of the login.
#pragma once

#include <cstdint>
#include <string>

namespace StaticVariable {

// Each switch named once, with its value at load; OnResetGame puts every one back.
// clang-format off
#define BRENMOOR_SWITCHES(X) \
    X(bool, s_bIsOpenAnnouncement, false) \
    X(bool, s_bIsOpenRecharge, false) \
    X(bool, s_bIsOpenActivity, false) \
    X(bool, s_bIsOpenAnswerBook, false) \
    X(bool, s_bIsOpenMonthCard, false) \
    X(bool, s_bIsOpenRechargeSilver, false) \
    X(bool, s_bIsOpenHangUp, false) \
    X(bool, s_bIsOpenTreasures, false) \
    X(int, s_nMaxfactionMemberAmount, 0) \
    X(bool, s_bIsOpenChirpaShare, false) \
    X(bool, s_bIsRanking, false) \
    X(bool, s_bIsAssistant, false) \
    X(bool, s_bIsQualityUp, false) \
    X(bool, s_bIsFriends, false) \
    X(bool, s_bIsRewardTask, false) \
    X(bool, s_bIsGamePlayerSp, false) \
    X(bool, s_bIsGameOnline, false) \
    X(bool, s_bIsGameVIP, false) \
    X(bool, s_bIsGuild, false) \
    X(bool, s_bIsArena, false) \
    X(bool, s_bIsOpenGameRecharge, false) \
    X(bool, s_bIsOpenSpree, false) \
    X(bool, s_bOpenAD, false) \
    X(bool, s_bInstanceSpeed, true) \
    X(bool, s_bChongZhi, false) \
    X(std::string, s_sShareContent, "") \
    X(std::string, s_sShareUrl, "") \
    X(                                                     int, s_nShareReward, 0) \
    X(std::string, s_sSharePicConnect, "") \
    X(std::string, m_sContactInformation, "") \
    X(std::string, s_sSpreeID, "") \
    X(                                                std::string, s_sSpreeName, "") \
    X(int, s_nSpreeValue, 0) \
    X(bool, s_bGuideDayAndEliteTask, false) \
    X(bool, s_bGuideEquipment, false) \
    X(bool, s_bGuideRisingStar, false) \
    X(bool, s_bGuideShop, false) \
    X(bool, s_bGuideGetKa, false) \
    X(unsigned, s_uEnterSceneCount, 0u) \
    X(bool, s_bActivityCentreWaits, false) \
    X(unsigned, s_uTestModeLevel, 0u)

// Resource-update marks, kept with the resource configuration store; OnResetOther clears them.
#define BRENMOOR_UPDATE_MARKS(X) \
    X(int, s_nActivityUpdateLevelRank, 0) \
    X(int, s_nTempActivityUpdateLevelRank, 0) \
    X(std::int16_t, s_nActivityUpdateCompleteMark, 0) \
    X(std::int16_t, s_nTempActivityUpdateCompleteMark, 0)
// clang-format on

#define BRENMOOR_DECLARE_SWITCH(type, name, initial) extern type name;
BRENMOOR_SWITCHES(BRENMOOR_DECLARE_SWITCH)
BRENMOOR_UPDATE_MARKS(BRENMOOR_DECLARE_SWITCH)
#undef BRENMOOR_DECLARE_SWITCH

void OnResetGame();
void OnResetOther();
void OnReset();

}  // namespace StaticVariable
