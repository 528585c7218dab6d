// The analytics reporter: each analytics event of the game reaches the host's call for it, and nothing reaches it
// without the values the call needs.
#include "game/features/statistics/statistics.h"

#include <gtest/gtest.h>

#include "engine/host/method_table.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"

namespace {

// Stands in for the host with a table of recording methods. Events that lack a needed value are
// mixed with complete ones, and the single comparison at the end shows which got through and in
// what order.
TEST(Statistics, ForwardsEachAnalyticsEventToItsHostCall) {
    std::vector<std::string> calls;
    auto table = std::make_shared<engine::Host::MethodTable>();
    const std::string kText = "Ljava/lang/String;";
    table->add(UtilJNI::kBridgeClass, "onFailed", "(" + kText + kText + ")V",
               [&](const std::string& mission, const std::string& reason) {
                   calls.push_back("failed " + mission + " " + reason);
               });
    table->add(UtilJNI::kBridgeClass, "onPurchase", "(" + kText + "ID)V",
               [&](const std::string& item, std::int32_t count, double price) {
                   calls.push_back(fmt::format("purchase {} {} {}", item, count, price));
               });
    table->add(UtilJNI::kBridgeClass, "setAppTalkingData", "(" + kText + ")V",
               [&](const std::string& step) { calls.push_back("step " + step); });
    // Registered so that a call would be recorded. The expected list has no "cheat", so the event
    // with i0 = 2 must not be forwarded.
    table->add(UtilJNI::kBridgeClass, "getCheat", "(I)V", [&](std::int32_t) { calls.push_back("cheat"); });
    engine::Host::install(table);
    engine::Ref<Statistics> reporter(Statistics::create());
    const auto raise = [](Events::CallbackEventID id, Events::EVENTPARAM param) {
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    };

    Events::EVENTPARAM failed(engine::box(std::string("700101(Ring Vault I)")));
    failed.i4 = 3;  // no reason of that kind
    raise(Events::CE_STAT_MISSION_FAILED, failed);
    // Reason 1 is sent as text 900532 of the language table, not as a number.
    failed.i4 = 1;
    raise(Events::CE_STAT_MISSION_FAILED, failed);
    Events::EVENTPARAM purchase;
    purchase.i4 = 2;
    purchase.i8 = 30;
    raise(Events::CE_STAT_PURCHASE, purchase);  // no item named
    purchase.obj180 = engine::box(std::string("gold"));
    raise(Events::CE_STAT_PURCHASE, purchase);
    raise(Events::CE_STAT_STEP, Events::EVENTPARAM(engine::box(std::string("GiveName"))));
    Events::EVENTPARAM cheat;
    cheat.i0 = 2;
    raise(Events::CE_STAT_CHEAT, cheat);

    const std::vector<std::string> expected{"failed 700101(Ring Vault I) " + Language::GetText(900532),
                                            "purchase gold 2 30", "step GiveName"};
    EXPECT_EQ(calls, expected);
    // The reporter goes first, while the host and the event table still exist. The table is then
    // uninstalled before calls, which its methods refer to, goes out of scope.
    reporter = nullptr;
    engine::Host::install(nullptr);
    Events::EventInterface::Release();
    engine::drainPool();
}

}  // namespace
