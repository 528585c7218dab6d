// Frames through the receive dispatch: a cut-short body leaves the model as it was and the next frame still runs.
#include <vector>

#include "game/net/net_data_center.h"
#include "game/protocol/catalogue.h"
#include "tests/handlers/handler_fixture.h"

namespace {

using namespace Packets;

class Dispatch : public HandlerTest {
protected:
    void SetUp() override {
        HandlerTest::SetUp();
        manager.Init();
        g_pPacketFactoryManager = &manager;
    }
    void TearDown() override {
        g_pPacketFactoryManager = nullptr;
        HandlerTest::TearDown();
    }
    template <class M>
    void deliver(const M& message, std::size_t cut = 0) {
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
    deliver(attribute, 1);
    EXPECT_EQ(player()->getName(), "");

    deliver(currency);
    EXPECT_EQ(player()->getGold(), 5);
    EXPECT_FALSE(recorder->events.empty());
}

}  // namespace
