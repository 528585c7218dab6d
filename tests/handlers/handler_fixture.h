// Runs a server message through its handler and records the events it raised, its prompts and its wait layer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/files.h"
#include "engine/base/object.h"
#include "game/core/events/event_system.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "game/handlers/handler.h"
#include "game/handlers/handlers.h"
#include "tests/support/folders.h"

// A copy of one raised event, taken while it is being delivered. hasParam tells an event raised
// without parameters from one whose parameters all hold their defaults.
struct RaisedEvent {
    int id = 0;
    Events::EVENTPARAM param;
    bool hasParam = false;
    // The boxed text at bytes 180 and 184, when there is one.
    std::string text180, text184;
};

// Listens to the events by id and keeps them in the order raised, so that tests can compare whole
// sequences.
class EventRecorder : public engine::Object {
public:
    EventRecorder() {
        // Only ids that have a name are subscribed, up to and including 600. An event with a
        // higher id would go unrecorded until this bound is raised.
        for (int id = 0; id <= 600; ++id) {
            if (!Events::callbackEventName(id).empty())
                Events::EventInterface::PushCallbackEvent(static_cast<Events::CallbackEventID>(id), this,
                                                          &EventRecorder::onEvent);
        }
    }

    std::vector<RaisedEvent> events;

    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& e : events) out.push_back(e.id);
        return out;
    }
    // Gives the first event with this id, or null. The pointer leads into the events vector, so
    // recording another event or clearing the list can make it invalid.
    const RaisedEvent* find(int id) const {
        for (const auto& e : events)
            if (e.id == id) return &e;
        return nullptr;
    }

private:
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        RaisedEvent raised{info.id, {}, info.param != nullptr, {}, {}};
        if (info.param) {
            // The pointers in the copied parameters still lead to the sender's objects. The boxed
            // texts are therefore copied out, so that they can be read later.
            raised.param = *info.param;
            if (auto* text = engine::unbox<std::string>(info.param->obj180)) raised.text180 = *text;
            if (auto* text = engine::unbox<std::string>(info.param->obj184)) raised.text184 = *text;
        }
        events.push_back(raised);
        return Events::EVENT_EXE_DONE;
    }
};

// Starts each test with an empty model, installed handlers, a new recorder and prompts that write
// into the fields below.
class HandlerTest : public testing::Test {
protected:
    void SetUp() override {
        DataManager::purgeSharedDataManager();
        Handlers::registerHandlers();
        recorder = engine::makeRef<EventRecorder>();
        // The callbacks go by position: a prompt by message id, a prompt by text, showing the wait
        // layer and hiding it.
        Handlers::prompts() = {
            [this](int id, const std::vector<std::string>& arguments, int kind) {
                shownMsgs.push_back(id);
                // The ids pile up, but just the last prompt's arguments and kind are kept.
                shownArguments = arguments;
                shownKind = kind;
            },
            [this](const std::string& text, int kind) {
                shownTexts.push_back(text);
                shownKind = kind;
            },
            [this](int seconds) { waiting.push_back(seconds); },
            [this] { waiting.push_back(0); },
        };
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they go first. The event system is released next,
        // while the recorder registered with it still exists.
        Handlers::prompts() = {};
        Events::EventInterface::Release();
        recorder = nullptr;
        DataManager::purgeSharedDataManager();
    }

    DataManager* data() { return DataManager::getInstance(); }
    PlayerData* player() { return data()->getPlayerData(true); }

    // Runs the message's handler as the dispatch does: after a whole read.
    template <class M>
    int run(M& message) {
        return message.Execute();
    }

    std::vector<int> ids() const { return recorder->ids(); }

    engine::Ref<EventRecorder> recorder;
    std::vector<int> shownMsgs;
    std::vector<std::string> shownArguments;
    std::vector<std::string> shownTexts;
    // Stays at -1 until a prompt is shown.
    int shownKind = -1;
    // Seconds shown, and 0 for each hide.
    std::vector<int> waiting;
};

// The same, with the static database of the built content pack open.
class PackHandlerTest : public HandlerTest {
protected:
    // The search paths and the database's place are set before getInstance() opens the database.
    void SetUp() override {
        engine::Files::setSearchPaths({contentFolder()});
        DBManager::purgeSharedDBManager();
        DatabasePlace place;
        place.saveFolder = save.path();
        // The installed version lives in this fixture, so it does not carry over from one test to
        // the next.
        place.readVersion = [this] { return installedVersion; };
        place.writeVersion = [this](const std::string& version) { installedVersion = version; };
        DBManager::setPlace(place);
        // On failure this leaves SetUp before the base part has run. GoogleTest then skips the
        // test body but still calls TearDown, which has to cope with a null recorder.
        ASSERT_NE(DBManager::getInstance(), nullptr);
        HandlerTest::SetUp();
    }
    void TearDown() override {
        HandlerTest::TearDown();
        // Purged while the save folder, a member of this fixture, still exists.
        DBManager::purgeSharedDBManager();
        // The place's callbacks refer to this fixture, so they must not outlive it.
        DBManager::setPlace(DatabasePlace{});
        engine::Files::setSearchPaths({});
    }

    TempFolder save;
    std::string installedVersion;
};
