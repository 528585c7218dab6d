# Settings of a build, with defaults for the stand-in server on loopback. They reach the code as build_settings.h.
set(BRENMOOR_GATEWAY_BASE "http://127.0.0.1:8480" CACHE STRING "Base address of the login gateway")
set(BRENMOOR_RECHARGE_BASE "http://127.0.0.1:8480" CACHE STRING "Base address of the recharge gateway")
set(BRENMOOR_FALLBACK_GATEWAY_BASE "http://127.0.0.1:9093" CACHE STRING "Gateway base before the settings are read")
set(BRENMOOR_GAME_SERVER_HOST "127.0.0.1" CACHE STRING "Game server until the player picks one")
set(BRENMOOR_GAME_SERVER_PORT 8481 CACHE STRING "Port of that game server")
set(BRENMOOR_BATTLE_SIGNING_TEXT "Brenmoor-battle:7Qx2Lk9Vw4Rt8Zp3Mn6Bc1Hy5Jd0Fs-under-the-moor-lanterns-Kee"
    CACHE STRING "74 printable characters that battle results are signed with")
set(BRENMOOR_TASK_SIGNING_TEXT "Brenmoor-tasks:R4t9Wq2Ze7Yu1Io8Pa3Sd6Fg0Hj5Kl-every-step-counted-by-the-m"
    CACHE STRING "73 printable characters that task progress is signed with")
set(BRENMOOR_UPDATE_PUBLIC_KEY "a04af8debd02a1eafb3eea19a86f84f09b6eee936142432c3bc850c835529e04"
    CACHE STRING "Ed25519 public key, in hex, that update packages and native libraries are checked against")

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/game/core/build_settings.h)
target_include_directories(game_core PUBLIC ${PROJECT_BINARY_DIR}/generated)
# The data model's signing texts read these definitions; the stand-in server gets them through the data model.
target_compile_definitions(game_core PUBLIC "BRENMOOR_BATTLE_SIGNING_TEXT=\"${BRENMOOR_BATTLE_SIGNING_TEXT}\""
                                            "BRENMOOR_TASK_SIGNING_TEXT=\"${BRENMOOR_TASK_SIGNING_TEXT}\"")
