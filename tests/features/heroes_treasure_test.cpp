// The treasure sale reaches the server once the bag's sale dialog confirms it.
#include <gtest/gtest.h>

#include "game/core/events/event_payloads.h"
#include "game/features/heroes/heroes_feature.h"
#include "game/features/heroes/member_logic.h"
#include "game/protocol/treasure.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

using TreasureTest = ControllerTest<UIMemberLogic, registerHeroesFeature>;

TEST_F(TreasureTest, AConfirmedSaleSendsTheOneTreasureAndAMissingBlockSendsNothing) {
    SentFrames sent;
    Events::raise(Events::CE_ORNAMENT_SELL_REQUEST);
    EXPECT_TRUE(sent.of<Packets::CGOrnamentSell>().empty());
    Events::raise(Events::OrnamentSellRequest{.ornamentId = 42});
    const auto sales = sent.of<Packets::CGOrnamentSell>();
    ASSERT_EQ(sales.size(), 1u);
    ASSERT_EQ(sales[0].onlyIds.size(), 1u);
    EXPECT_EQ(sales[0].onlyIds[0], 42);
}

}  // namespace
