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

# No private key is kept in the repository: with the default key the build makes a stand-in pair of its own, once,
# in the build folder (stand_in_update_key/), for the stand-in server and the tests to sign with; the client then
# trusts that pair's public key.
set(BRENMOOR_DEFAULT_UPDATE_PUBLIC_KEY "a04af8debd02a1eafb3eea19a86f84f09b6eee936142432c3bc850c835529e04")
set(BRENMOOR_UPDATE_KEY_FOLDER ${PROJECT_BINARY_DIR}/stand_in_update_key)
set(BRENMOOR_CLIENT_UPDATE_PUBLIC_KEY "${BRENMOOR_UPDATE_PUBLIC_KEY}")
if(BRENMOOR_UPDATE_PUBLIC_KEY STREQUAL BRENMOOR_DEFAULT_UPDATE_PUBLIC_KEY)
    find_program(OPENSSL_PROGRAM openssl REQUIRED)
    set(key ${BRENMOOR_UPDATE_KEY_FOLDER}/private.pem)
    if(NOT EXISTS ${key})
        file(MAKE_DIRECTORY ${BRENMOOR_UPDATE_KEY_FOLDER})
        execute_process(COMMAND ${OPENSSL_PROGRAM} genpkey -algorithm ed25519 -out ${key} COMMAND_ERROR_IS_FATAL ANY)
    endif()
    # The raw keys are the last 32 bytes of their DER forms.
    execute_process(COMMAND ${OPENSSL_PROGRAM} pkey -in ${key} -pubout -outform DER
                            -out ${BRENMOOR_UPDATE_KEY_FOLDER}/public.der COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${OPENSSL_PROGRAM} pkey -in ${key} -outform DER
                            -out ${BRENMOOR_UPDATE_KEY_FOLDER}/private.der COMMAND_ERROR_IS_FATAL ANY)
    file(READ ${BRENMOOR_UPDATE_KEY_FOLDER}/public.der public_der HEX)
    file(READ ${BRENMOOR_UPDATE_KEY_FOLDER}/private.der private_der HEX)
    string(LENGTH "${public_der}" length)
    math(EXPR start "${length} - 64")
    string(SUBSTRING "${public_der}" ${start} 64 BRENMOOR_CLIENT_UPDATE_PUBLIC_KEY)
    string(LENGTH "${private_der}" length)
    math(EXPR start "${length} - 64")
    string(SUBSTRING "${private_der}" ${start} 64 seed)
    file(WRITE ${BRENMOOR_UPDATE_KEY_FOLDER}/public.hex "${BRENMOOR_CLIENT_UPDATE_PUBLIC_KEY}")
    file(WRITE ${BRENMOOR_UPDATE_KEY_FOLDER}/seed.hex "${seed}")
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in ${PROJECT_BINARY_DIR}/generated/game/core/build_settings.h)
target_include_directories(game_core PUBLIC ${PROJECT_BINARY_DIR}/generated)
# The data model's signing texts read these definitions; the stand-in server gets them through the data model.
target_compile_definitions(game_core PUBLIC "BRENMOOR_BATTLE_SIGNING_TEXT=\"${BRENMOOR_BATTLE_SIGNING_TEXT}\""
                                            "BRENMOOR_TASK_SIGNING_TEXT=\"${BRENMOOR_TASK_SIGNING_TEXT}\"")
