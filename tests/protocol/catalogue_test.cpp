/*
 * Fills message structs with arbitrary values and checks that their size, encoding and decoding
 * agree across the whole catalogue. Filler walks the field list a message declares, so a message
 * is covered as soon as it joins AllMessages. The catalogue calls a template lambda once per
 * message type, and the checks choose the direction at compile time from kFromClient.
 * RegisteredMessages, the list the factory manager is held to, is shorter.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/protocol/catalogue.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using namespace Packets;

// Fills any field type with arbitrary values, so that a swapped or missing field changes the bytes.
struct Filler {
    // The fixed seed brings a failing value back on the next run of the same build.
    std::mt19937 random{7};

    std::size_t count(std::size_t most) { return std::uniform_int_distribution<std::size_t>(0, most)(random); }

    template <class T>
    void fill(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = count(1) == 1;
        } else if constexpr (std::is_same_v<T, double>) {
            value = std::uniform_real_distribution<double>(-1e6, 1e6)(random);
        } else if constexpr (std::is_integral_v<T>) {
            // Where the generator's result type is 64 bits wide, the product also reaches the
            // upper half of a 64-bit field. Narrower fields keep the low bits through the cast.
            value = static_cast<T>(random() * 2654435761u + random());
        } else if constexpr (std::is_same_v<T, std::string>) {
            value.clear();
            // The length is drawn once, in the initializer. Letters only: a zero byte would end
            // the text early on the wire.
            for (std::size_t i = count(6); i > 0; --i) value.push_back(static_cast<char>('a' + count(25)));
        } else if constexpr (Wire::Record<T>) {
            // The field list holds references, so this writes into the record itself, and nested
            // records recurse through fill.
            std::apply([&](auto&... field) { (fill(field), ...); }, T::fields(value));
        } else {
            fillOther(value);
        }
    }

    template <class T, std::size_t N>
    void fillOther(std::array<T, N>& value) {
        for (auto& element : value) fill(element);
    }
    template <class Count, class T>
    void fillOther(Wire::List<Count, T>& value) {
        value.resize(count(3));
        for (auto& element : value) fill(element);
    }
    template <class Count, class T, std::size_t N>
    void fillOther(Wire::Capped<Count, T, N>& value) {
        // Stays within N, since elements beyond it are dropped on reading and the second encoding
        // would come out shorter than the first.
        value.resize(count(N));
        for (auto& element : value) fill(element);
    }
    template <class Count, class A, class B>
    void fillOther(Wire::ListPair<Count, A, B>& value) {
        value.first.resize(count(3));
        value.second.resize(count(3));
        for (auto& element : value.first) fill(element);
        for (auto& element : value.second) fill(element);
    }
    void fillOther(CarnivalDays& value) {
        value.days.resize(count(CarnivalDays::kDays));
        for (auto& day : value.days) {
            day.resize(count(2));
            for (auto& record : day) fill(record);
        }
    }
};

TEST(Catalogue, HoldsEveryMessageOnceWithItsDirection) {
    std::set<PacketID> ids;
    int client = 0, server = 0;
    AllMessages::forEach([&]<class M>() {
        EXPECT_TRUE(ids.insert(M::kId).second) << M::kId;
        (M::kFromClient ? client : server)++;
        EXPECT_EQ(typeName<M>().substr(0, 2), M::kFromClient ? "CG" : "GC") << typeName<M>();
    });
    EXPECT_EQ(client, 191);
    EXPECT_EQ(server, 208);

    PacketFactoryManager manager;
    manager.Init();
    EXPECT_EQ(manager.registered(), RegisteredMessages::kCount);
    // That is 15 fewer than the 191 + 208 = 399 above: 10 client and 5 server messages.
    EXPECT_EQ(RegisteredMessages::kCount, 384u);  // 181 client and 203 server messages
    EXPECT_TRUE(manager.CheckPacketID(ID_GC_FACTION_BATTLE_END));
    for (PacketID id : {PacketID{ID_GC_FRIEND_LIST}, PacketID{ID_CG_FRIEND_ADD}, PacketID{ID_CG_ORNAMENT_DRESS}})
        EXPECT_FALSE(manager.CheckPacketID(id));
}

TEST(Catalogue, EveryMessageSurvivesARoundTrip) {
    Filler filler;
    AllMessages::forEach([&]<class M>() {
        for (int trial = 0; trial < 4; ++trial) {
            M sent;
            filler.fill(sent);
            auto body = Wire::encode(sent);
            // A failed ASSERT leaves only this lambda call, so the remaining message types are
            // still tried.
            ASSERT_EQ(static_cast<int>(body.size()), sent.GetPacketSize()) << typeName<M>();

            M received;
            ASSERT_TRUE(Wire::decode(body, received)) << typeName<M>();
            EXPECT_EQ(Wire::encode(received), body) << typeName<M>();

            // The client's own direction goes through the packet interface as well.
            if constexpr (M::kFromClient) {
                SocketOutputStream out;
                out.WritePacket(&sent);
                auto frame = Wire::frame(sent);
                auto written = out.data()->frame();
                EXPECT_EQ(Bytes(written.begin(), written.end()), frame) << typeName<M>();
            } else {
                M viaPacket;
                EXPECT_TRUE(readBody(viaPacket, body)) << typeName<M>();
                EXPECT_EQ(Wire::encode(viaPacket), body) << typeName<M>();
            }
        }
    });
}

TEST(Catalogue, EveryCutShortServerBodyIsRefused) {
    Filler filler;
    RegisteredMessages::forEach([&]<class M>() {
        if constexpr (!M::kFromClient) {
            M sent;
            filler.fill(sent);
            auto body = Wire::encode(sent);
            // A message without fields has an empty body and makes no pass here; only the extra
            // byte below tests it.
            for (std::size_t cut = 0; cut < body.size(); ++cut) {
                M received;
                EXPECT_FALSE(readBody(received, {body.data(), cut})) << typeName<M>() << " cut to " << cut;
            }
            auto longer = body;
            longer.push_back(0);
            M received;
            EXPECT_FALSE(readBody(received, longer)) << typeName<M>();
        }
    });
}

}  // namespace
