/*
 * Seals a text with libsodium's secretbox and opens it again. The sealed file holds a random nonce
 * followed by the authenticated ciphertext, while the key lives as raw bytes in a file of its own.
 * Writing makes the key when there is none; reading only uses an existing one, and lost relies on
 * that to tell an unreadable file from one never written.
 */
#include "game/core/storage/sealed_file.h"

#include <sodium.h>

#include "engine/assets/files.h"

namespace SealedFile {

namespace {

constexpr auto kOwnerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

std::optional<std::string> key(const std::filesystem::path& keyFile, bool create) {
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure. It has to come before the other libsodium calls.
    if (sodium_init() < 0) return std::nullopt;
    // A key file of any other size counts as missing: a reader gets nothing, and a writer replaces
    // it with a fresh key.
    if (auto existing = engine::Files::readAt(keyFile); existing && existing->size() == crypto_secretbox_KEYBYTES)
        return existing;
    if (!create) return std::nullopt;
    std::string fresh(crypto_secretbox_KEYBYTES, '\0');
    randombytes_buf(fresh.data(), fresh.size());
    // The key must be on disk before it seals anything, or the sealed file could not be opened
    // later.
    if (!engine::Files::writeAtomic(keyFile, fresh, kOwnerOnly)) return std::nullopt;
    return fresh;
}

}  // namespace

bool write(const std::filesystem::path& file, const std::filesystem::path& keyFile, const std::string& secret) {
    const std::optional<std::string> k = key(keyFile, true);
    if (!k) return false;
    // The layout is nonce (24 bytes), tag (16), then the ciphertext, which is as long as the
    // secret: 10 bytes of secret make a file of 50.
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    // A nonce must not repeat under one key. At this length random ones practically never do, so
    // no counter has to be kept.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), nonce, reinterpret_cast<const unsigned char*>(k->data()));
    return engine::Files::writeAtomic(file, sealed, kOwnerOnly);
}

std::optional<std::string> read(const std::filesystem::path& file, const std::filesystem::path& keyFile) {
    const std::optional<std::string> k = key(keyFile, false);
    const std::optional<std::string> sealed = engine::Files::readAt(file);
    // The size check keeps the subtractions below from wrapping around. A file of exactly this
    // size holds an empty secret.
    if (!k || !sealed || sealed->size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(sealed->data());
    const std::size_t length = sealed->size() - crypto_secretbox_NONCEBYTES;
    std::string secret(length - crypto_secretbox_MACBYTES, '\0');
    // The tag is verified as part of opening, so a different key or a changed byte ends here and
    // no partial text is returned.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   length, nonce, reinterpret_cast<const unsigned char*>(k->data())) != 0) {
        return std::nullopt;
    }
    return secret;
}

bool lost(const std::filesystem::path& file, const std::filesystem::path& keyFile) {
    std::error_code error;
    return std::filesystem::exists(file, error) && !read(file, keyFile);
}

}  // namespace SealedFile
