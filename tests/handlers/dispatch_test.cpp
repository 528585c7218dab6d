// Frames through the receive dispatch: a cut-short body leaves the model as it was and the next frame still runs.
#include <set>
#include <string_view>
#include <vector>

#include "game/net/net_data_center.h"
#include "game/protocol/catalogue.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;

// Gives each test its own registry, reached through the global pointer, on top of what HandlerTest
// sets up.
class Dispatch : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        manager.Init();
        g_pPacketFactoryManager = &manager;
    }
    void TearDown() override {
        // Cleared before the manager member is destroyed, so the global pointer never dangles.
        g_pPacketFactoryManager = nullptr;
        HandlerTest::TearDown();
    }
    template <class M>
    void deliver(const M& message, std::size_t cut = 0) {
        // The call leaves out the frame's first two bytes, and cut drops that many more from the
        // end. The subtraction is unsigned, so cut must not exceed the frame size less two.
        auto frame = Wire::frame(message);
        CCNetDataCenter::getInstance()->analyticalData(frame.data() + 2, frame.size() - 2 - cut);
    }
    PacketFactoryManager manager;
};

TEST_F(Dispatch, CutShortBodiesChangeNothingAndTheNextFrameRuns) {
    GCCurrency currency;
    currency.gold = 5;
    currency.silver = 6;
    for (std::size_t cut = 1; cut <= 8; ++cut) deliver(currency, cut);
    EXPECT_EQ(player()->getGold(), 0);
    EXPECT_TRUE(recorder->events.empty());

    GCPlayerAttribute attribute;
    attribute.name = "longer than the cut";
    attribute.gold = 9;
    // One missing byte is enough to keep the name, too, from reaching the player.
    deliver(attribute, 1);
    EXPECT_EQ(player()->getName(), "");

    deliver(currency);
    EXPECT_EQ(player()->getGold(), 5);
    EXPECT_FALSE(recorder->events.empty());
}

}  // namespace

namespace {

// Every server message of the registry gets its handler from its feature's list; these few have none on purpose.
TEST_F(Dispatch, EveryServerMessageButTheUnansweredOnesHasItsHandlerInstalled) {
    // Checked both ways: a name listed here that gains a handler fails the test as well, so the
    // list has to follow the handlers.
    const std::set<std::string_view> unanswered = {"GCActivityShopPurchase", "GCCampaignLegion", "GCEquipmentList",
                                                   "GCOrnamentSearch",       "GCPlayerPowerUp",  "GCRecallLegion",
                                                   "GCRoleUpgrade",          "GCTeamLeaveRoom"};
    std::vector<std::string_view> missing, unexpected;
    std::size_t installed = 0;
    RegisteredMessages::forEach([&]<class M>() {
        if constexpr (!M::kFromClient) {
            const std::string_view name = typeName<M>();
            const bool has = HandlerSlot<M>::run != nullptr;
            installed += has ? 1 : 0;
            if (!has && !unanswered.contains(name)) missing.push_back(name);
            if (has && unanswered.contains(name)) unexpected.push_back(name);
        }
    });
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " without a handler, first " << missing.front();
    EXPECT_TRUE(unexpected.empty());
    // Without this, a walk that visited no message at all would pass both checks above.
    EXPECT_GT(installed, 150u);
}

}  // namespace
