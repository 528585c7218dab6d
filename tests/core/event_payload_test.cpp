/*
 * Sends typed payload structs through the untyped EVENTPARAM block and checks that they come out
 * the same on the other side. pack and unpack are tried directly, while raise, ask and answer go
 * through listeners registered on EventInterface. A listener turns the block back into a struct
 * with payloadOf, and the test then looks at what the listener kept or wrote back. Registrations
 * live in state shared by the whole process, so the fixture releases them after each test.
 */
#include "game/core/events/event_payload.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_payloads.h"

using namespace Events;

namespace {

struct Record : engine::Object {
    int value = 0;
};
struct OtherRecord : engine::Object {};

// A payload of every kind of field: slots, a flag, a float, a text, a required and an optional object, a boxed value.
struct Sample {
    // A real event's id, borrowed so that the sample can travel over the ordinary callback events.
    static constexpr CallbackEventID id = CE_ITEMS_REWARD_SHOW;
    int count = 0;
    bool shown = false;
    float share = 0;
    const char* title = nullptr;
    Record* record = nullptr;
    Optional<Record> extra;
    const std::vector<int>* ids = nullptr;
    // Fields and block members alternate in one tuple, so each field must be followed directly by
    // the slot it travels in: count goes through i8, for example, and ids through obj184.
    static auto slots(auto& p, auto& b) {
        return std::tie(p.count, b.i8, p.shown, b.i12, p.share, b.f120, p.title, b.text196, p.record, b.obj180, p.extra,
                        b.obj188, p.ids, b.obj184);
    }
};

struct Listener : engine::Object {
    // Empty when payloadOf refused the block, so a test can tell a refusal from a payload of
    // default values.
    std::optional<Sample> received;
    EVENT_EXE onSample(EventInfo& info) {
        received = payloadOf<Sample>(info);
        return EVENT_EXE_DONE;
    }
    EVENT_EXE onQuery(EventInfo& info) {
        if (auto query = payloadOf<InstanceBarShow>(info)) {
            // The answer is derived from the question, so sectionId 2 gives chapterId 20; answer
            // then passes the changed struct back to the asker.
            query->chapterId = query->sectionId * 10;
            answer(info, *query);
        }
        return EVENT_EXE_DONE;
    }
};

class EventPayload : public testing::Test {
protected:
    // The listeners are locals of the test bodies and are gone by now; later tests register under
    // the same ids and must not find them.
    void TearDown() override { EventInterface::Release(); }
};

TEST_F(EventPayload, FieldsTravelInTheSlotsTheDriverFills) {
    // The driver fills the block from byte 0 with integers: the bar's section, difficulty, storyline and chapter.
    const EVENTPARAM block = pack(InstanceBarShow{.sectionId = 3, .difficulty = 2, .plot = 1, .chapterId = 40});
    EXPECT_EQ(block.i0, 3);
    EXPECT_EQ(block.i4, 2);
    EXPECT_EQ(block.i8, 1);
    EXPECT_EQ(block.i12, 40);
    EVENTPARAM raised;
    raised.i0 = 7;
    raised.i12 = 9;
    const auto read = unpack<InstanceBarShow>(&raised);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->sectionId, 7);
    EXPECT_EQ(read->chapterId, 9);
}

TEST_F(EventPayload, AnswerReadsWhatTheRaiserNamed) {
    Listener listener;
    EventInterface::PushCallbackEvent(Sample::id, &listener, &Listener::onSample);
    engine::Ref<Record> record = engine::makeRef<Record>();
    record->value = 5;
    const std::vector<int> ids{4, 2};
    // The result counts the handlers that reported the event done, here the single listener.
    EXPECT_EQ(
        raise(Sample{.count = 3, .shown = true, .share = 0.5f, .title = "t", .record = record.get(), .ids = &ids}), 1);
    ASSERT_TRUE(listener.received);
    EXPECT_EQ(listener.received->count, 3);
    EXPECT_TRUE(listener.received->shown);
    EXPECT_FLOAT_EQ(listener.received->share, 0.5f);
    EXPECT_STREQ(listener.received->title, "t");
    EXPECT_EQ(listener.received->record, record.get());
    EXPECT_FALSE(listener.received->extra) << "an optional object may stay null";
    ASSERT_NE(listener.received->ids, nullptr);
    // Compared by value, because the vector received need not be the one at &ids.
    EXPECT_EQ(*listener.received->ids, ids) << "a plain value is boxed for the dispatch";
}

TEST_F(EventPayload, AWrongOrMissingObjectIsReportedAndNotAnswered) {
    Listener listener;
    EventInterface::PushCallbackEvent(Sample::id, &listener, &Listener::onSample);
    engine::Ref<Record> record = engine::makeRef<Record>();
    engine::Ref<OtherRecord> other = engine::makeRef<OtherRecord>();
    const std::vector<int> ids{1};
    struct Case {
        const char* what;
        std::function<void()> raise;
    };
    // The last three cases start from a valid payload and spoil one slot after packing, so nothing
    // else can cause the refusal.
    const std::vector<Case> cases = {
        {"no block", [] { EventInterface::ExecuteCallbackEvent(Sample::id); }},
        {"a zero block", [] { raise(Sample::id, EVENTPARAM{}); }},
        {"a record of another type",
         [&] {
             EVENTPARAM block = pack(Sample{.record = record.get(), .ids = &ids});
             // The typed field would not accept this object, so it is put into the raw slot.
             block.obj180 = other.get();
             raise(Sample::id, block);
         }},
        {"a wrong optional object",
         [&] {
             EVENTPARAM block = pack(Sample{.record = record.get(), .ids = &ids});
             block.obj188 = other.get();
             raise(Sample::id, block);
         }},
        {"a box of another type",
         [&] {
             EVENTPARAM block = pack(Sample{.record = record.get(), .ids = &ids});
             block.obj184 = engine::box(std::string("x"));
             raise(Sample::id, block);
         }},
    };
    for (const Case& c : cases) {
        // Filled beforehand: if the handler were not called at all, the value would stay and the
        // check below would fail.
        listener.received = Sample{};
        // The counter keeps running, so only its growth counts. A refused block gives exactly one
        // report, even the zero block, which lacks both record and ids.
        const int reports = assertionReportCount();
        c.raise();
        EXPECT_FALSE(listener.received) << c.what;
        EXPECT_EQ(assertionReportCount(), reports + 1) << c.what;
    }
    // The counterpart to the refusals: an optional object of the right type arrives and adds no
    // report.
    listener.received.reset();
    const int reports = assertionReportCount();
    raise(Sample{.record = record.get(), .extra = {record.get()}, .ids = &ids});
    ASSERT_TRUE(listener.received);
    EXPECT_EQ(listener.received->extra.object, record.get());
    EXPECT_EQ(assertionReportCount(), reports);
}

TEST_F(EventPayload, AQueryComesBackAsItsHandlerLeftIt) {
    // Without a listener the result is empty, rather than the question handed back unchanged.
    EXPECT_FALSE(ask(InstanceBarShow{.sectionId = 2})) << "nobody answered";
    Listener listener;
    EventInterface::PushCallbackEvent(CE_INSTANCE_BAR_SHOW, &listener, &Listener::onQuery);
    const auto answered = ask(InstanceBarShow{.sectionId = 2});
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->sectionId, 2);
    EXPECT_EQ(answered->chapterId, 20);
}

}  // namespace
