// The message base, its factories and the registry by id; Message<T, id> derives all of them from a field list.
#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/protocol/net_io.h"
#include "game/protocol/wire.h"

namespace Packets {

using PacketID = std::int32_t;

class Packet {
public:
    virtual ~Packet() = default;
    // A client message reads nothing and a server message writes nothing; both then succeed.
    virtual bool Reads(SocketInputStream& stream) = 0;
    virtual bool Writes(SocketOutputStream& stream) const = 0;
    // Runs the message's handler. 1 when the handler failed.
    virtual int Execute() = 0;
    virtual PacketID GetPacketID() const = 0;
    // Body bytes that the current field values occupy, without the frame length and the id.
    virtual int GetPacketSize() const = 0;
    // The class name, such as "GCLogin", for reports.
    virtual std::string_view GetPacketName() const = 0;
};

class PacketFactory {
public:
    virtual ~PacketFactory() = default;
    virtual std::unique_ptr<Packet> CreatePacket() const = 0;
    virtual PacketID GetPacketID() const = 0;
    virtual int GetPacketMaxSize() const = 0;
};

// Writes the message into a frame and hands it to the network facade: the one way a request leaves. A message that
// fails to write itself is reported and not sent.
void send(const Packet& message);

// Reports a failure of reading, writing or handling under the source's name; the connection stays up.
void reportFault(std::string_view source, std::string_view function, std::string_view detail = {});

// Reads a received body into the packet: true only when every field was there, nothing was left over and the size
// of the values read equals the body's length. Only such a packet may be executed.
bool readBody(Packet& packet, std::span<const std::uint8_t> body);

// Client ids are odd, server ids even.
constexpr bool isClientId(PacketID id) {
    return id % 2 != 0;
}

template <class T>
constexpr std::string_view typeName() {
    std::string_view name = __PRETTY_FUNCTION__;
    auto start = name.find("T = ") + 4;
    auto end = name.find_first_of(";]", start);
    name = name.substr(start, end - start);
    if (auto colon = name.rfind("::"); colon != std::string_view::npos) name.remove_prefix(colon + 2);
    return name;
}

// The handler of a server message, installed by the handlers' registration; until then the message does nothing.
template <class T>
struct HandlerSlot {
    static inline int (*run)(T*) = nullptr;
};

// The empty handler of every client message.
template <class T>
struct ClientHandler {
    static int ExecuteHandler(T*) { return 0; }
};

template <class T, PacketID Id>
class Message : public Packet {
public:
    static constexpr PacketID kId = Id;
    static constexpr bool kFromClient = isClientId(Id);
    // A message without fields keeps this one.
    static auto fields(auto&) { return std::tuple<>(); }

    bool Reads(SocketInputStream& stream) override {
        if constexpr (kFromClient) {
            return true;
        } else {
            return Wire::read(stream, self());
        }
    }
    bool Writes(SocketOutputStream& stream) const override {
        if constexpr (kFromClient) Wire::write(self(), stream);
        return true;
    }
    int Execute() override {
        if constexpr (kFromClient) {
            return ClientHandler<T>::ExecuteHandler(&self());
        } else {
            auto* handler = HandlerSlot<T>::run;
            if (!handler) return 0;
            try {
                return handler(&self());
            } catch (...) {
                reportFault(fmt::format("handler/{}Handler_{}", typeName<T>(), Id), "ExecuteHandler");
                return 1;
            }
        }
    }
    PacketID GetPacketID() const override { return Id; }
    int GetPacketSize() const override { return static_cast<int>(Wire::size(self())); }
    std::string_view GetPacketName() const override { return typeName<T>(); }

private:
    T& self() { return static_cast<T&>(*this); }
    const T& self() const { return static_cast<const T&>(*this); }
};

// The factory of every message class.
template <class T>
class PacketFactoryOf final : public PacketFactory {
public:
    std::unique_ptr<Packet> CreatePacket() const override { return std::make_unique<T>(); }
    PacketID GetPacketID() const override { return T::kId; }
    int GetPacketMaxSize() const override { return static_cast<int>(NetData::kMaxFrame); }
};

// Every message id the client can send or receive, mapped to the factory of its class. Lookup is one bounds test.
class PacketFactoryManager {
public:
    static constexpr PacketID kSlots = 99999;

    PacketFactoryManager();
    PacketFactoryManager(const PacketFactoryManager&) = delete;
    PacketFactoryManager& operator=(const PacketFactoryManager&) = delete;
    ~PacketFactoryManager();

    // Registers one factory of every message class in the catalogue.
    void Init();
    // Ids outside [0, kSlots) are ignored; a second factory for an id is reported and replaces the first.
    bool Register(std::unique_ptr<PacketFactory> factory);
    template <class T>
    bool Register() {
        return Register(std::make_unique<PacketFactoryOf<T>>());
    }
    bool CheckPacketID(PacketID id) const;
    // Null, with a report, for an id that has no factory.
    std::unique_ptr<Packet> CreatePacket(PacketID id) const;
    std::size_t registered() const;
    const PacketFactory* factory(PacketID id) const { return CheckPacketID(id) ? slots_[id].get() : nullptr; }

private:
    std::vector<std::unique_ptr<PacketFactory>> slots_;
};

// Fills the registry with every message of the catalogue; defined with the catalogue.
void registerAll(PacketFactoryManager& manager);

}  // namespace Packets

namespace Wire {

// A whole frame of a message in either direction: length, id, fields.
template <class T>
std::vector<std::uint8_t> frame(const T& message) {
    CNetIO stream(true);
    stream << T::kId;
    write(message, stream);
    auto bytes = stream.data()->frame();
    return {bytes.begin(), bytes.end()};
}

}  // namespace Wire
