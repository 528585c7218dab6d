// The names of the callback events through which the parts of the client talk, with their ids.
#pragma once

#include <string_view>

namespace Events {

// X(name, id) for every callback event, in id order. An id is never reused for another name. An event with a payload
// of its own names its fields in event_payloads.h; the comment of any other event raised with a parameter block names
// the byte offsets of the slots its raisers fill (see event_param.h).
#define BRENMOOR_CALLBACK_EVENTS(X)                                                                \
    X(CE_CHECK_NAME_RESULT, 0) /* 0 */                                                             \
    X(CE_NET_DISCONNECTED, 2)                                                                      \
    X(CE_SCENE_ENTERED, 8) /* 0 */                                                                 \
    X(CE_DIG_TREASURE_RESERVED_17, 17)                                                             \
    X(CE_DIG_TREASURE_RESERVED_23, 23)                                                             \
    X(CE_DEVICE_SHAKE, 24)                                                                         \
    X(CE_DOWNLOAD_INIT, 25)                                                                        \
    X(CE_QUERY_TARGET_ITEM_NUM, 27) /* item id at byte 0 */                                        \
    X(CE_DIG_TREASURE_RESERVED_28, 28)                                                             \
    X(CE_UI_DELETE_ALL, 39) /* by the town screen on logout, account switch and return to login */ \
    X(CE_SWITCH_ACCOUNT_EXIT_GAME, 40)                                                             \
    X(CE_DATA_RESET, 41)                                                                           \
    X(CE_MAIN_UI_OPEN, 42)  /* 0 */                                                                \
    X(CE_SKILL_CD_STOP, 43) /* 0 */                                                                \
    X(CE_MAIN_UI_HIDE, 44)                                                                         \
    X(CE_MAIN_UI_SHOW, 45)                                                                         \
    X(CE_MAIN_UI_HIDE_ONLY, 46)                                                                    \
    X(CE_PLAYER_DATA_CHANGED, 47)    /* 0 */                                                       \
    X(CE_MAIN_TREASURES_REFRESH, 48) /* 0 */                                                       \
    X(CE_MAIN_PLAYERS_WALK, 49)                                                                    \
    X(CE_CHAT_SHOW, 50)                                                                            \
    X(CE_CHAT_HIDE, 51)                                                                            \
    X(CE_CHAT_RECEIVE, 52)                                                                         \
    X(CE_CHAT_CHANNEL_RESET, 53)                                                                   \
    X(CE_CHAT_RESERVED_54, 54)                                                                     \
    X(CE_CHAT_VIEW_UPDATE, 55)                                                                     \
    X(CE_CHAT_INSERT_SHOW, 56)                                                                     \
    X(CE_CHAT_ITEM_SELECT, 57)                                                                     \
    X(CE_MEMBER_UPDATE_SHOW, 58)                                                                   \
    X(CE_MEMBER_LIST_REQUEST, 59)                                                                  \
    X(CE_MEMBER_LIST_REQUEST_FOR_DONATION, 60)                                                     \
    X(CE_LINEUP_ADJUST_RESULT, 61)  /* 0 */                                                        \
    X(CE_LINEUP_DEFAULT_RESULT, 62) /* 0 */                                                        \
    X(CE_ACHIEVEMENT_SHOW, 64)                                                                     \
    X(CE_ACHIEVEMENT_HIDE, 65)                                                                     \
    X(CE_ACHIEVEMENT_LIST_RECEIVED, 66)                                                            \
    X(CE_ACHIEVEMENT_RED_POINT_REFRESH, 67)                                                        \
    X(CE_ACHIEVEMENT_REWARD_RECEIVED, 68) /* 180, 184 */                                           \
    X(CE_PACKAGE_SHOW, 69)                /* 0, 4 */                                               \
    X(CE_PACKAGE_HIDE, 70)                                                                         \
    X(CE_EQUIPMENT_UP_RESULT, 71) /* 0 */                                                          \
    X(CE_ITEM_INFO_SHOW, 72)      /* 0, 4, 8 */                                                    \
    X(CE_ITEM_INFO_HIDE, 73)                                                                       \
    X(CE_ITEM_TRADE_SHOW, 74) /* 0, 4 */                                                           \
    X(CE_SKILL_INFO_SHOW, 75) /* 0, 4, 8 */                                                        \
    X(CE_FRIEND_SHOW, 76)                                                                          \
    X(CE_FRIEND_HIDE, 77)                                                                          \
    X(CE_LEGION_REQUEST, 80)                                                                       \
    X(CE_LEGION_INFO_RECEIVED, 81)                                                                 \
    X(CE_LEGION_MESSAGES_RECEIVED, 82)                                                             \
    X(CE_LEGION_DONATION_LIST_RECEIVED, 83)                                                        \
    X(CE_LEGION_RANKING_RECEIVED, 84) /* 0 */                                                      \
    X(CE_LEGION_APPLY_LIST_RECEIVED, 85)                                                           \
    X(CE_LEGION_DONATION_RESULT, 86)                                                               \
    X(CE_LEGION_DONATION_LIST_REQUEST, 87)                                                         \
    X(CE_LEGION_APPROVAL_RESULT, 88)                                                               \
    X(CE_ORNAMENT_RESURRECTION, 89) /* 0 */                                                        \
    X(CE_RESURRECTION, 90)                                                                         \
    X(CE_ADD_SUCCEED_TIP, 91) /* 180 */                                                            \
    X(CE_LEGION_QUIT_RESULT, 92)                                                                   \
    X(CE_LEGION_DISBANDED, 93)   /* 0 */                                                           \
    X(CE_LEGION_SEAT_RESULT, 94) /* 0 */                                                           \
    X(CE_LEGION_SEARCH_REQUEST, 95)                                                                \
    X(CE_LEGION_APPLY_RESULT, 96)                                                                  \
    X(CE_LEGION_SEARCH_RECEIVED, 97) /* 0 */                                                       \
    X(CE_LEGION_HIDE, 98)                                                                          \
    X(CE_LEGION_CREATED, 99) /* 180 */                                                             \
    X(CE_LEGION_CREATE_HIDE, 100)                                                                  \
    X(CE_TASK_SHOW, 101)                                                                           \
    X(CE_TASK_HIDE, 102)                                                                           \
    X(CE_TASK_REWARD_SHOW, 103)                                                                    \
    X(CE_TASK_REWARD_RECEIVED, 104)                                                                \
    X(CE_CHAPTER_REQUEST, 105) /* 0 */                                                             \
    X(CE_CHAPTER_SHOW_AT, 106) /* 0, 4 */                                                          \
    X(CE_CHAPTER_SHOW, 107)    /* 0 */                                                             \
    X(CE_CHAPTER_SHOW_NEXT, 108)                                                                   \
    X(CE_CHAPTER_HIDE, 109)                                                                        \
    X(CE_CHAPTER_REFRESH, 110)                                                                     \
    X(CE_BATTLE_START_SHOW, 111)                                                                   \
    X(CE_BATTLE_START_HIDE, 112)                                                                   \
    X(CE_BATTLE_CHAPTER_GOAL_SHOW, 113)                                                            \
    X(CE_BATTLE_LOSE_SHOW, 114)                                                                    \
    X(CE_BATTLE_WIN_SHOW, 115)                                                                     \
    X(CE_MAIL_LIST_RECEIVED, 116)                                                                  \
    X(CE_MAIL_HIDE, 117)                                                                           \
    X(CE_MAIL_LIST_REFRESH, 118)                                                                   \
    X(CE_MAIL_UNREAD_COUNT_RECEIVED, 119)                                                          \
    X(CE_MAIL_CONTENT_RECEIVED, 120)                                                               \
    X(CE_MAIL_ATTACHMENT_RECEIVED, 121)                                                            \
    X(CE_MAIL_DELETED, 122)                                                                        \
    X(CE_INSTANCE_TYPE_OPEN_REQUEST, 123)                                                          \
    X(CE_INSTANCE_TYPE_OPEN_RECEIVED, 124) /* 180 */                                               \
    X(CE_INSTANCE_HIDE, 125)                                                                       \
    X(CE_TASK_REWARD_CLAIM, 126) /* 0 */                                                           \
    X(CE_TASK_REWARD_CLOSED, 127)                                                                  \
    X(CE_INSTANCE_REPORT_SHOW, 128)                                                                \
    X(CE_INSTANCE_SPEED_RANKING_RECEIVED, 129) /* 180 */                                           \
    X(CE_INSTANCE_SPEED_RANKING_REQUEST, 130)  /* 0, 4 */                                          \
    X(CE_INSTANCE_RANKING_HIDE, 131)                                                               \
    X(CE_INSTANCE_BAR_SHOW, 132) /* 0, 4, 8, 12 */                                                 \
    X(CE_INSTANCE_BAR_RESTORE, 133)                                                                \
    X(CE_INSTANCE_BAR_SHOW_PART, 134)                                                              \
    X(CE_CHAPTER_DIALOG_SHOW, 135)                                                                 \
    X(CE_INSTANCE_SECTION_SHOW, 136) /* 0 */                                                       \
    X(CE_GAME_SCENE_INSTANCE_INIT, 137)                                                            \
    X(CE_INSTANCE_JOINED, 138) /* 0 */                                                             \
    X(CE_ENEMY_DEATH, 139)                                                                         \
    X(CE_SPRITE_DEATH, 140)   /* 0, 4 */                                                           \
    X(CE_FOLLOWER_DEATH, 141) /* 0, 4 */                                                           \
    X(CE_CHAPTER_END_SEND, 142)                                                                    \
    X(CE_INSTANCE_RESULT_SHOW, 143) /* 0, 8, 184 */                                                \
    X(CE_GO_HOME, 144)                                                                             \
    X(CE_INSTANCE_DIALOG, 145)            /* 0, 4, 8 */                                            \
    X(CE_INSTANCE_START_DIALOG_SHOW, 146) /* 0 */                                                  \
    X(CE_ORNAMENT_EXIT_SEND, 147)         /* 0, 4 */                                               \
    X(CE_INSTANCE_SWEEP_BAR_REFRESH, 148)                                                          \
    X(CE_CHAPTER_SP_REFRESH, 149)                                                                  \
    X(CE_CHAPTER_INFO_RECEIVED, 150)                                                               \
    X(CE_CHAPTER_DEVIL_START_HIDE, 151)                                                            \
    X(CE_GUAJI_RESULT_SHOW, 152) /* 0, 184 */                                                      \
    X(CE_ARENA_SHOW, 153)                                                                          \
    X(CE_BABEL_REQUEST, 155)                                                                       \
    X(CE_ARENA_DATA_INIT, 156)                                                                     \
    X(CE_ARENA_GO, 157)                                                                            \
    X(CE_CAMP_ENTER, 158)                                                                          \
    X(CE_DROP_GOODS, 159)          /* 180 */                                                       \
    X(CE_NPC_END_POINT, 160)       /* 0 */                                                         \
    X(CE_ARENA_BATTLE_END, 161)    /* 0, 4, 8, 12, 16 */                                           \
    X(CE_ARENA_INFO_RECEIVED, 162) /* 0 */                                                         \
    X(CE_ARENA_CLOSE, 163)                                                                         \
    X(CE_ARENA_RANK_REFRESH, 164) /* 0 */                                                          \
    X(CE_ARENA_COMBAT_LOG_RECEIVED, 165)                                                           \
    X(CE_PLAYER_MESSAGE_REQUEST, 166) /* 0 */                                                      \
    X(CE_HANG_REQUEST, 167)                                                                        \
    X(CE_HANG_INFO_RECEIVED, 168)                                                                  \
    X(CE_HANG_HIDE, 169)                                                                           \
    X(CE_HANG_REWARD_RECEIVED, 170)                                                                \
    X(CE_HANG_STOP_RECEIVED, 171)                                                                  \
    X(CE_HANG_ADD_RECEIVED, 172)                                                                   \
    X(CE_RANKING_REQUEST, 173)                                                                     \
    X(CE_RANKING_HIDE, 174)                                                                        \
    X(CE_RANKING_PLAYER_INFO_RECEIVED, 175) /* 180 */                                              \
    X(CE_RANKING_PLAYER_INFO_HIDE, 176)                                                            \
    X(CE_RANKING_RECEIVED, 177)                                                                    \
    X(CE_RANKING_ORNAMENT_RECEIVED, 178) /* 180 */                                                 \
    X(CE_SHOP_REQUEST, 179)              /* 0 */                                                   \
    X(CE_SHOP_RECEIVED, 180)             /* 0 */                                                   \
    X(CE_SHOP_HIDE, 181)                                                                           \
    X(CE_RECHARGE_DIAMOND_REQUEST, 182)                                                            \
    X(CE_RECHARGE_COIN_REQUEST, 183)                                                               \
    X(CE_RECHARGE_GOLD_KEY_REQUEST, 184)                                                           \
    X(CE_RECHARGE_RECEIVED, 185) /* 0 */                                                           \
    X(CE_RECHARGE_SHOW, 186)                                                                       \
    X(CE_RECHARGE_HIDE, 187)                                                                       \
    X(CE_VIP_GIFT_RECEIVED, 188)                                                                   \
    X(CE_RECHARGE_BUY, 189) /* 0 */                                                                \
    X(CE_SHARE_SHOW, 190)                                                                          \
    X(CE_FIRST_RECHARGE_SHOW, 191)                                                                 \
    X(CE_FIRST_RECHARGE2_SHOW, 192)                                                                \
    X(CE_FIRST_RECHARGE_HIDE, 193)                                                                 \
    X(CE_INPUT_KEY_SHOW, 194)                                                                      \
    X(CE_INPUT_KEY_HIDE, 195)                                                                      \
    X(CE_AFFICHE_SHOW, 196) /* 180, 184 */                                                         \
    X(CE_AFFICHE_HIDE, 197)                                                                        \
    X(CE_ACTIVITY_SHOW, 198)                                                                       \
    X(CE_ACTIVITY_HIDE, 199)                                                                       \
    X(CE_ACTIVITY_REWARD_RECEIVED, 200)                                                            \
    X(CE_ACTIVITY_LIST_REQUEST, 201)                                                               \
    X(CE_ACTIVITY_NEW_SHOW, 202)                                                                   \
    X(CE_ANSWER_BOOK_REFRESH, 203)                                                                 \
    X(CE_ANSWER_BOOK_SHOW, 204)                                                                    \
    X(CE_SETTING_SHOW, 205)                                                                        \
    X(CE_SETTING_HIDE, 206)                                                                        \
    X(CE_SETTING_BATTLE_SHOW, 207)                                                                 \
    X(CE_SETTING_BATTLE_HIDE, 208)                                                                 \
    X(CE_SETTING_MSG_STAR_SEND, 209)                                                               \
    X(CE_BATTLE_QUIT, 210)                                                                         \
    X(CE_APP_ENTER_BACKGROUND, 218)                                                                \
    X(CE_APP_ENTER_FOREGROUND, 219)                                                                \
    X(CE_LOGIN_UI_INIT, 220)                                                                       \
    X(CE_LOGIN_HEAD_SELECTED, 221) /* 0 */                                                         \
    X(CE_PASSPORT_SHOW, 222)                                                                       \
    X(CE_PASSPORT_HIDE, 223)                                                                       \
    X(CE_PASSPORT_RECONNECT, 224)                                                                  \
    X(CE_NET_CONNECTED, 227)                                                                       \
    X(CE_NET_CONNECTION_CONFIRMED, 228)                                                            \
    X(CE_NET_RECONNECTED, 229)                                                                     \
    X(CE_NET_RECONNECT_RESULT, 230)     /* 0 */                                                    \
    X(CE_NOTICE_RECEIVED, 231)          /* 180, 184 */                                             \
    X(CE_ACTIVITY_DETAIL_RECEIVED, 232) /* 0 */                                                    \
    X(CE_ACTIVITY_COUNTDOWN_REQUEST, 233)                                                          \
    X(CE_ACTIVITY_COUNTDOWN_RECEIVED, 234)                                                         \
    X(CE_ACTIVITY_COUNTDOWN_REFRESH, 235)                                                          \
    X(CE_ACTIVITY_SHOP_RECEIVED, 236)                                                              \
    X(CE_LOGIN_SUCCEEDED, 238) /* 0 */                                                             \
    X(CE_PLATFORM_SHARE_SUCCEEDED, 239)                                                            \
    X(CE_AD_TRACKING_REPORT, 240) /* 0 */                                                          \
    X(CE_ROLE_DATA_READY, 241)                                                                     \
    X(CE_MEMBER_LIST_RECEIVED, 242)                                                                \
    X(CE_RANDOM_NAME_RECEIVED, 243) /* 180 */                                                      \
    X(CE_GUIDE_MEMBER_GROUP_SHOW, 244)                                                             \
    X(CE_MEMBER_GROUP_SHOW, 245)                                                                   \
    X(CE_MEMBER_GROUP_HIDE, 246)                                                                   \
    X(CE_FOLLOWER_DATA_CHANGED, 247) /* 0 */                                                       \
    X(CE_PACKAGE_ITEMS_CHANGED, 248) /* 0, 4, 8, 184 */                                            \
    X(CE_PACKAGE_RED_POINT_REFRESH, 249)                                                           \
    X(CE_PACKAGE_DATA_CHANGED, 250)                                                                \
    X(CE_MY_RANK_DATA_CHANGED, 251)                                                                \
    X(CE_BATTLE_SKILLS_UPDATE, 252)                                                                \
    X(CE_RE_SKILL_UPDATE, 253)                                                                     \
    X(CE_RE_SKILL_UPDATE_PARAM, 254)                                                               \
    X(CE_RESURRECTION_TIP_REFRESH, 255)                                                            \
    X(CE_COMBINE_SKILL_UPDATE, 256)                                                                \
    X(CE_COMBINE_SKILL_ADD, 257)                                                                   \
    X(CE_RECHARGE_FAILED, 258)                                                                     \
    X(CE_MAIN_RESERVED_259, 259)                                                                   \
    X(CE_MAIN_WAR_DATA_REFRESH, 260)                                                               \
    X(CE_ATTACK_TARGET_CHANGED, 261) /* 0, 4 */                                                    \
    X(CE_SKILL_DATA_CHANGED, 262)    /* 0 */                                                       \
    X(CE_PLAYER_INFO_REFRESH, 263)                                                                 \
    X(CE_FOLLOWER_ACTIVATED, 264) /* 0, 4, 8 */                                                    \
    X(CE_MEMBER_MAIN_RIGHT_REFRESH, 265)                                                           \
    X(CE_MEMBER_MAIN_RIGHT_SHOW, 266)                                                              \
    X(CE_GET_MEMBER_REQUEST, 267)                                                                  \
    X(CE_GET_MEMBER_SHOW, 268)                                                                     \
    X(CE_GET_MEMBER_RESULT, 269) /* 8, 180, 184 */                                                 \
    X(CE_ITEMS_REWARD_SHOW, 270) /* 8, 12, 180, 184, 196 */                                        \
    X(CE_BACK_TO_LOGIN, 271)                                                                       \
    X(CE_KICKED_OUT, 272)                                                                          \
    X(CE_MONSTER_CALLED_OUT, 273) /* 0, 8, 12, 184 */                                              \
    X(CE_SHOW_PROMPT, 274)        /* 0, 8, 12, 16, 184 */                                          \
    X(CE_SHOW_MESSAGE_POWER, 275) /* 0, 8, 12, 16, 184 */                                          \
    X(CE_PLATFORM_LOGIN_READY, 276)                                                                \
    X(CE_PLATFORM_RECHARGE_SEND, 277) /* 180 */                                                    \
    X(CE_OTHER_LOGIN, 278)                                                                         \
    X(CE_PLATFORM_REGION_LOGIN, 279)                                                               \
    X(CE_PLATFORM_BIND_SHOW, 280)                                                                  \
    X(CE_PLATFORM_LOGIN_START, 281)                                                                \
    X(CE_PLATFORM_ACCOUNT_CHANGED, 282)                                                            \
    X(CE_CHANNEL_LOGIN, 283)                                                                       \
    X(CE_CHANNEL_LOGIN_NEW, 284)                                                                   \
    X(CE_CHANNEL_LOGIN_AFTER_AFFICHE, 285)                                                         \
    X(CE_PLATFORM_SDK_LOGIN, 286) /* 0 */                                                          \
    X(CE_PLATFORM_LOGIN_SUCCEEDED, 287)                                                            \
    X(CE_PLATFORM_SWITCH_ACCOUNT_PMQZ, 288)                                                        \
    X(CE_PLATFORM_LOGOUT_SUCCEEDED, 289)                                                           \
    X(CE_OS_RECHARGE_SEND, 290)                                                                    \
    X(CE_GOLD_REFRESH, 291)                                                                        \
    X(CE_TASK_TRACK_CHAPTER, 292) /* 0 */                                                          \
    X(CE_TASK_TRACK_MONSTER, 293) /* 0, 4 */                                                       \
    X(CE_TASK_TRACK_ROLE, 294)    /* 0 */                                                          \
    X(CE_TASK_TRACK_UP_ROLE, 295)                                                                  \
    X(CE_TASK_TRACK_UP_SKILL, 296) /* 0, 4, 8 */                                                   \
    X(CE_TASK_TRACK_GOODS, 297)    /* 0, 4 */                                                      \
    X(CE_TASK_TRACK_GOLD, 298)     /* 0 */                                                         \
    X(CE_TASK_TRACK_UP_ROLE_STAR, 299)                                                             \
    X(CE_TASK_TRACK_ARENA, 300)                                                                    \
    X(CE_TASK_TRACK_FIGHT, 301)                                                                    \
    X(CE_TASK_TRACK_NORMAL_CHAPTER, 302)                                                           \
    X(CE_TASK_TRACK_HARD_CHAPTER, 303)                                                             \
    X(CE_TASK_TRACK_DEMON_NORMAL_CHAPTER, 304)                                                     \
    X(CE_TASK_TRACK_ANGLE_NORMAL_CHAPTER, 305)                                                     \
    X(CE_TASK_TRACK_DEMON_HARD_CHAPTER, 306)                                                       \
    X(CE_TASK_TRACK_ANGLE_HARD_CHAPTER, 307)                                                       \
    X(CE_TASK_TRACK_INSTANCE, 308) /* 0 */                                                         \
    X(CE_TASK_TRACK_UP_ROLE_ONCE, 309)                                                             \
    X(CE_TASK_TRACK_MALL_BUY, 310)                                                                 \
    X(CE_TASK_TRACK_GOOD_DRAW, 311) /* 0 */                                                        \
    X(CE_TASK_TRACK_TREASURE, 312)                                                                 \
    X(CE_TASK_STATE_CHANGED, 313)                                                                  \
    X(CE_EQUIPMENT_SHOW, 314) /* 0 */                                                              \
    X(CE_EQUIPMENT_HIDE, 315)                                                                      \
    X(CE_EQUIPMENT_DATA_CHANGED, 316)                                                              \
    X(CE_EQUIPMENT_PART_SHOW, 317) /* 0 */                                                         \
    X(CE_EQUIPMENT_PART_HIDE, 318)                                                                 \
    X(CE_ENERGY_RECHARGE_DATA_RECEIVED, 319) /* 0, 4, 8 */                                         \
    X(CE_ENERGY_RECHARGE_DATA_REQUEST, 320)                                                        \
    X(CE_LEGION_FLAG_CHOOSE_SHOW, 321) /* 0 */                                                     \
    X(CE_LEGION_FLAG_CHOSEN, 322)      /* 0 */                                                     \
    X(CE_LEGION_MODIFY, 323)                                                                       \
    X(CE_LEGION_SPEAK_RESULT, 324) /* 180 */                                                       \
    X(CE_LEGION_MODIFY_RESULT, 325)                                                                \
    X(CE_LEGION_DONATION_CHANGED, 326)                                                             \
    X(CE_MEMBER_LIST_HIDE, 327)                                                                    \
    X(CE_LEGION_REFRESH, 328)                                                                      \
    X(CE_LEGION_UPGRADE_RESULT, 329) /* 0, 4, 8, 12 */                                             \
    X(CE_LEGION_DEVOTE_RANKING_RECEIVED, 330)                                                      \
    X(CE_PLAYER_HEAD_CHOOSE_SHOW, 331) /* 0, 4 */                                                  \
    X(CE_PLAYER_HEAD_CHOSEN, 332)      /* 0 */                                                     \
    X(CE_MEMBER_LEVEL_UP_RESULT, 333)  /* 180, 184 */                                              \
    X(CE_MEMBER_STAR_UP_RESULT, 334)   /* 180, 184 */                                              \
    X(CE_PLAYER_LEVEL_UP, 335)         /* 0, 4, 8, 12 */                                           \
    X(CE_MEMBER_ACTIVE_SHOW, 336)      /* 180, 184, 188 */                                         \
    X(CE_ITEM_INFO_OPENED, 337)                                                                    \
    X(CE_VICTORY_FOLLOWER_UPGRADE, 338) /* 0 */                                                    \
    X(CE_LOGIN_FIRST_GAME_FLAG, 339)    /* 0 */                                                    \
    X(CE_MAIN_UI_SHOWN, 340)                                                                       \
    X(CE_AFFICHE_REQUEST, 341) /* 0 */                                                             \
    X(CE_FACTION_BATTLE_SHOW, 342)                                                                 \
    X(CE_FACTION_BATTLE_UPDATE, 343)                                                               \
    X(CE_FACTION_BATTLE_ENROLL_DATA_RECEIVED, 344) /* 0 */                                         \
    X(CE_FACTION_BATTLE_SITUATION_RECEIVED, 345)                                                   \
    X(CE_FACTION_BATTLE_RESERVED_346, 346)                                                         \
    X(CE_FACTION_BATTLE_REQUEST, 347)                                                              \
    X(CE_FACTION_BATTLE_ENROLL_SHOW, 348)                                                          \
    X(CE_FACTION_BATTLE_ENROLL_HIDE, 349)                                                          \
    X(CE_FACTION_BATTLE_PLAYER_REPORT_SHOW, 350)                                                   \
    X(CE_FACTION_BATTLE_PLAYER_REPORT_HIDE, 351)                                                   \
    X(CE_FACTION_BATTLE_FOLLOWER_REPORT_SHOW, 352)                                                 \
    X(CE_FACTION_BATTLE_FOLLOWER_REPORT_HIDE, 353)                                                 \
    X(CE_FACTION_BATTLE_END, 354)                                                                  \
    X(CE_TO_LOGIN_SCENE, 355)                                                                      \
    X(CE_TO_LOGIN_SCENE_AFTER_LOGOUT, 356)                                                         \
    X(CE_MONSTER_TRIGGER, 357) /* 0, 124, 128 */                                                   \
    X(CE_LOSE_TIP_EQUIPMENT, 358)                                                                  \
    X(CE_LOSE_TIP_SKILL, 359)                                                                      \
    X(CE_LOSE_TIP_MEMBER, 360)                                                                     \
    X(CE_SHARE_STATE_REFRESH, 361)                                                                 \
    X(CE_HANG_STATE_REFRESH, 362)                                                                  \
    X(CE_ACTIVITY_STATE_REFRESH, 363)                                                              \
    X(CE_MAIN_TEAM_REFRESH, 364)                                                                   \
    X(CE_MONTH_PAY_STATE_REFRESH, 365)                                                             \
    X(CE_ASK_NUM_REFRESH, 366)                                                                     \
    X(CE_MONTH_PAY_SHOW, 367)                                                                      \
    X(CE_MONTH_PAY_DATA_RECEIVED, 368)                                                             \
    X(CE_ACTIVITY_SHOP_SHOW, 369)                                                                  \
    X(CE_PLAYER_INFO_RESULT_SHOW, 370)                                                             \
    X(CE_EQUIPMENT_NEW_SHOW, 371) /* 0, 4 */                                                       \
    X(CE_EQUIPMENT_NEW_HIDE, 372) /* 0 */                                                          \
    X(CE_EQUIPMENT_NEW_FROM_ITEM, 373)                                                             \
    X(CE_EQUIP_MEMBER_LIST_SHOW, 374) /* 0 */                                                      \
    X(CE_VITALITY_RECOVERY_TIMER_OPEN, 375)                                                        \
    X(CE_MONSTER_INFO_SHOW, 376) /* 0 */                                                           \
    X(CE_MAIN_TEAM_DATA_CHANGED, 377)                                                              \
    X(CE_OPEN_GAME_UI, 378)                                                                        \
    X(CE_CHARACTER_CLICK_REFRESH, 379) /* 0 */                                                     \
    X(CE_POWER_CHANGED, 380)           /* 0 */                                                     \
    X(CE_EQUIPMENT_INQUIRY_RECEIVED, 381)                                                          \
    X(CE_PACKAGE_SHOW_FOR_EQUIPMENT, 382) /* 0, 4 */                                               \
    X(CE_PLAYER_MESSAGE_RECEIVED, 383)    /* 180 */                                                \
    X(CE_ORNAMENT_INTO_REQUEST, 384)      /* 0, 4 */                                               \
    X(CE_ORNAMENT_REQUEST, 385)                                                                    \
    X(CE_ORNAMENT_TYPE_REQUEST, 386)                                                               \
    X(CE_ORNAMENT_BAR_SHOW, 387)                                                                   \
    X(CE_ORNAMENT_BAR_HIDE, 388)                                                                   \
    X(CE_ORNAMENT_VICTORY_SHOW, 389) /* 0, 4, 8, 24, 28, 32, 192, 196, 200 */                      \
    X(CE_TREASURE_TRADE_SHOW, 390)   /* 0 */                                                       \
    X(CE_ORNAMENT_SELL_REQUEST, 391) /* 0 */                                                       \
    X(CE_TREASURE_CLICK_SHOW, 392)   /* 180 */                                                     \
    X(CE_TREASURE_CLICK_HIDE, 393)                                                                 \
    X(CE_ORNAMENT_SHOW, 394) /* 180 */                                                             \
    X(CE_TREASURE_CHANGED, 395)                                                                    \
    X(CE_HEARTBEAT_RECEIVED, 396)    /* 0, 8, 64 */                                                \
    X(CE_FOLLOWER_INFO_REQUEST, 397) /* 0 */                                                       \
    X(CE_TRANSPORT_OPEN, 398)                                                                      \
    X(CE_NEXT_SCENE_TO_INSTANCE, 399)                                                              \
    X(CE_INSTANCE_DATA_INIT, 400)                                                                  \
    X(CE_SLIDE_SCREEN, 401)                                                                        \
    X(CE_STAT_SET_USER, 402)      /* 0, 4, 8, 192 */                                               \
    X(CE_STAT_SET_LEVEL, 403)     /* 0 */                                                          \
    X(CE_STAT_REWARD, 404)        /* 0, 184 */                                                     \
    X(CE_STAT_PURCHASE, 405)      /* 4, 8, 180 */                                                  \
    X(CE_STAT_USE, 406)           /* 4, 180 */                                                     \
    X(CE_STAT_MISSION_BEGIN, 407) /* 180 */                                                        \
    X(CE_STAT_MISSION_COMPLETED, 408)                                                              \
    X(CE_STAT_MISSION_FAILED, 409) /* 0, 4, 180 */                                                 \
    X(CE_STAT_CHEAT, 410)          /* 0 */                                                         \
    X(CE_STAT_TRACK_EVENT, 411)    /* 0, 4, 8, 12, 196 */                                          \
    X(CE_STAT_STEP, 412)           /* 180 */                                                       \
    X(CE_CHEAT_SHOW, 413)                                                                          \
    X(CE_NET_BREAK_OFF_SHOW, 414)                                                                  \
    X(CE_TASK_RESERVED_415, 415)                                                                   \
    X(CE_GUIDE_SHOW, 416) /* 0, 4 */                                                               \
    X(CE_GUIDE_HIDE, 417)                                                                          \
    X(CE_GUIDE_STATE_SEND, 418) /* 0 */                                                            \
    X(CE_AUTO_FIGHTING_SET, 419)                                                                   \
    X(CE_FOLLOWER_MAIN_HIDE, 420)                                                                  \
    X(CE_GUIDE_GROUP_FOLLOWER_SELECT, 421) /* 0 */                                                 \
    X(CE_MEMBER_RESERVED_422, 422)                                                                 \
    X(CE_MEMBER_GROUP_LEAVE, 423)                                                                  \
    X(CE_MEMBER_LEVEL_UP_ALL_SHOW, 424)                                                            \
    X(CE_TREASURE_LEFT_SHOW, 425)                                                                  \
    X(CE_MEMBER_EQUIPMENT_ADD, 426)                                                                \
    X(CE_GUIDE_TASK_GOTO, 427)                                                                     \
    X(CE_GUIDE_INSTANCE_BATTLE, 428)                                                               \
    X(CE_COMBINE_SKILL_CLICK, 429)                                                                 \
    X(CE_MEMBER_GROUP_INFO_CLICK, 430)                                                             \
    X(CE_MEMBER_MAIN_TREASURE_CLICK, 431)                                                          \
    X(CE_MEMBER_MAIN_EQUIPMENT_CLICK, 432)                                                         \
    X(CE_MEMBER_MAIN_SKILL_CLICK, 433)                                                             \
    X(CE_MEMBER_SKILL_SCROLL_UP, 434)                                                              \
    X(CE_LOTTERYED_SHOW, 435)                                                                      \
    X(CE_SYSTEM_OPEN_CHECK, 436) /* 0, 4 */                                                        \
    X(CE_MEMBER_ATTRIBUTE_STAR_UP, 437)                                                            \
    X(CE_MEMBER_ATTRIBUTE_DESC_SHOW, 438)                                                          \
    X(CE_GET_MEMBER_DATA_REFRESH, 439)                                                             \
    X(CE_SHOW_MSG_2691, 440)                                                                       \
    X(CE_SHOW_MSG_2433, 441)                                                                       \
    X(CE_FOLLOWER_ACTIVATION_REQUEST, 442) /* 0 */                                                 \
    X(CE_PLAYER_LEVEL_UP_HIDE, 443)                                                                \
    X(CE_MEMBER_GROUP_CLOSE, 444)                                                                  \
    X(CE_FOLLOWER_MESSAGE_REQUEST, 445) /* 0 */                                                    \
    X(CE_TASK_RESERVED_446, 446)                                                                   \
    X(CE_TASK_RESERVED_447, 447)                                                                   \
    X(CE_TASK_RESERVED_448, 448)                                                                   \
    X(CE_GUIDE_GROUP_FOLLOWER_SELECT_2, 449)                                                       \
    X(CE_INSTANCE_DATA_REFRESH, 450)                                                               \
    X(CE_FOLLOWER_STAR_UP_ITEMS_RECEIVED, 451) /* 0 */                                             \
    X(CE_SYSTEM_OPEN_SHOW, 452)                /* 0 */                                             \
    X(CE_PLAYER_LEVEL_UP_RESULT_SHOW, 453)                                                         \
    X(CE_ASSISTANT_RECEIVED, 454)                                                                  \
    X(CE_ASSISTANT_USE_RESULT, 455) /* 180 */                                                      \
    X(CE_ASSISTANT_REWARD_PROMPT, 456)                                                             \
    X(CE_ENERGY_REFRESH, 457)          /* 120 */                                                   \
    X(CE_QUERY_ENERGY_FOR_CHARGE, 458) /* nothing (zero block) */                                  \
    X(CE_GONGGAO_RECEIVED, 459)        /* 180 */                                                   \
    X(CE_HTTP_RESPONSE, 460)                                                                       \
    X(CE_REINCARNATION_RESULT, 461)   /* 0, 4, 8 */                                                \
    X(CE_QUERY_BATTLE_TIME_LEFT, 462) /* nothing (zero block) */                                   \
    X(CE_BABEL_SHOW, 463)             /* 180 */                                                    \
    X(CE_BABEL_BATTLE_START, 464)                                                                  \
    X(CE_BABEL_RANKING_RECEIVED, 465) /* 180 */                                                    \
    X(CE_REWARD_TASK_ACCEPT_LIST_REQUEST, 466)                                                     \
    X(CE_REWARD_TASK_ACCEPT_LIST_RECEIVED, 467) /* 0 */                                            \
    X(CE_REWARD_TASK_MAIN_HIDE, 468)                                                               \
    X(CE_REWARD_TASK_RELEASE_RANK_REFRESH, 469)                                                    \
    X(CE_REWARD_TASK_RELEASE_TYPE_RECEIVED, 470)                                                   \
    X(CE_REWARD_TASK_PUBLISH_FORGO_RESULT, 471)                                                    \
    X(CE_REWARD_TASK_ACCEPT_RESULT, 472)                                                           \
    X(CE_REWARD_TASK_COMPLETE_SEND, 473) /* 0, 4 */                                                \
    X(CE_REWARD_TASK_ACCEPT_FORGO_RESULT, 474)                                                     \
    X(CE_REWARD_TASK_LIST_RECEIVED, 475)                                                           \
    X(CE_REWARD_TASK_PUBLISH_LIST_RECEIVED, 476)                                                   \
    X(CE_COMMENT_LIST_REQUEST, 477)                                                                \
    X(CE_COMMENT_LIST_RECEIVED, 478)                                                               \
    X(CE_SERVER_LIST_RECEIVED, 479)                                                                \
    X(CE_BOX_CONTENT_RECEIVED, 480)                                                                \
    X(CE_MAIN_FUNC_YUANZHENG, 481)                                                                 \
    X(CE_MAIN_FUNC_INSTANCE, 482)                                                                  \
    X(CE_MAIN_FUNC_LEGION, 483)                                                                    \
    X(CE_MAIN_FUNC_BATTLE, 484)                                                                    \
    X(CE_MAIN_FUNC_ASSISTANT, 485)                                                                 \
    X(CE_MAIN_FUNC_ATTACK_SPREAD, 486)                                                             \
    X(CE_MAIN_FUNC_LOCKED_MSG, 487)                                                                \
    X(CE_TEAM_INSTANCE_LIST_REQUEST, 488)                                                          \
    X(CE_TEAM_INSTANCE_LIST_RECEIVED, 489)                                                         \
    X(CE_TEAM_LIST_RECEIVED, 490)                                                                  \
    X(CE_TEAM_ROOM_JOINED, 491)                                                                    \
    X(CE_PVP_INSTANCE_ENTERED, 492)                                                                \
    X(CE_PVP_INTO_VIEW, 493)                                                                       \
    X(CE_PVP_LEAVE_VIEW, 494) /* 180, 184 */                                                       \
    X(CE_PVP_WALK, 495)       /* 180 */                                                            \
    X(CE_PVP_USE_SKILL, 496)  /* 180 */                                                            \
    X(CE_PVP_RESERVED_497, 497)                                                                    \
    X(CE_PVP_ADD_BUFF, 498)                /* 180 */                                               \
    X(CE_PVP_SKILL_UPDATE, 499)            /* 120 */                                               \
    X(CE_PVP_TARGET_REFRESH, 500)          /* 0, 4, 8 */                                           \
    X(CE_PVP_DEATH, 501)                   /* 8 */                                                 \
    X(CE_FIRST_INSTANCE_NEW_FOLLOWER, 502) /* 0 */                                                 \
    X(CE_SYNTHESIS_SHOW, 503)                                                                      \
    X(CE_SYNTHESIS_HIDE, 504)                                                                      \
    X(CE_SYNTHESIS_SUCCESS, 505) /* 0, 4 */                                                        \
    X(CE_SCREEN_OPENED, 506)     /* a controller put a window or popup on the screen */

enum CallbackEventID : int {
#define BRENMOOR_EVENT_ENUMERATOR(name, id) name = id,
    BRENMOOR_CALLBACK_EVENTS(BRENMOOR_EVENT_ENUMERATOR)
#undef BRENMOOR_EVENT_ENUMERATOR
};

// Message ids of received server messages.
using PacketID = int;

enum GameEventID : int {
    GE_TICK = -1,  // raised by the frame tick with the tick value in `i60`
};

inline constexpr int kCallbackEventCount = 0
#define BRENMOOR_EVENT_COUNT(name, id) +1
    BRENMOOR_CALLBACK_EVENTS(BRENMOOR_EVENT_COUNT)
#undef BRENMOOR_EVENT_COUNT
    ;

// The name of an id, or empty for an id that no event uses.
std::string_view callbackEventName(int id);

}  // namespace Events
