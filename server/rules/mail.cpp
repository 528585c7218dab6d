// The mailbox: every new role finds a few mails from the town, one of them with goods, gold and experience. A role
// reads its own mails only, takes what came with a mail once, into its bag and its values, and deletes a mail only
// once nothing is left in it. The town marks the mails whose goods still wait, counted here at entry and at each take.
#include <ctime>
#include <string>

#include <fmt/format.h>

#include "game/protocol/mail.h"
#include "server/core/roles.h"
#include "server/rules/features.h"
#include "server/rules/player.h"
#include "server/rules/prompts.h"

namespace server {
namespace {

using namespace Packets;

constexpr std::int64_t kPageSize = 10;
// The seven numbers of a mail: the third is its gold, the fourth its experience.
constexpr std::size_t kGoldValue = 2;
constexpr std::size_t kExperienceValue = 3;

struct Goods {
    std::int32_t goodsId;
    std::int32_t count;
};

struct Welcome {
    std::string_view sender;
    std::string_view title;
    std::string_view body;
    std::int32_t gold;
    std::int32_t experience;
    std::array<Goods, 2> goods;  // a count of 0: none
};

// What a new role finds in its mailbox, oldest first.
constexpr std::array kWelcome = {
    Welcome{"Old Maren", "Welcome to Brenmoor",
            "The moor is wide and the roads are long. Take these for the first of them, and come and see me in "
            "the town square when your heroes are rested.",
            50, 120, {{{330001, 3}, {320001, 2}}}},
    Welcome{"Tobin", "The tavern is open",
            "New heroes wait at the tavern every day. Bring silver, and bring your best stories.", 0, 0, {}},
    Welcome{"Isolde", "Lantern Night",
            "When the lanterns burn on Temple Road, its Lantern Night battles cost half the stamina. Here is a "
            "potion for the night.",
            0, 0, {{{330002, 1}, {0, 0}}}},
};

// Formats milliseconds since 1970 as UTC, cut to the minute: 90'000 becomes 1970-01-01 00:01. The
// struct counts years from 1900 and months from 0, hence the two additions.
std::string dateText(std::int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm day{};
    gmtime_r(&seconds, &day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}", day.tm_year + 1900, day.tm_mon + 1, day.tm_mday, day.tm_hour,
                       day.tm_min);
}

// Fills the mailbox of a newly created role. The mails are inserted in array order, so their
// rising ids keep that order in the list, and all share one sending time.
void seed(Context& context) {
    const std::int64_t role = context.link.roleId;
    const std::string sent = dateText(context.nowMs());
    for (const Welcome& mail : kWelcome) {
        // Gold, experience or one real goods entry is enough. The first welcome mail carries all
        // three, the second nothing, the third only a potion.
        bool carries = mail.gold > 0 || mail.experience > 0;
        for (const Goods& g : mail.goods) carries = carries || g.count > 0;
        // A mail that carries nothing is stored as already taken, so it never counts as waiting
        // and can be deleted at once.
        context.db.run(
            "INSERT INTO role_mail (role_id, sender, title, body, sent, gold, experience, has_attachments, taken,"
            " read) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0)",
            role, std::string(mail.sender), std::string(mail.title), std::string(mail.body), sent, mail.gold,
            mail.experience, carries ? 1 : 0, carries ? 0 : 1);
        // Fetched before the goods rows go in, because those are inserts too and each of them
        // needs this mail's id.
        const std::int64_t id = context.db.lastId();
        for (const Goods& g : mail.goods) {
            // Unused places in the fixed array are skipped, so the third mail gets one goods row,
            // not two.
            if (g.count > 0)
                context.db.run("INSERT INTO role_mail_goods (mail_id, goods_id, count) VALUES (?, ?, ?)", id, g.goodsId,
                               g.count);
        }
    }
}

struct Stored {
    std::int64_t id = 0;
    bool read = false;
    bool taken = false;
    bool hasAttachments = false;
    std::string sender, title, body, sent;
    std::int32_t gold = 0, experience = 0;
};

// Looks a mail up by id and role together, so another role's mail gives nothing, just like a
// missing one. The later statements in read and operate name the mail by id alone and depend on
// this check.
std::optional<Stored> ownMail(Context& context, std::int64_t id) {
    auto row = context.db.prepare(
        "SELECT id, read, taken, has_attachments, sender, title, body, sent, gold, experience FROM role_mail"
        " WHERE id = ? AND role_id = ?");
    row.bindAll(id, context.link.roleId);
    if (!row.step()) return std::nullopt;
    // The values are placed by position: the SELECT's columns, this list and the fields of Stored
    // must stay in the same order. Two swapped texts would still compile.
    return Stored{row.integer(0),     row.integer(1) != 0, row.integer(2) != 0, row.integer(3) != 0,
                  row.text(4),        row.text(5),         row.text(6),         row.text(7),
                  static_cast<std::int32_t>(row.integer(8)), static_cast<std::int32_t>(row.integer(9))};
}

// Returns the goods in the order they were inserted, or an empty list. It does not check the
// owner, so callers pass an id that ownMail has found.
std::vector<Goods> goodsOf(Context& context, std::int64_t mail) {
    auto rows = context.db.prepare("SELECT goods_id, count FROM role_mail_goods WHERE mail_id = ? ORDER BY rowid");
    rows.bindAll(mail);
    std::vector<Goods> goods;
    while (rows.step())
        goods.push_back({static_cast<std::int32_t>(rows.integer(0)), static_cast<std::int32_t>(rows.integer(1))});
    return goods;
}

// The town's mail mark: how many of the role's mails still hold goods or money to take.
void pushWaiting(Context& context) {
    GCEmailUnreadNumber mark;
    // Right after the welcome mails this gives 2, since the second of the three carries nothing.
    mark.number = static_cast<std::int32_t>(
        context.db
            .integer("SELECT COUNT(*) FROM role_mail WHERE role_id = ? AND has_attachments = 1 AND taken = 0",
                     context.link.roleId)
            .value_or(0));
    // Sent even when the count is 0, so that taking the last goods clears the mark.
    context.send(mark);
}

void list(Context& context, const CGEmailList& request) {
    const std::int64_t role = context.link.roleId;
    // A page of 0 or below is treated as the first, which keeps the offset from going negative.
    const std::int64_t page = std::max<std::int64_t>(request.page, 1);
    GCEmailList answer;
    // Counts all the role's mails, not just this page's; a page past the end has no rows but still
    // the full total.
    answer.list.totalNum = static_cast<std::int32_t>(
        context.db.integer("SELECT COUNT(*) FROM role_mail WHERE role_id = ?", role).value_or(0));
    auto rows = context.db.prepare(
        "SELECT id, read, taken, sender, has_attachments, sent, title FROM role_mail WHERE role_id = ?"
        " ORDER BY id LIMIT ? OFFSET ?");
    // Page 1 skips nothing; page 3 skips 20 mails and shows the 21st to the 30th.
    rows.bindAll(role, kPageSize, (page - 1) * kPageSize);
    while (rows.step()) {
        CEamilList::CEamilBar bar;
        bar.id = static_cast<std::int32_t>(rows.integer(0));
        bar.read = static_cast<std::uint8_t>(rows.integer(1));
        bar.attachmentsTaken = static_cast<std::uint8_t>(rows.integer(2));
        bar.secondText = rows.text(3);  // the row's name: who sent it
        bar.hasAttachments = static_cast<std::uint8_t>(rows.integer(4));
        bar.firstText = rows.text(5);  // the row's time
        bar.unusedText = rows.text(6);
        answer.list.bars.push_back(bar);
    }
    context.send(answer);
}

void read(Context& context, const CGEmailRead& request) {
    const auto mail = ownMail(context, request.mailId);
    if (!mail) return context.showMsg(Prompt::kNoSuchMail);
    // Reading changes only this flag. Goods stay waiting until operate takes them, so the town's
    // mark is unaffected.
    context.db.run("UPDATE role_mail SET read = 1 WHERE id = ?", mail->id);
    GCEmailRead answer;
    answer.mail.id = static_cast<std::int32_t>(mail->id);
    answer.mail.unused = 1;
    answer.mail.attachmentsTaken = mail->taken ? 1 : 0;
    answer.mail.heading = mail->title;
    answer.mail.body = mail->body;
    answer.mail.values[kGoldValue] = mail->gold;
    answer.mail.values[kExperienceValue] = mail->experience;
    for (const Goods& g : goodsOf(context, mail->id)) answer.mail.goods.goods.push_back({g.goodsId, g.count});
    context.send(answer);
}

void operate(Context& context, const CGEmailOperate& request) {
    const std::int64_t role = context.link.roleId;
    GCEmailOperate answer;
    answer.mailId = request.mailId;
    answer.operation = request.operation;
    // A refusal reaches the client twice: as a shown message and as the result in the answer,
    // which a success leaves at its default.
    const auto refuse = [&](std::int32_t prompt) {
        answer.result = prompt;
        context.showMsg(prompt);
        context.send(answer);
    };
    const auto mail = ownMail(context, request.mailId);
    if (!mail) return refuse(Prompt::kNoSuchMail);
    if (request.operation == MAIL_TAKE_ATTACHMENTS) {
        // Must come before the taken check: a mail without goods is stored as taken, and would
        // otherwise be refused as if its goods had been collected.
        if (!mail->hasAttachments) return refuse(Prompt::kNoAttachments);
        if (mail->taken) return refuse(Prompt::kAttachmentsTaken);
        // This flag is what stops a second take. The goods rows stay until the mail is deleted, so
        // read can still list them.
        context.db.run("UPDATE role_mail SET taken = 1 WHERE id = ?", mail->id);
        for (const Goods& g : goodsOf(context, mail->id)) Roles::addGoods(context.db, role, g.goodsId, g.count);
        if (mail->gold > 0) Roles::addValue(context.db, role, Value::kGold, mail->gold);
        if (mail->experience > 0) Player::addExperience(context, role, mail->experience);
        // Attributes and bag are built after everything is added, so they show the new totals.
        context.send(Player::attributes(context, role));
        context.send(Player::bag(context, role));
        context.send(answer);
        return pushWaiting(context);
    }
    if (request.operation == MAIL_DELETE) {
        // Only mails that still count as waiting are refused here, so a deletion cannot change the
        // town's mark and none is pushed.
        if (mail->hasAttachments && !mail->taken) return refuse(Prompt::kAttachmentsNotTaken);
        // The schema has no cascade, so the goods rows have to be removed explicitly.
        context.db.run("DELETE FROM role_mail_goods WHERE mail_id = ?", mail->id);
        context.db.run("DELETE FROM role_mail WHERE id = ?", mail->id);
        return context.send(answer);
    }
    // Any operation other than taking or deleting ends here.
    refuse(Prompt::kNoSuchMail);
}

}  // namespace

void addMailRules(Rules& rules) {
    // With AUTOINCREMENT the id of a deleted mail is not used again, so sorting by id keeps the
    // order of arrival.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_mail (id INTEGER PRIMARY KEY AUTOINCREMENT, role_id INTEGER NOT NULL,"
        " sender TEXT NOT NULL, title TEXT NOT NULL, body TEXT NOT NULL, sent TEXT NOT NULL, gold INTEGER NOT NULL,"
        " experience INTEGER NOT NULL, has_attachments INTEGER NOT NULL, taken INTEGER NOT NULL,"
        " read INTEGER NOT NULL)");
    // The table declares no key of its own; goodsOf sorts by SQLite's implicit rowid, which it
    // must keep.
    rules.addSchema(
        "CREATE TABLE IF NOT EXISTS role_mail_goods (mail_id INTEGER NOT NULL, goods_id INTEGER NOT NULL,"
        " count INTEGER NOT NULL)");
    rules.onCreate(seed);
    rules.on<CGEmailList>(Access::Role, list);
    rules.on<CGEmailRead>(Access::Role, read);
    rules.on<CGEmailOperate>(Access::Role, operate);
    rules.onEnter(75, pushWaiting);
}

}  // namespace server
