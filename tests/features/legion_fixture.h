// A test of the legion controller: the feature registered, the player in a legion of stand-in members, and the
// requests it sends.
#pragma once

#include <string>
#include <vector>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/legion/legion_feature.h"
#include "game/features/legion/legion_logic.h"
#include "game/ui/widgets/list_binding.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/feature_fixture.h"

constexpr int kMe = 7001;

// The texts of the floating prompts shown while it listens.
class LegionPrompts : public engine::Object {
public:
    std::vector<std::string> texts;
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        if (const auto prompt = Events::payloadOf<Events::ShowPrompt>(info); prompt && prompt->text)
            texts.push_back(*prompt->text);
        return Events::EVENT_EXE_DONE;
    }
};

class LegionTest : public ControllerTest<UILegionLogic, registerLegionFeature> {
public:
    void SetUp() override {
        ControllerTest::SetUp();
        prompts = engine::makeRef<LegionPrompts>();
        Events::EventInterface::PushCallbackEvent(Events::CE_SHOW_PROMPT, prompts.get(), &LegionPrompts::onEvent);
    }
    void TearDown() override {
        // The next test's prompts must not reach this one's listener.
        Events::EventInterface::DelCallbackEventByObject(prompts.get());
        ControllerTest::TearDown();
    }
    static LegionData* model() { return DataManager::getInstance()->getLegionData(); }
    static Ref<LegionMemberInfoData> member(int id, int post, const std::string& name = "Maren") {
        Ref<LegionMemberInfoData> m = LegionMemberInfoData::create();
        m->setCharacterId(id);
        m->setCharacterName(name);
        m->setMemberType(post);
        m->setGrade(12);
        m->setHeadIconId(100005);
        return m;
    }
    // The player in a legion of the given members, the player's own record holding `post`.
    static void legionOf(int post, int others) {
        DataManager::getInstance()->getPlayerData(false)->setCharacterId(kMe);
        model()->cleanData();
        model()->setName("Moorwardens");
        model()->setFlagId(305);
        model()->setMaxAmount(30);
        model()->addLegionMemberInfo(member(kMe, post, "Aldric"));
        for (int i = 0; i < others; ++i) model()->addLegionMemberInfo(member(8000 + i, UILegionLogic::kPostMember));
    }
    void open() { Events::raise(Events::CE_LEGION_INFO_RECEIVED); }
    static Ref<LegionInfoData> entry(int id, const std::string& name, const std::string& message = "") {
        Ref<LegionInfoData> l = LegionInfoData::create();
        l->setFactionId(id);
        l->setFactionName(name);
        l->setFactionMsg(message);
        l->setFalgId(309);
        l->setGrade(2);
        l->setNumber(3);
        l->setMaxNumber(30);
        return l;
    }
    // The row a table shows at the index, built through its binding as the table would.
    template <class Row>
    static Row* row(CustomTableView* table, unsigned index) {
        return table ? rowOf<Row>(table->dataSource()->tableCellAtIndex(*table, index)) : nullptr;
    }

    SentFrames sent;
    engine::Ref<LegionPrompts> prompts;
};
