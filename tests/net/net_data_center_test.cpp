/*
 * Checks the way from a message body to the code that acts on it: the id picks a factory from the
 * registry, the fields are decoded, then the handler slot runs and after it the packet event. Two
 * probe messages stand in for game messages, and both handlers and the listener write to one
 * shared log, whose order the tests compare. The last test comes in one level higher, through the
 * socket client's frame cutting.
 */
#include "game/net/net_data_center.h"

#include <gtest/gtest.h>

#include "game/core/diagnostics/assert.h"
#include "game/core/events/event_system.h"
#include "game/net/socket_client.h"

namespace {

// Fields are read in the order of the tie: a big-endian int of 4 bytes, then a string with a
// 2-byte length. So 0 0 0 7, 0 2, 'h' 'i' gives 7 and "hi".
struct GCProbe : Packets::Message<GCProbe, 90002> {
    std::int32_t value = 0;
    std::string text;
    static auto fields(auto& m) { return std::tie(m.value, m.text); }
};

struct GCEmptyProbe : Packets::Message<GCEmptyProbe, 90004> {};

// Global because the handlers are plain functions with no object to hold it; SetUp empties it for
// each test.
std::vector<std::string> g_log;

int handleProbe(GCProbe* message) {
    // A negative value makes the handler fail before it logs, so a missing handler entry shows the
    // throw.
    if (message->value < 0) throw std::runtime_error("handler failed");
    g_log.push_back("handler " + std::to_string(message->value) + " " + message->text);
    return 0;
}

int handleEmpty(GCEmptyProbe*) {
    g_log.push_back("empty");
    return 0;
}

struct PacketListener : engine::Object {
    Events::EVENT_EXE onPacket(Events::EventInfo& info) {
        // The cast holds because the listener is registered for id 90002 alone.
        auto* message = static_cast<GCProbe*>(info.param->packet180);
        g_log.push_back("event " + std::to_string(message->value));
        return Events::EVENT_EXE_DONE;
    }
};

// Builds a body without the frame's length: the id in big-endian order, then the raw fields. For
// 90002 the id bytes are 0, 1, 0x5F, 0x92.
std::vector<std::uint8_t> body(std::int32_t id, std::vector<std::uint8_t> fields) {
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(id >> 24), static_cast<std::uint8_t>(id >> 16),
                                    static_cast<std::uint8_t>(id >> 8), static_cast<std::uint8_t>(id)};
    bytes.insert(bytes.end(), fields.begin(), fields.end());
    return bytes;
}

class Dispatch : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        registry.Register<GCProbe>();
        registry.Register<GCEmptyProbe>();
        g_pPacketFactoryManager = &registry;
        Packets::HandlerSlot<GCProbe>::run = handleProbe;
        Packets::HandlerSlot<GCEmptyProbe>::run = handleEmpty;
        Events::EventInterface::PushCallbackEvent_Packet(90002, &listener, &PacketListener::onPacket);
    }
    // The global pointer and the registered callback both refer to fixture members, so they are
    // dropped before those are destroyed.
    void TearDown() override {
        g_pPacketFactoryManager = nullptr;
        Events::EventInterface::Release();
    }
    void dispatch(const std::vector<std::uint8_t>& bytes) {
        CCNetDataCenter::getInstance()->analyticalData(bytes.data(), bytes.size());
    }

    Packets::PacketFactoryManager registry;
    PacketListener listener;
};

TEST_F(Dispatch, AWholeMessageRunsItsHandlerThenItsEvent) {
    dispatch(body(90002, {0, 0, 0, 7, 0, 2, 'h', 'i'}));
    EXPECT_EQ(g_log, (std::vector<std::string>{"handler 7 hi", "event 7"}));
    dispatch(body(90004, {}));
    EXPECT_EQ(g_log.back(), "empty");
}

TEST_F(Dispatch, ShortLongAndUnknownBodiesAreNeverExecuted) {
    struct Case {
        std::vector<std::uint8_t> bytes;
        // A known id with a malformed body raises an assertion report; an id without a factory, or
        // too few bytes for an id, is dropped without one.
        bool reported;
    };
    const std::vector<Case> cases = {
        {body(90002, {0, 0, 0, 7, 0, 5, 'h'}), true},  // the string runs past the end
        {body(90002, {0, 0, 0, 7, 0, 0, 9}), true},    // a byte left over
        {body(90002, {0, 0}), true},                   // the int is cut
        {body(90004, {1}), true},                      // an empty message with a body
        {body(91000, {1, 2, 3}), false},               // no factory
        {body(99999, {}), false},                      // beyond the registry
        {body(-4, {}), false},                         // negative
        {{0, 1, 0}, false},                            // no id at all
    };
    for (const Case& c : cases) {
        // The report count runs on across cases, so only its growth is compared.
        const int reports = assertionReportCount();
        dispatch(c.bytes);
        EXPECT_TRUE(g_log.empty());
        EXPECT_EQ(assertionReportCount() > reports, c.reported);
    }
}

TEST_F(Dispatch, AThrowingHandlerDoesNotStopTheNextFrameOfTheRead) {
    auto client = engine::makeRef<SocketClient>();
    std::vector<std::uint8_t> stream;
    for (auto value : {std::int32_t{-1}, std::int32_t{2}}) {
        const auto b = body(90002, {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                    static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value), 0, 0});
        stream.push_back(0);
        // The length counts its own two bytes: a body of 4 + 4 + 2 = 10 gives 12, which leaves the
        // high byte at 0.
        stream.push_back(static_cast<std::uint8_t>(b.size() + 2));
        stream.insert(stream.end(), b.begin(), b.end());
    }
    EXPECT_TRUE(client->decodePackage(stream.data(), stream.size()));
    // The throw costs only the handler's own entry: the event for -1 still runs, and so does the
    // whole second frame.
    EXPECT_EQ(g_log, (std::vector<std::string>{"event -1", "handler 2 ", "event 2"}));
}

}  // namespace
