// The constants mixed into signed battle results and task progress reports. They are build settings shared with the
// stand-in server (define BRENMOOR_BATTLE_SIGNING_TEXT or BRENMOOR_TASK_SIGNING_TEXT to override them); they are never
// logged.
#pragma once

#include <string_view>

#ifndef BRENMOOR_BATTLE_SIGNING_TEXT
#define BRENMOOR_BATTLE_SIGNING_TEXT "Brenmoor-battle:7Qx2Lk9Vw4Rt8Zp3Mn6Bc1Hy5Jd0Fs-under-the-moor-lanterns-Kee"
#endif
#ifndef BRENMOOR_TASK_SIGNING_TEXT
#define BRENMOOR_TASK_SIGNING_TEXT "Brenmoor-tasks:R4t9Wq2Ze7Yu1Io8Pa3Sd6Fg0Hj5Kl-every-step-counted-by-the-m"
#endif

inline constexpr std::string_view kBattleSigningText = BRENMOOR_BATTLE_SIGNING_TEXT;
inline constexpr std::string_view kTaskSigningText = BRENMOOR_TASK_SIGNING_TEXT;

static_assert(kBattleSigningText.size() == 74, "the battle signing text has 74 characters");
static_assert(kTaskSigningText.size() == 73, "the task signing text has 73 characters");
