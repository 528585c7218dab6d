#include <gtest/gtest.h>

#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/sprite.h"
#include "game/core/events/event_payloads.h"
#include "game/features/mail/mail_feature.h"
#include "game/features/mail/mail_logic.h"
#include "game/protocol/mail.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

namespace {

class MailTest : public ControllerTest<UIMailNewLogic, registerMailFeature> {
public:
    static DataManager* data() { return DataManager::getInstance(); }

    void open(std::initializer_list<int> ids) {
        for (const int id : ids) {
            Packets::CEamilList::CEamilBar bar;
            bar.id = id;
            bar.hasAttachments = 1;
            data()->mailBars.push_back(bar);
        }
        data()->setEmailTotalNum(static_cast<int>(ids.size()));
        Events::raise(Events::CE_MAIL_LIST_RECEIVED);
        frame();
        ASSERT_NE(logic->window(), nullptr);
    }
    void tapRow(int index) {
        engine::Ref<engine::Node> button = engine::makeRef<engine::Node>();
        button->setTag(index);
        logic->onClickButtonCallBack_UIMailBarNewBtn(button, {});
    }
    void arrive(int id) {
        data()->mail = {};
        data()->mail.id = id;
        Events::raise(Events::CE_MAIL_CONTENT_RECEIVED);
    }
    bool takenInList(int id) const {
        for (const auto& bar : logic->shownList())
            if (bar.id == id) return bar.attachmentsTaken == 1;
        return false;
    }
    bool offersDelete() const { return logic->window()->deleteButton->isVisible(); }

    SentFrames sent;
};

// A row tapped before Get, whose mail has not arrived yet, leaves Get acting on the mail on show; a confirmation for
// a mail no longer on show marks nothing there.
TEST_F(MailTest, TakingActsOnTheMailOnShowAndOnlyItsOwnConfirmationMarksIt) {
    open({1, 2});
    tapRow(0);
    arrive(1);
    tapRow(1);
    logic->onClickButtonCallBack_UIMailNewGetButton(nullptr, {});
    const auto takes = sent.of<Packets::CGEmailOperate>();
    ASSERT_EQ(takes.size(), 1u);
    EXPECT_EQ(takes[0].mailId, 1);
    EXPECT_TRUE(takenInList(1));
    EXPECT_FALSE(takenInList(2)) << "the row selected is not the mail sent for";
    arrive(2);
    Events::raise(Events::MailAttachmentReceived{.mailId = 1});
    EXPECT_FALSE(offersDelete()) << "mail 2's attachments were never taken";
    Events::raise(Events::MailAttachmentReceived{.mailId = 2});
    EXPECT_TRUE(offersDelete());
}

// A mail's gold is paid in diamonds, so its amount wears the diamond that the town's diamond count wears, not the
// silver coin.
TEST_F(MailTest, AMailsGoldWearsTheDiamondMark) {
    open({1});
    tapRow(0);
    data()->mail = {};
    data()->mail.id = 1;
    data()->mail.values[2] = 50;
    Events::raise(Events::CE_MAIL_CONTENT_RECEIVED);
    frame();
    engine::Sprite* mark = logic->window()->goldIcon.get();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(logic->window()->goldNum->string(), "50");
    engine::SpriteFrame* diamond = engine::SpriteFrameCache::instance().find("UI_n_Common_Icon_Coin_2.png");
    ASSERT_NE(diamond, nullptr);
    EXPECT_EQ(mark->spriteFrame(), diamond);
}

// "Sent with it:" heads what a mail brings: goods, a treasure or money each call for it, and a mail of words alone
// shows none.
TEST_F(MailTest, TheAttachmentsCaptionShowsOnlyOverWhatTheMailBrings) {
    struct Case {
        const char* what;
        int gold, experience, goodsId, ornamentId;
        bool caption;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 0, false},
        {"goods", 0, 0, 330001, 0, true},
        {"a treasure", 0, 0, 0, 2, true},
        {"gold", 50, 0, 0, 0, true},
        {"experience", 0, 120, 0, 0, true},
    };
    open({1});
    tapRow(0);
    for (const Case& c : cases) {
        data()->mail = {};
        data()->mail.id = 1;
        data()->mail.values[2] = c.gold;
        data()->mail.values[3] = c.experience;
        if (c.goodsId) data()->mail.goods.goods.push_back({c.goodsId, 2});
        if (c.ornamentId) data()->mail.ornaments.ornaments.push_back({c.ornamentId, 2});
        Events::raise(Events::CE_MAIL_CONTENT_RECEIVED);
        frame();
        EXPECT_EQ(logic->window()->descLabel01->isVisible(), c.caption) << c.what;
    }
}

}  // namespace
