# The fuzzers whose corpus the ordinary tests replay. Each is <name>_fuzz.cpp here, whose LLVMFuzzerTestOneInput takes
# one input, with its corpus in corpus/<name>/, every finding among it:
#   brenmoor_fuzzer(<name> ${fuzz}/<name>_fuzz.cpp LIBRARIES <library>...)
# The fuzz build makes bin/<name>_fuzzer of it; the test build makes <name>_replay and the test fuzz.<name>.
set(fuzz ${CMAKE_CURRENT_LIST_DIR})
brenmoor_fuzzer(update_archive ${fuzz}/update_archive_fuzz.cpp LIBRARIES game_features)
brenmoor_fuzzer(layout ${fuzz}/layout_fuzz.cpp LIBRARIES engine)
brenmoor_fuzzer(package ${fuzz}/package_fuzz.cpp LIBRARIES engine)
brenmoor_fuzzer(server_frames ${fuzz}/server_frames_fuzz.cpp LIBRARIES server_core)
brenmoor_fuzzer(server_requests ${fuzz}/server_requests_fuzz.cpp LIBRARIES server_core)
brenmoor_fuzzer(client_values ${fuzz}/client_values_fuzz.cpp LIBRARIES game_features)
brenmoor_fuzzer(download_answer ${fuzz}/download_answer_fuzz.cpp LIBRARIES game_features)
brenmoor_fuzzer(assets ${fuzz}/assets_fuzz.cpp LIBRARIES engine)
brenmoor_fuzzer(game_database ${fuzz}/game_database_fuzz.cpp LIBRARIES game_data)
brenmoor_fuzzer(stand_in_http ${fuzz}/stand_in_http_fuzz.cpp LIBRARIES server_core)
