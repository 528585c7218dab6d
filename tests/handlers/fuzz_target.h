// The fuzz entry: bytes as they come off the socket, through reassembly, dispatch and every handler.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// Runs one input. The registry and the handlers are installed on the first call.
int fuzzDispatch(const std::uint8_t* bytes, std::size_t size);

// Where the inputs that the fuzzer found to fail, once mended, are kept and replayed.
std::filesystem::path fuzzFindingsFolder();
