// Role names and role creation: the name dice, the name check and the creation of a role with its starting kit.
#include <array>

#include "engine/base/log.h"
#include "game/data/tables/rows_heroes.h"
#include "game/protocol/login.h"
#include "server/core/accounts.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/plain_text.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

// A name is at most this many characters and at least this many bytes: six letters, or two wide characters.
constexpr std::size_t kNameCharacters = 6;
constexpr std::size_t kNameBytes = 6;

constexpr std::array kStartingHeroes = {10001, 10002, 10003, 10004};

// The number of characters of a plain text without spaces, or nothing for any other.
std::optional<std::size_t> characters(std::string_view text) {
    if (text.find(' ') != std::string_view::npos) return std::nullopt;
    return PlainText::characters(text);
}

}  // namespace

std::int32_t nameRefusal(Storage::Transaction& db, std::string_view name) {
    const auto count = characters(name);
    if (!count) return Prompt::kNameBadCharacters;
    if (*count > kNameCharacters) return Prompt::kNameTooLong;
    if (name.size() < kNameBytes) return Prompt::kNameTooShort;
    if (Roles::nameTaken(db, name)) return Prompt::kNameTaken;
    return 0;
}

namespace {

std::string diceName(Storage::Transaction& db) {
    static constexpr std::array<std::string_view, 12> kOpen = {"Ka", "Mo", "Ri", "Se", "Tha", "Bre",
                                                               "Al", "Do", "Ve", "Lu", "Gar", "Ny"};
    static constexpr std::array<std::string_view, 12> kMiddle = {"ra", "le", "n", "ri", "do", "ma",
                                                                 "th", "ve", "l", "sa", "ko", "ne"};
    static constexpr std::array<std::string_view, 12> kClose = {"n",  "th", "ra", "ek", "is", "or",
                                                                "an", "el", "us", "in", "ar", "yn"};
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::string bytes = randomHex(3);
        std::string name = std::string(kOpen[std::stoul(bytes.substr(0, 2), nullptr, 16) % kOpen.size()]) +
                           std::string(kMiddle[std::stoul(bytes.substr(2, 2), nullptr, 16) % kMiddle.size()]) +
                           std::string(kClose[std::stoul(bytes.substr(4, 2), nullptr, 16) % kClose.size()]);
        // Pad or trim to exactly six letters, the length the client's name page expects of the dice.
        while (name.size() < kNameCharacters) name += "a";
        name.resize(kNameCharacters);
        if (nameRefusal(db, name) == 0) return name;
    }
    return "";
}

void checkName(Context& context, const CGCheckName& request) {
    GCCheckName answer;
    answer.result = nameRefusal(context.db, request.name);
    context.send(answer);
}

void randomName(Context& context, const CGRandomName&) {
    GCRandomName answer;
    answer.name = diceName(context.db);
    context.send(answer);
}

// A new role wears a leader's head, which is free to all, or its starting hero's; anything else becomes the hero's.
std::int32_t startingHead(Context& context, const CGCreateRole& request) {
    const auto hero = context.data.byId<T_CHARACTER>(request.characterId);
    const std::int32_t own = hero && hero->headId > 0 ? hero->headId : 1;
    if (request.headId == own) return own;
    for (const auto& row : context.data.all<T_CHARACTER>()) {
        if (row.followerKind == 0 && row.headId == request.headId) return request.headId;
    }
    return own;
}

void createRole(Context& context, const CGCreateRole& request) {
    GCCreateRole answer;
    answer.name = request.name;
    const auto refuse = [&](std::int32_t result) {
        answer.result = result;
        context.send(answer);
    };
    if (context.link.roleId != 0 || Roles::ofAccount(context.db, context.link.accountId, context.link.serverId)) {
        return refuse(Prompt::kRoleExists);
    }
    if (std::find(kStartingHeroes.begin(), kStartingHeroes.end(), request.characterId) == kStartingHeroes.end()) {
        return refuse(Prompt::kNoSuchHero);
    }
    if (const std::int32_t refusal = nameRefusal(context.db, request.name)) return refuse(refusal);

    const Role role = Roles::create(context.db, context.link.accountId, context.link.serverId, request.name,
                                    request.characterId, startingHead(context, request), context.nowMs());
    context.db.run("UPDATE roles SET session_id = ? WHERE id = ?", context.link.sessionId, role.id);
    engine::Log::info("link {}: account {} created role {} \"{}\" on server {}", context.link.id,
                      context.link.accountId, role.id, role.name, role.serverId);
    answer.createTime = role.createdMs;
    context.send(answer);
    context.link.roleId = role.id;
    context.rules.created(context);
    enterWorld(context, role);
}

}  // namespace

void addRoleRules(Rules& rules) {
    rules.on<CGCheckName>(Access::Account, checkName);
    rules.on<CGRandomName>(Access::Account, randomName);
    rules.on<CGCreateRole>(Access::Account, createRole);
}

}  // namespace server
