/*
 * Checks which log lines LogWatch counts as failures and that, while it listens, it hands on the
 * lines it receives to the sink set before it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "hosts/driver/log_watch.h"

using engine::Log::Level;
using hosts::LogWatch;

// An error fails whatever it says. Below that level the wording decides: the refused connection is
// a warning and passes, while an info line about an empty resource fails.
TEST(LogWatch, FailsOnErrorsAndOnLinesThatNameSomethingMissing) {
    const struct {
        Level level;
        const char* line;
        bool fails;
    } cases[] = {
        {Level::Error, "cannot read images/x.png (searched: high)", true},
        {Level::Error, "assertion: FILE:[a.cpp]", true},
        {Level::Info, "layout Shop/UIShop.ccbi: member UIShopTitle is not taken by its root", true},
        {Level::Warning, "layout Shop/UIShop.ccbi: selector onClickX: is not resolved by its root", true},
        {Level::Warning, "timeline open calls onDone:, which its layout's root does not resolve", true},
        {Level::Info, "resource get empty : 1042", true},
        {Level::Warning, "the connection was refused", false},
        {Level::Info, "server: stopping", false},
    };
    for (const auto& c : cases) EXPECT_EQ(LogWatch::fails(c.level, c.line), c.fails) << c.line;
}

TEST(LogWatch, CatchesFromAnyThreadAndPassesEveryLineOn) {
    std::vector<std::string> passed;
    auto outer = engine::Log::setSink([&passed](Level, std::string_view text) { passed.emplace_back(text); });
    {
        LogWatch watch;
        // Joining at once makes sure the worker's line has arrived before the next is logged,
        // which fixes the order checked at the end.
        std::thread([] { engine::Log::error("from a worker"); }).join();
        engine::Log::info("just news");
        EXPECT_TRUE(watch.any());
        // Taking the lines also empties the watch, so any() is false afterwards.
        EXPECT_EQ(watch.take(), std::vector<std::string>{"from a worker"});
        EXPECT_FALSE(watch.any());
    }
    engine::Log::info("after the watch");
    // The sink refers to the local vector, so the former one is put back before the vector goes
    // away.
    engine::Log::setSink(outer);
    EXPECT_EQ(passed, (std::vector<std::string>{"from a worker", "just news", "after the watch"}));
}
