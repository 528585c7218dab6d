/*
 * Checks the bridge between engine code and its host in both directions. Outgoing calls name a
 * class, a method and a signature, which together select a function in the installed MethodTable;
 * where none fits, the caller gets false or its own default. Incoming calls are posted from
 * another thread and wait in the main thread's queue until runPosted looks up the registered entry
 * and runs it. The installed table is shared state, so the tests that make outgoing calls install
 * their own or none first.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/base/main_thread.h"
#include "engine/host/host_bridge.h"
#include "engine/host/method_table.h"
#include "tests/support/log_capture.h"

using namespace engine::Host;

namespace {

constexpr std::string_view bridgeClass = "com/x/Bridge";

// Installs an empty table in place of whatever an earlier test left. The returned pointer shares
// it with the bridge, so functions added or removed later take effect without installing it again.
std::shared_ptr<MethodTable> installTable() {
    auto table = std::make_shared<MethodTable>();
    install(table);
    return table;
}

}  // namespace

TEST(HostBridge, SignaturesReadTheHostNotation) {
    using T = Type;
    // The notation is that of JNI: parameter types in parentheses, then the return type.
    // "(Ljava/lang/String;ID)V" reads as a string, an int and a double, returning nothing. Parsing
    // gives nullopt for void as a parameter, a missing parenthesis or return type, trailing
    // letters, a class name without its semicolon, and types the bridge does not carry, such as an
    // int array.
    const std::pair<const char*, std::optional<Signature>> cases[] = {
        {"()V", Signature{{}, T::Void}},
        {"(I)Ljava/lang/String;", Signature{{T::Int}, T::String}},
        {"(IIILjava/lang/String;)V", Signature{{T::Int, T::Int, T::Int, T::String}, T::Void}},
        {"(Ljava/lang/String;ID)V", Signature{{T::String, T::Int, T::Double}, T::Void}},
        {"(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;",
         Signature{{T::String, T::StringArray}, T::String}},
        {"(ZJF)Z", Signature{{T::Boolean, T::Long, T::Float}, T::Boolean}},
        {"()J", Signature{{}, T::Long}},
        {"(V)V", std::nullopt},
        {"(I", std::nullopt},
        {"I)V", std::nullopt},
        {"()", std::nullopt},
        {"()VV", std::nullopt},
        {"(Ljava/lang/Object;)V", std::nullopt},
        {"([I)V", std::nullopt},
        {"(Ljava/lang/String)V", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Signature::parse(text), expected);
    }
}

TEST(HostBridge, WithoutAHostEveryMethodIsAbsentAndCallersGetTheirDefaults) {
    install(nullptr);
    LogCapture log;
    EXPECT_FALSE(has({bridgeClass, "getChannelId", "()Ljava/lang/String;"}));
    EXPECT_EQ(callOr<std::string>("11001", bridgeClass, "getChannelId", "()Ljava/lang/String;"), "11001");
    EXPECT_EQ(callOr<std::int32_t>(0, bridgeClass, "getPlatformType", "()I"), 0);
    EXPECT_TRUE(callOr<bool>(true, bridgeClass, "isNetworkAvailable", "()Z"));
    EXPECT_FALSE(callStatic(bridgeClass, "setLevel", "(I)V", 3));
    // An absent method is an ordinary case and logs nothing, unlike a mismatch.
    EXPECT_TRUE(log.lines.empty());
}

TEST(HostBridge, ATableAnswersTypedCallsAndTellsOverloadsApart) {
    auto table = installTable();
    std::vector<std::string> calls;
    ASSERT_TRUE(table->add(bridgeClass, "getName", "(I)Ljava/lang/String;",
                           [](std::int32_t id) { return "hero " + std::to_string(id); }));
    ASSERT_TRUE(table->add(bridgeClass, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;)V",
                           [&](std::int32_t price, const std::string& order, const std::string& name) {
                               calls.push_back(fmt::format("three {} {} {}", price, order, name));
                           }));
    // Shares its name with the function before it; the extra string in the signature is what keeps
    // the two apart.
    ASSERT_TRUE(table->add(bridgeClass, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                           [&](std::int32_t price, std::string order, std::string name, std::string code) {
                               calls.push_back(fmt::format("four {} {} {} {}", price, order, name, code));
                           }));
    ASSERT_TRUE(table->add(bridgeClass, "getVsnprintf", "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;",
                           [](const std::string& format, const StringArray& texts) {
                               return format + ":" + fmt::format("{}", fmt::join(texts, ","));
                           }));
    ASSERT_TRUE(table->add(bridgeClass, "onPurchase", "(Ljava/lang/String;ID)V",
                           [&](std::string item, std::int32_t count, double price) {
                               calls.push_back(fmt::format("{} {} {}", item, count, price));
                           }));
    // 2 to the power of 40 does not fit in 32 bits, so the value survives only if the whole path
    // carries a 64-bit integer.
    ASSERT_TRUE(table->add(bridgeClass, "getSDcardSize", "()J", [] { return std::int64_t{1} << 40; }));

    EXPECT_EQ(callOr<std::string>("", bridgeClass, "getName", "(I)Ljava/lang/String;", 7), "hero 7");
    EXPECT_TRUE(callStatic(bridgeClass, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;)V", 600, "o1",
                           std::string("gold")));
    // String literals, std::string and std::string_view can all be passed where the signature asks
    // for a string.
    EXPECT_TRUE(callStatic(bridgeClass, "RechargePlaform", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                           600, "o2", "gold", std::string_view("c9")));
    EXPECT_EQ(
        callOr<std::string>("", bridgeClass, "getVsnprintf",
                            "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;", "%s%s", StringArray{"a", "b"}),
        "%s%s:a,b");
    EXPECT_TRUE(callStatic(bridgeClass, "onPurchase", "(Ljava/lang/String;ID)V", "gem", 2, 1.5));
    EXPECT_EQ(callOr<std::int64_t>(0, bridgeClass, "getSDcardSize", "()J"), std::int64_t{1} << 40);
    EXPECT_EQ(calls, (std::vector<std::string>{"three 600 o1 gold", "four 600 o2 gold c9", "gem 2 1.5"}));

    EXPECT_TRUE(has({bridgeClass, "getName", "(I)Ljava/lang/String;"}));
    // The signature is part of the key: the same name with a long parameter is a different method,
    // and absent.
    EXPECT_FALSE(has({bridgeClass, "getName", "(J)Ljava/lang/String;"}));
    EXPECT_FALSE(has({"com/x/Other", "getName", "(I)Ljava/lang/String;"}));
    table->remove(bridgeClass, "getName", "(I)Ljava/lang/String;");
    EXPECT_EQ(callOr<std::string>("gone", bridgeClass, "getName", "(I)Ljava/lang/String;", 7), "gone");
}

TEST(HostBridge, MismatchesAreDefectsThatCountAsAbsent) {
    auto table = installTable();
    int ran = 0;
    ASSERT_TRUE(table->add(bridgeClass, "setLevel", "(I)V", [&](std::int32_t) { ++ran; }));
    // addRaw takes a function on plain values, so a wrong result type cannot be seen when it is
    // added. It comes out at the call, where text returned for "()I" gives the caller its default
    // of -1.
    ASSERT_TRUE(table->addRaw(bridgeClass, "getWrong", "()I", [](std::span<const Value>) { return Value("text"); }));

    LogCapture log;
    // Four calls that must not reach the function: a wrong type, too few arguments, a 64-bit
    // integer that is not narrowed to int, and a signature without its closing parenthesis.
    EXPECT_FALSE(callStatic(bridgeClass, "setLevel", "(I)V", "three"));
    EXPECT_FALSE(callStatic(bridgeClass, "setLevel", "(I)V"));
    EXPECT_FALSE(callStatic(bridgeClass, "setLevel", "(I)V", std::int64_t{3}));
    EXPECT_FALSE(callStatic(bridgeClass, "setLevel", "(I", 3));
    EXPECT_EQ(callOr<std::int32_t>(-1, bridgeClass, "getWrong", "()I"), -1);
    // add compares the function's own parameter and return types with the signature and refuses a
    // mismatch at once; addRaw still refuses a signature it cannot parse.
    EXPECT_FALSE(table->add(bridgeClass, "typed", "(I)V", [](const std::string&) {}));
    EXPECT_FALSE(table->add(bridgeClass, "typed", "(I)Z", [](std::int32_t) {}));
    EXPECT_FALSE(table->addRaw(bridgeClass, "unreadable", "(Q)V", [](std::span<const Value>) { return Value(); }));
    EXPECT_EQ(ran, 0);
    // Five failed calls and three refused additions, with one error for each.
    EXPECT_EQ(log.errors.size(), 8u);
    for (const auto& line : log.errors) EXPECT_NE(line.find(bridgeClass), std::string::npos) << line;
    EXPECT_FALSE(has({bridgeClass, "typed", "(I)V"}));
}

TEST(HostBridge, CallsPostedByTheHostRunOnTheRenderingThreadAtTheNextFrame) {
    constexpr std::string_view platform = "com/x/Platform";
    std::vector<std::string> results;
    const auto renderingThread = std::this_thread::get_id();
    // The parameter type of the function decides which posted values the entry accepts.
    registerEntry(platform, "LoginFinishedCallBack", [&](const std::string& result) {
        EXPECT_EQ(std::this_thread::get_id(), renderingThread);
        results.push_back(result);
    });
    registerEntry(platform, "Once", [&](std::int32_t code) {
        results.push_back("once " + std::to_string(code));
        // An entry may take itself out while it runs. The second "Once" is already queued by then
        // and finds no entry.
        unregisterEntry(platform, "Once");
    });

    std::thread host([&] {
        post(platform, "LoginFinishedCallBack", {std::string("100;a;b;c;d;e;f")});
        post(platform, "Once", {Value(std::int32_t{1})});
        post(platform, "Once", {Value(std::int32_t{2})});
        post(platform, "Late", {});
        // An int for an entry that takes a string: the mismatch shows when the call is run, not
        // when it is posted.
        post(platform, "LoginFinishedCallBack", {Value(std::int32_t{5})});
    });
    // Joining first means that the five posts are queued before the checks, so the empty results
    // show that posting runs nothing on the host's thread.
    host.join();
    EXPECT_TRUE(results.empty());
    // An entry registered after the post but before the frame still receives it.
    bool late = false;
    registerEntry(platform, "Late", [&] { late = true; });

    LogCapture log;
    engine::MainThread::runPosted();
    EXPECT_EQ(results, (std::vector<std::string>{"100;a;b;c;d;e;f", "once 1"}));
    EXPECT_TRUE(late);
    // One line for the second "Once", which found no entry, then one for the mismatched value,
    // which is the first to count as an error.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("Once"), std::string::npos);
    EXPECT_NE(log.errors.at(0).find("LoginFinishedCallBack"), std::string::npos);
}
