// Handlers of legion membership as the player's record holds it, legion notices, the mail count and hero comments.
#include "engine/base/object.h"
#include "game/core/text/language.h"
#include "game/data/model/data_manager.h"
#include "game/handlers/feature_handlers.h"
#include "game/handlers/handler.h"
#include "game/protocol/legion.h"
#include "game/protocol/legion_board.h"
#include "game/protocol/mail.h"

namespace Packets {
namespace {

using namespace Handlers;

// The argument true asks for the player's own record. Legion membership belongs there, even while
// a fight has borrowed the current record.
PlayerData* ownPlayer() {
    return DataManager::getInstance()->getPlayerData(true);
}

// Clears name and id together, so that the record never keeps one without the other. Both leaving
// by choice and being kicked out end here.
void leaveLegion() {
    ownPlayer()->setJunTuanName("");
    ownPlayer()->setJunTuanId(0);
}

// A refused result ends the handler before the record is touched. On success only the name is
// written; the id is set by the handler of GCAddSucceed, which writes both.
template <>
struct Handler<GCCreateLegion> {
    static int ExecuteHandler(GCCreateLegion* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        ownPlayer()->setJunTuanName(m->name);
        raise(Events::LegionCreated{.name = &m->name});
        return 0;
    }
};

// The membership is cleared before the event, so listeners that look at the record already find
// the player without a legion.
template <>
struct Handler<GCSignoutLegion> {
    static int ExecuteHandler(GCSignoutLegion* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        leaveLegion();
        raise(Events::CE_LEGION_QUIT_RESULT);
        return 0;
    }
};

template <>
struct Handler<GCModifyLegion> {
    static int ExecuteHandler(GCModifyLegion* m) {
        if (!refuse(m->result, Refusal::NonZero)) raise(Events::CE_LEGION_MODIFY_RESULT);
        return 0;
    }
};

// A changed seat raises two events: one names the member concerned, the other is the general
// legion request that a transfer raises as well.
template <>
struct Handler<GCSeatLegion> {
    static int ExecuteHandler(GCSeatLegion* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        raise(Events::LegionSeatResult{.characterId = m->characterId});
        raise(Events::CE_LEGION_REQUEST);
        return 0;
    }
};

template <>
struct Handler<GCDeleteLegion> {
    static int ExecuteHandler(GCDeleteLegion* m) {
        if (!refuse(m->result, Refusal::NonZero)) raise(Events::LegionDisbanded{.characterId = m->characterId});
        return 0;
    }
};

// Writes id and name before the tip, so whoever handles the tip finds the new membership already
// in the record.
template <>
struct Handler<GCAddSucceed> {
    static int ExecuteHandler(GCAddSucceed* m) {
        ownPlayer()->setJunTuanId(m->legionId);
        ownPlayer()->setJunTuanName(m->name);
        raise(Events::AddSucceedTip{.name = &m->name});
        return 0;
    }
};

// Uses no field of the message and raises no event: the player's record is simply emptied of the
// legion.
template <>
struct Handler<GCKickOut> {
    static int ExecuteHandler(GCKickOut*) {
        leaveLegion();
        return 0;
    }
};

template <>
struct Handler<GCLegionTransfer> {
    static int ExecuteHandler(GCLegionTransfer*) {
        raise(Events::CE_LEGION_REQUEST);
        return 0;
    }
};

template <>
struct Handler<GCSpeakLegion> {
    static int ExecuteHandler(GCSpeakLegion* m) {
        // The answer is ignored on purpose of the flow: the result event below goes out for
        // refused and accepted speech alike.
        refuse(m->result, Refusal::NonZero);
        raise(Events::LegionSpeakResult{.text = &m->text});
        return 0;
    }
};

template <>
struct Handler<GCIssuedDonattonLegion> {
    static int ExecuteHandler(GCIssuedDonattonLegion* m) {
        // A refusal leaves both the donation view and the member list as they are.
        if (refuse(m->result, Refusal::NonZero)) return 0;
        raise(Events::CE_LEGION_DONATION_CHANGED);
        raise(Events::CE_MEMBER_LIST_HIDE);
        return 0;
    }
};

template <>
struct Handler<GCDonattonLegion> {
    static int ExecuteHandler(GCDonattonLegion* m) {
        if (refuse(m->result, Refusal::NonZero)) return 0;
        // Passes -1 where a message id would stand, since the finished text is handed over as the
        // argument. The text is built from the donated value.
        showMsg(-1, {Language::GetText(900503, "%d", m->value)});
        raise(Events::CE_LEGION_DONATION_CHANGED);
        return 0;
    }
};

template <>
struct Handler<GCEmailUnreadNumber> {
    static int ExecuteHandler(GCEmailUnreadNumber* m) {
        DataManager::getInstance()->setNotRewardEamilNum(m->number);
        raise(Events::CE_MAIL_UNREAD_COUNT_RECEIVED);
        return 0;
    }
};

// Replaces the board: it notes the hero the comments belong to, empties the old list and builds
// one object for each entry, in the message's order. The event follows when the list is complete.
template <>
struct Handler<GCCommentList> {
    static int ExecuteHandler(GCCommentList* m) {
        CommentData* board = DataManager::getInstance()->getCommentData();
        board->setSetupId(m->followerId);
        board->comments.clear();
        for (const auto& entry : m->comments) {
            CommentItemData* comment = CommentItemData::create();
            comment->setId(entry.id);
            comment->setCharacterID(entry.characterId);
            comment->setName(entry.name);
            comment->setMsg(entry.msg);
            comment->setGoodNum(entry.goodNum);
            comment->setIsGood(entry.isGood);
            board->comments.emplace_back(comment);
        }
        raise(Events::CE_COMMENT_LIST_RECEIVED);
        return 0;
    }
};

template <>
struct Handler<GCCommentFabulous> {
    static int ExecuteHandler(GCCommentFabulous* m) {
        for (const auto& comment : DataManager::getInstance()->getCommentData()->comments) {
            // Comments with another id are passed over. If the comment is not in the list, nothing
            // changes, but the event below is still raised.
            if (comment->getId() != m->commentId) continue;
            comment->setIsGood(m->isGood);
            if (m->isGood == 1) {
                // The sum is made in 64 bits because adding 1 to the largest int would overflow,
                // which is undefined for signed numbers. The result is then brought back into
                // range by saturated.
                comment->setGoodNum(saturated(std::int64_t{comment->getGoodNum()} + 1));
            } else if (comment->getGoodNum() > 0) {
                // A like taken back lowers the count by one, but never below 0: 3 becomes 2, and 0
                // stays 0.
                comment->setGoodNum(comment->getGoodNum() - 1);
            }
        }
        // The same event as for a fresh list, so views redraw from the board without knowing which
        // comment changed.
        raise(Events::CE_COMMENT_LIST_RECEIVED);
        return 0;
    }
};

}  // namespace

void registerSocialHandlers() {
    installHandlers<LegionMessages, LegionBoardMessages, MailMessages>();
}

}  // namespace Packets
