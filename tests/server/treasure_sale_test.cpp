// The server's treasure sale: only the role's own treasures, never a locked or a worn one, and a refusal sells
// nothing; a sale pays silver and the treasure is gone.
#include "game/protocol/catalogue.h"
#include "game/protocol/hero.h"
#include "game/protocol/system.h"
#include "game/protocol/treasure.h"
#include "server/rules/prompts.h"
#include "tests/server/harness.h"

namespace server::testing {
namespace {

using namespace Packets;

class TreasureSale : public ServerTest {
protected:
    // The silver the new role starts with is the mark the sale is measured against, and the role's
    // id is what the storage rows below are keyed by.
    void SetUp() override {
        ServerTest::SetUp();
        const GatewayLogin login = registerAndLogIn("sela");
        client = std::make_unique<GameClient>(gamePort());
        ASSERT_NO_FATAL_FAILURE(createRole(*client, login, "Selane"));
        silver = decoded<GCPlayerAttribute>(client->receive(ID_GC_PLAYER_ATTRIBUTE)).silver;
        role = *server->findRole("Selane");
    }
    // A treasure of the pack's first kind in the role's store.
    std::int32_t own(bool locked = false) {
        // The row goes straight into the server's storage, and its key, read before the commit, is
        // the id the client has to name in a sale.
        Storage::Transaction db(server->storage());
        db.run("INSERT INTO role_ornaments (role_id, kind, locked) VALUES (?, 1, ?)", role, locked ? 1 : 0);
        const auto id = static_cast<std::int32_t>(db.lastId());
        db.commit();
        return id;
    }
    // A worn treasure keeps its row in role_ornaments and gets a second row here, which is what
    // marks it as worn.
    void wear(std::int32_t id) {
        Storage::Transaction db(server->storage());
        db.run("INSERT INTO role_ornaments_worn (only_id, role_id, hero_id, slot) VALUES (?, ?, 10002, 0)", id, role);
        db.commit();
    }
    void sell(std::vector<std::int32_t> ids) {
        CGOrnamentSell request;
        request.onlyIds.assign(ids.begin(), ids.end());
        client->sendRaw(frameOf(request));
    }
    std::int32_t refusal() { return decoded<GCShowMsg>(client->receive(ID_GC_SHOW_MSG)).showMsgId; }

    std::unique_ptr<GameClient> client;
    std::int32_t silver = 0;
    std::int64_t role = 0;
};

TEST_F(TreasureSale, OnlyAFreeTreasureOfTheRolesOwnIsSoldAndARefusalSellsNothing) {
    const std::int32_t free = own(), locked = own(true), worn = own();
    wear(worn);
    struct Case {
        std::vector<std::int32_t> ids;
        std::int32_t prompt;
    };
    // In the first three requests the free treasure stands before the one refused, so a server
    // that sold item by item would lose it before it came to the bad id. An empty request is
    // refused like an unknown id.
    for (const Case& c : {Case{{free, locked}, Prompt::kTreasureLocked}, Case{{free, worn}, Prompt::kTreasureWorn},
                          Case{{free, 999'999}, Prompt::kNoSuchTreasure}, Case{{}, Prompt::kNoSuchTreasure}}) {
        sell(c.ids);
        EXPECT_EQ(refusal(), c.prompt);
    }
    sell({free});
    const auto sold = decoded<GCOrnamentSell>(client->receive(ID_GC_ORNAMENT_SELL));
    EXPECT_EQ(sold.result, 0);
    ASSERT_EQ(sold.onlyIds.size(), 1u);
    EXPECT_EQ(sold.onlyIds[0], free) << "the refused requests sold nothing before";
    // A rise over the starting silver is what counts here; the price itself is not checked.
    EXPECT_GT(decoded<GCCurrency>(client->receive(ID_GC_CURRENCY)).silver, silver);
    sell({free});
    EXPECT_EQ(refusal(), Prompt::kNoSuchTreasure) << "sold once only";
}

}  // namespace
}  // namespace server::testing
