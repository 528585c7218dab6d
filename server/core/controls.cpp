/*
 * Runs one line of text as a command on a running server. The line is split into words, and the
 * branch whose name and argument count both match turns the words into numbers, roles or bytes,
 * then calls the server method that does the work. A role's name is looked up through the server,
 * but nothing is changed before the arguments have been read. The result carries success or
 * failure and a sentence to show for it.
 */
#include "server/core/controls.h"

#include <fmt/ranges.h>

#include <charconv>
#include <sstream>
#include <vector>

#include "game/protocol/system.h"
#include "server/core/rules.h"
#include "server/core/server.h"

namespace server {
namespace {

// The whole text must be the number: an empty text, "12x", "+5" and a value too large for T are
// all refused. On false the value may have changed already, since "12x" stores 12 before the end
// is compared.
template <class T>
bool number(const std::string& text, T& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Two digits make a byte, in either case and without a prefix: "0aFF" gives 10 and 255. Bytes are
// appended as they are read, so after a failure the earlier ones remain and the caller must
// discard them.
bool hexBytes(const std::string& text, Bytes& bytes) {
    if (text.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
        // The end is compared too, because "4g" parses as 4 and stops after one digit.
        if (error != std::errc() || end != text.data() + i + 2) return false;
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return true;
}

// A message by its id or its class name.
bool messageNumber(const std::string& text, std::int32_t& id) {
    // A number is taken as it is, without asking whether a message has that id; only other text is
    // looked up as a class name.
    if (number(text, id)) return true;
    const auto found = messageId(text);
    if (found) id = *found;
    return found.has_value();
}

ControlResult fail(std::string text) {
    return {false, std::move(text)};
}

ControlResult done(std::string text) {
    return {true, std::move(text)};
}

}  // namespace

// A known command with the wrong number of arguments matches no branch and ends at the last line
// as an unknown control. A new command therefore needs its argument count in its condition, which
// also keeps the indexing of words within bounds.
ControlResult runControl(Server& server, std::string_view line) {
    std::istringstream stream{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    if (words.empty()) return fail("no command");
    const std::string& command = words[0];
    // The count is unsigned, so the empty line has to be turned away first; otherwise this would
    // wrap around.
    const auto args = words.size() - 1;

    // The index must be one that the branch's argument count has already covered.
    const auto role = [&](std::size_t index) { return server.findRole(words[index]); };

    if (command == "drop" && args <= 1) {
        // Role 0 stands for every link, so a name that is not found must fail here rather than
        // pass on the 0.
        std::int64_t target = 0;
        if (args == 1) {
            const auto found = role(1);
            if (!found) return fail("no role " + words[1]);
            target = *found;
        }
        server.drop(target);
        return done(args == 1 ? "dropped the link of " + words[1] : "dropped every link");
    }
    if (command == "down" && args == 0) {
        server.goDown();
        return done("down");
    }
    if (command == "up" && args == 0) {
        // comeBack returns a text only when it failed.
        if (auto error = server.comeBack()) return fail(*error);
        return done("up");
    }
    if (command == "withhold" && (args == 1 || args == 2)) {
        std::int32_t id = 0;
        int count = 1;
        // The number of arguments is tested before words[2] is touched; without a COUNT one
        // message is withheld.
        if (!messageNumber(words[1], id) || (args == 2 && (!number(words[2], count) || count < 1))) {
            return fail("usage: withhold ID [COUNT]");
        }
        server.withhold(id, count);
        return done(fmt::format("withholding {} x{}", id, count));
    }
    if (command == "push" && (args == 2 || args == 3)) {
        // As with drop, 0 addresses everyone, here asked for by the word "all".
        std::int64_t target = 0;
        if (words[1] != "all") {
            const auto found = role(1);
            if (!found) return fail("no role " + words[1]);
            target = *found;
        }
        std::int32_t id = 0;
        // Stays empty when no HEX is given, so the message is pushed without fields.
        Bytes body;
        if (!messageNumber(words[2], id) || (args == 3 && !hexBytes(words[3], body))) {
            return fail("usage: push ROLE ID [HEX]");
        }
        if (!server.push(target, id, body)) return fail("nobody is logged in to receive it");
        return done(fmt::format("pushed {}", id));
    }
    if (command == "announce" && args >= 1) {
        // The words as the line gives them, spaces between them kept.
        Packets::GCGameGonggao announcement;
        // The command is the first word, so the first match in the line is the command itself.
        // From "announce  one  two" the rest is "  one  two", and the text becomes "one  two".
        const std::string_view rest = line.substr(line.find(command) + command.size());
        // At least one argument is certain here, so a character that is no blank is found; with
        // none, substr would throw.
        announcement.text = std::string(rest.substr(rest.find_first_not_of(" \t")));
        if (!server.push(0, Packets::GCGameGonggao::kId, Wire::encode(announcement)))
            return fail("nobody is logged in to receive it");
        return done("announced " + announcement.text);
    }
    if (command == "offer-update" && (args == 1 || args == 2)) {
        // Without a second argument the server is given no package path at all, which differs from
        // an empty path.
        std::optional<std::filesystem::path> package;
        if (args == 2) package = words[2];
        if (!server.offerUpdate(words[1], package)) return fail("cannot offer version " + words[1]);
        return done("offering " + words[1]);
    }
    if (command == "serve-file" && args == 2) {
        if (!server.publishDownload(words[1], words[2])) return fail("cannot serve " + words[2] + " as " + words[1]);
        return done("serving " + words[1]);
    }
    if (command == "cut-download" && args == 1) {
        // The type is unsigned, so a negative number does not parse and gets the usage text as
        // well.
        std::uintmax_t bytes = 0;
        if (!number(words[1], bytes) || bytes == 0) return fail("usage: cut-download BYTES");
        server.cutNextDownload(bytes);
        return done(fmt::format("the next download stops after {} bytes", bytes));
    }
    if (command == "refuse-login" && args == 2) {
        int code = 0;
        // A code of 0 is turned away as a usage error, so a refusal always carries a code other
        // than 0.
        if (!number(words[2], code) || code == 0) return fail("usage: refuse-login SERVLET CODE");
        if (!server.refuseGateway(words[1], code)) return fail("no servlet " + words[1]);
        return done(fmt::format("the next {} is refused with {}", words[1], code));
    }
    if (command == "grant-levels" && args == 2) {
        const auto found = role(1);
        int levels = 0;
        // An unknown role and a bad number share the usage text; the message below is for a role
        // that was found but that the server then refused.
        if (!found || !number(words[2], levels)) return fail("usage: grant-levels ROLE N");
        if (!server.grantLevels(*found, levels)) return fail("no role " + words[1]);
        return done(fmt::format("{} levels to {}", levels, words[1]));
    }
    if (command == "grant-goods" && args == 3) {
        const auto found = role(1);
        std::int32_t goods = 0;
        std::int64_t count = 0;
        if (!found || !number(words[2], goods) || !number(words[3], count)) {
            return fail("usage: grant-goods ROLE GOODS COUNT");
        }
        // The amounts are not checked here, so a refusal of the goods or the count comes from the
        // server.
        if (!server.grantGoods(*found, goods, count)) return fail("cannot give those goods to " + words[1]);
        return done(fmt::format("{} of goods {} to {}", count, goods, words[1]));
    }
    if (command == "grant-treasure" && args == 2) {
        const auto found = role(1);
        std::int32_t kind = 0;
        if (!found || !number(words[2], kind)) return fail("usage: grant-treasure ROLE KIND");
        if (!server.grantTreasure(*found, kind)) return fail("cannot give that treasure to " + words[1]);
        return done(fmt::format("a treasure of kind {} to {}", kind, words[1]));
    }
    if (command == "guide-done" && args == 2) {
        const auto found = role(1);
        std::int32_t guide = 0;
        if (!found || !number(words[2], guide)) return fail("usage: guide-done ROLE STEP");
        if (!server.markGuideDone(*found, guide)) return fail("no role " + words[1]);
        return done(fmt::format("tutorial step {} done for {}", guide, words[1]));
    }
    if (command == "new-role-guides" && args >= 1) {
        std::vector<std::int32_t> guides(args);
        for (std::size_t i = 0; i < args; ++i) {
            // All steps are parsed before the list is handed over, so one bad word leaves the
            // earlier setting as it was. Word 0 is the command, hence the shift by one.
            if (!number(words[i + 1], guides[i])) return fail("usage: new-role-guides STEP...");
        }
        if (!server.setStartingGuides(guides)) return fail("a tutorial step is a number above 0");
        return done(fmt::format("new roles start with tutorial steps {} done", fmt::join(guides, " ")));
    }
    if (command == "hero-grade" && args == 4) {
        const auto found = role(1);
        std::int32_t hero = 0, grade = 0, star = 0;
        if (!found || !number(words[2], hero) || !number(words[3], grade) || !number(words[4], star))
            return fail("usage: hero-grade ROLE HERO GRADE STAR");
        // The role exists by now, so a refusal is reported as a missing hero.
        if (!server.setHero(*found, hero, grade, star)) return fail(words[1] + " has no such hero");
        return done(fmt::format("hero {} of {} at grade {} with {} stars", hero, words[1], grade, star));
    }
    if (command == "camp-war-open" && (args == 1 || args == 2)) {
        const auto found = role(1);
        // Left at 0 without a second argument, which opens the war as of now.
        std::int64_t ago = 0;
        if (!found || (args == 2 && !number(words[2], ago))) return fail("usage: camp-war-open ROLE [SECONDS_AGO]");
        if (!server.openCampWar(*found, ago)) return fail("the camp war is being fought already");
        return done(fmt::format("the camp war opened {} s ago", ago));
    }
    if (command == "arena-fights" && args == 2) {
        const auto found = role(1);
        // The number of challenges already fought, not of those still left.
        std::int32_t used = 0;
        if (!found || !number(words[2], used)) return fail("usage: arena-fights ROLE USED");
        if (!server.setArenaFightsUsed(*found, used)) return fail("no role " + words[1]);
        return done(fmt::format("{} of the arena challenges of {} fought", used, words[1]));
    }
    if (command == "stamina" && args == 2) {
        const auto found = role(1);
        std::int64_t amount = 0;
        if (!found || !number(words[2], amount)) return fail("usage: stamina ROLE AMOUNT");
        if (!server.setStamina(*found, amount)) return fail("cannot set the stamina of " + words[1]);
        return done(fmt::format("{} stamina left to {}", amount, words[1]));
    }
    if (command == "clock" && args == 1) {
        // Fractions and negative numbers are allowed: 1.5 moves the clock on by 1500 ms and -2
        // moves it back by 2000 ms. What is left below a millisecond is cut off by the cast.
        double seconds = 0;
        if (!number(words[1], seconds)) return fail("usage: clock SECONDS");
        server.moveClock(std::chrono::milliseconds(static_cast<std::int64_t>(seconds * 1'000)));
        // Repeats the number as it was typed, not the rounded step.
        return done(fmt::format("clock moved by {} s", words[1]));
    }
    return fail("unknown control: " + std::string(line));
}

}  // namespace server
