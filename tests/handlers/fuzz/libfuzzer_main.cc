// The libFuzzer entry of the dispatch fuzzer, and the writer of its seed inputs: one whole frame of every
// registered server message, so that mutation starts from frames that reach their handlers.
#include <cstdlib>
#include <fstream>
#include <random>

#include "game/protocol/catalogue.h"
#include "tests/handlers/fuzz_target.h"

namespace {

// Fills a value by its type, going down through records and containers. The generator starts from
// a fixed number, so repeated runs of one build draw the same values.
struct SeedFiller {
    std::mt19937 random{11};
    // Both ends are included: count(3) gives 0, 1, 2 or 3.
    std::size_t count(std::size_t most) { return std::uniform_int_distribution<std::size_t>(0, most)(random); }

    template <class T>
    void fill(T& value) {
        // bool is an integral type too, so it has to be tested before the integral branch.
        if constexpr (std::is_same_v<T, bool>) {
            value = count(1) == 1;
        } else if constexpr (std::is_same_v<T, double>) {
            value = static_cast<double>(count(1000));
        } else if constexpr (std::is_integral_v<T>) {
            // 0 to 8 fits even a one-byte integer, so the cast loses nothing.
            value = static_cast<T>(count(8));
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = count(1) ? "1*2,3*4" : "";
        } else if constexpr (Wire::Record<T>) {
            // fields() has to yield references, so that the fill lands in the message itself. The
            // comma fold keeps the draws in field order.
            std::apply([&](auto&... field) { (fill(field), ...); }, T::fields(value));
        } else if constexpr (requires { value.days; }) {
            value.days.resize(count(3));
            for (auto& day : value.days) {
                day.resize(count(2));
                for (auto& record : day) fill(record);
            }
        } else if constexpr (requires {
                                 value.first;
                                 value.second;
                             }) {
            value.first.resize(count(2));
            value.second.resize(count(2));
            for (auto& e : value.first) fill(e);
            for (auto& e : value.second) fill(e);
        } else {
            // Whatever reaches this branch must be a container with resize().
            value.resize(count(3));
            for (auto& e : value) fill(e);
        }
    }
};

void writeSeeds(const char* folder) {
    // One filler serves all messages, so a seed also depends on the messages filled before it.
    SeedFiller filler;
    Packets::RegisteredMessages::forEach([&]<class M>() {
        if constexpr (!M::kFromClient) {
            M message;
            filler.fill(message);
            auto frame = Wire::frame(message);
            // The file is named after the message id, so a second run overwrites it. The folder
            // must already exist, as ofstream does not create it.
            std::ofstream(std::filesystem::path(folder) / std::to_string(M::kId), std::ios::binary)
                .write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
        }
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("BRENMOOR_FUZZ_SEEDS")) writeSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    return fuzzDispatch(bytes, size);
}
