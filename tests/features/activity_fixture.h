// A test of the activity centre's controller: its list of activities as the server's list leaves it, the requests
// it sends, and the events it raises.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/events/event_payloads.h"
#include "game/data/model/data_manager.h"
#include "game/features/activity/activity_feature.h"
#include "game/features/activity/activity_logic.h"
#include "tests/features/controller_fixture.h"
#include "tests/features/event_probe.h"
#include "tests/features/feature_fixture.h"

// The texts of the floating prompts raised.
class PromptTexts : public engine::Object {
public:
    // In the order they were raised. The fixture's clear() does not empty this list.
    std::vector<std::string> texts;
    // Copies the text out during the event, so it can be read later. An event with another
    // payload, or a prompt without a text, is passed over.
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        if (const auto prompt = Events::payloadOf<Events::ShowPrompt>(info); prompt && prompt->text)
            texts.push_back(*prompt->text);
        return Events::EVENT_EXE_DONE;
    }
};

// Adds listeners to the controller test: a probe for each event the activity window is expected to
// raise, and a collector for the prompts' texts.
class ActivityTest : public ControllerTest<UIActivityLogic, registerActivityFeature> {
public:
    struct Entry {
        int id;
        std::string name;
        int kind;
    };

    // The base class sets up first. CE_SHOW_PROMPT gets two listeners: its probe counts the events
    // and the collector keeps their words.
    void SetUp() override {
        ControllerTest::SetUp();
        for (auto id : {Events::CE_ITEM_INFO_SHOW, Events::CE_ITEM_INFO_HIDE, Events::CE_FOLLOWER_INFO_REQUEST,
                        Events::CE_GUIDE_SHOW, Events::CE_SYSTEM_OPEN_CHECK, Events::CE_ACTIVITY_STATE_REFRESH,
                        Events::CE_RECHARGE_SHOW, Events::CE_SHOW_PROMPT, Events::CE_SHARE_STATE_REFRESH,
                        Events::CE_ASK_NUM_REFRESH, Events::CE_CHANNEL_LOGIN_AFTER_AFFICHE}) {
            probes[id] = engine::makeRef<EventProbe>();
            Events::EventInterface::PushCallbackEvent(id, probes[id].get(), &EventProbe::onEvent);
        }
        Events::EventInterface::PushCallbackEvent(Events::CE_SHOW_PROMPT, prompts.get(), &PromptTexts::onEvent);
    }
    // Unregisters the listeners by the same pointers they were registered with, and does so before
    // the base class tears down, so that no event of a later test reaches them.
    void TearDown() override {
        for (auto& [id, probe] : probes) Events::EventInterface::DelCallbackEventByObject(probe.get());
        Events::EventInterface::DelCallbackEventByObject(prompts.get());
        ControllerTest::TearDown();
    }

    static ActivityData* activities() { return DataManager::getInstance()->getActivityData(); }
    static PlayerData* player() { return DataManager::getInstance()->getPlayerData(true); }
    // The group of the town's activity button, as the list's handler files it.
    static void file(const std::vector<Entry>& entries) {
        DataManager* data = DataManager::getInstance();
        data->setTypeHF(1);
        auto& group = data->activityGroups[0];
        group = {};
        for (const Entry& e : entries) {
            group.ids.push_back(e.id);
            group.names.push_back(e.name);
            group.kinds[e.id] = e.kind;
        }
    }
    // That group, and the window opened on it.
    void list(const std::vector<Entry>& entries) {
        file(entries);
        Events::raise(Events::CE_ACTIVITY_SHOW);
        frame();
    }
    // A failed assertion here leaves this helper but not the test that called it. The row must be
    // in the list at the time of the tap.
    void tapRow(int index) {
        UIActivityButton* row = logic->leftRow(index);
        ASSERT_NE(row, nullptr);
        logic->onClickButtonCallBack_UIActivityButtonBtn(row->button, {});
        frame();
    }
    // The id must be one that SetUp registers; for another one the map would hold a null probe.
    std::size_t heard(Events::CallbackEventID id) { return probes[id]->seen.size(); }
    // Forgets the events and packets so far, so that a test can count what one action causes.
    void clear() {
        for (auto& [id, probe] : probes) probe->seen.clear();
        sent.frames.clear();
    }

    SentFrames sent;
    std::map<Events::CallbackEventID, engine::Ref<EventProbe>> probes;
    engine::Ref<PromptTexts> prompts = engine::makeRef<PromptTexts>();
};
