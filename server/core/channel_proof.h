// The stand-in publisher's proof that a login speaks for a channel's user: a keyed hash of the user's id under the
// server's channel secret, in hex. The gateway checks it; a host that stands in for the publisher's login gives it.
// The publisher's users are one namespace, so one proof serves its user on whichever channel servlet.
#pragma once

#include <sodium.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

inline std::string channelProof(std::string_view secret, std::string_view externalId) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    unsigned char key[crypto_auth_hmacsha256_KEYBYTES] = {};
    crypto_generichash(key, sizeof(key), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), nullptr,
                       0);
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256(mac, reinterpret_cast<const unsigned char*>(externalId.data()), externalId.size(), key);
    std::string text(sizeof(mac) * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), mac, sizeof(mac));
    text.pop_back();
    return text;
}

}  // namespace server
