// Messages of the mailbox, hero comment boards, and the friend messages that nothing sends or receives.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "game/protocol/message_list.h"
#include "game/protocol/packet.h"

namespace Packets {

// Defines the messages for reading, listing and operating on mails, for hero comments, and a set
// of friend messages without fields. Larger replies are built from nested records: a message holds
// a record, which may hold lists of smaller records, and each level names its own members in a
// fields function. The order inside those tuples is the order of the data, whatever order the
// members are declared in. The mail and comment classes are gathered in MailMessages, and the
// friend classes stay apart in FriendMessages.
enum MailIds : PacketID {
    ID_CG_EMAIL_READ = 10151,
    ID_GC_EMAIL_READ = 10152,
    ID_CG_EMAIL_LIST = 10153,
    ID_GC_EMAIL_LIST = 10154,
    ID_CG_EMAIL_OPERATE = 10155,
    ID_GC_EMAIL_OPERATE = 10156,
    // The ids need not be consecutive. Each one only has to be unique among the registered
    // messages, because it selects a single factory slot.
    ID_GC_EMAIL_UNREAD_NUMBER = 20064,
    ID_CG_COMMENT_LIST = 11201,
    ID_GC_COMMENT_LIST = 11202,
    ID_CG_COMMENT = 11203,
    ID_CG_COMMENT_FABULOUS = 11205,
    ID_GC_COMMENT_FABULOUS = 11206,
    ID_CG_FRIEND_LOOKUP = 11001,
    ID_GC_FRIEND_LOOKUP = 11002,
    ID_CG_FRIEND_REPLY = 11003,
    ID_CG_FRIEND_DELETE = 11005,
    ID_CG_FRIEND_MSG = 11007,
    ID_CG_FRIEND_ADD = 11009,
    ID_GC_FRIEND_LIST = 20500,
    ID_GC_FRIEND_LIST_UPDATE = 20502,
    ID_GC_FRIEND_DELETE = 20504,
    ID_GC_FRIEND_MSG = 20506,
};

// Operations on a mail.
enum MailOperation : std::uint8_t { MAIL_TAKE_ATTACHMENTS = 1, MAIL_DELETE = 2 };

// Wraps the list in a record of its own, so that a mail can carry it as one member. The element
// type has its own fields function, and so has the wrapper, whose tuple holds just the list.
struct CGoodsList {
    struct CGoods {
        std::int32_t goodsId = 0;
        std::int32_t count = 0;
        static auto fields(auto& m) { return std::tie(m.goodsId, m.count); }
    };
    Wire::List<std::int32_t, CGoods> goods;
    static auto fields(auto& m) { return std::tie(m.goods); }
};

struct COrnamentList {
    struct COrnament {
        // The id and quality take 4 and 1 bytes in the stream, 5 for each ornament, with no
        // padding, since members are written one by one rather than as a memory image.
        std::int32_t ornamentId = 0;
        std::uint8_t quality = 0;
        static auto fields(auto& m) { return std::tie(m.ornamentId, m.quality); }
    };
    Wire::List<std::int32_t, COrnament> ornaments;
    static auto fields(auto& m) { return std::tie(m.ornaments); }
};

// One open mail.
struct CEamil {
    std::int32_t id = 0;
    std::uint8_t unused = 0;
    // 1 when taken.
    std::uint8_t attachmentsTaken = 0;
    std::string heading;
    std::string body;
    // Seven 4-byte numbers, 28 bytes in the stream, with no count in front of them. Changing the
    // array size changes the layout for both ends.
    std::int32_t values[7] = {};
    CGoodsList goods;
    COrnamentList ornaments;
    static auto fields(auto& m) {
        // The array elements are named singly because std::tie would otherwise yield one reference
        // to the whole array. A longer array needs its new elements added here by hand, as nothing
        // checks that all are listed.
        return std::tie(m.id, m.unused, m.attachmentsTaken, m.heading, m.body, m.values[0], m.values[1], m.values[2],
                        m.values[3], m.values[4], m.values[5], m.values[6], m.goods, m.ornaments);
    }
};

struct CEamilList {
    // One mail header.
    struct CEamilBar {
        std::int32_t id = 0;
        // 0 while unread.
        std::uint8_t read = 0;
        std::uint8_t attachmentsTaken = 0;
        std::uint8_t unused = 0;
        // This text comes before firstText in the data, with the attachment flag between them. The
        // two names do not follow the data order, so sorting the tuple by name would swap the
        // texts and misplace the flag.
        std::string secondText;
        std::uint8_t hasAttachments = 0;
        std::string firstText;
        // Keeps the place of the last string in a header. Without it, the next header in the list
        // would start at this string's length bytes.
        std::string unusedText;
        static auto fields(auto& m) {
            return std::tie(m.id, m.read, m.attachmentsTaken, m.unused, m.secondText, m.hasAttachments, m.firstText,
                            m.unusedText);
        }
    };
    // Separate from the number of bars in this message, so the two need not be equal.
    std::int32_t totalNum = 0;
    Wire::List<std::int32_t, CEamilBar> bars;
    static auto fields(auto& m) { return std::tie(m.totalNum, m.bars); }
};

struct CGEmailRead : Message<CGEmailRead, ID_CG_EMAIL_READ> {
    std::int32_t mailId = 0;
    static auto fields(auto& m) { return std::tie(m.mailId); }
};

struct GCEmailRead : Message<GCEmailRead, ID_GC_EMAIL_READ> {
    CEamil mail;
    static auto fields(auto& m) { return std::tie(m.mail); }
};

struct CGEmailList : Message<CGEmailList, ID_CG_EMAIL_LIST> {
    std::int32_t page = 0;
    static auto fields(auto& m) { return std::tie(m.page); }
};

struct GCEmailList : Message<GCEmailList, ID_GC_EMAIL_LIST> {
    CEamilList list;
    static auto fields(auto& m) { return std::tie(m.list); }
};

struct CGEmailOperate : Message<CGEmailOperate, ID_CG_EMAIL_OPERATE> {
    std::int32_t mailId = 0;
    // Holds a MailOperation value as a plain byte. The enum has the same underlying type, so its
    // constants assign without a cast, but other byte values can be stored too.
    std::uint8_t operation = 0;
    static auto fields(auto& m) { return std::tie(m.mailId, m.operation); }
};

struct GCEmailOperate : Message<GCEmailOperate, ID_GC_EMAIL_OPERATE> {
    // The mail id and operation lead the reply in the same order as in CGEmailOperate, so a result
    // can be matched to its request without remembered state.
    std::int32_t mailId = 0;
    std::uint8_t operation = 0;
    std::int32_t result = 0;
    static auto fields(auto& m) { return std::tie(m.mailId, m.operation, m.result); }
};

struct GCEmailUnreadNumber : Message<GCEmailUnreadNumber, ID_GC_EMAIL_UNREAD_NUMBER> {
    std::int32_t number = 0;
    static auto fields(auto& m) { return std::tie(m.number); }
};

struct CGCommentList : Message<CGCommentList, ID_CG_COMMENT_LIST> {
    std::int32_t followerId = 0;
    static auto fields(auto& m) { return std::tie(m.followerId); }
};

// One comment within GCCommentList. It has no message id of its own, because it travels only as a
// list element.
struct CommentEntry {
    std::int32_t id = 0;
    std::int32_t characterId = 0;
    std::string name;
    std::string msg;
    std::int32_t goodNum = 0;
    std::uint8_t isGood = 0;
    static auto fields(auto& m) { return std::tie(m.id, m.characterId, m.name, m.msg, m.goodNum, m.isGood); }
};

struct GCCommentList : Message<GCCommentList, ID_GC_COMMENT_LIST> {
    // Names the board that the comments belong to, since the entries themselves do not carry this
    // id.
    std::int32_t followerId = 0;
    Wire::List<std::int32_t, CommentEntry> comments;
    static auto fields(auto& m) { return std::tie(m.followerId, m.comments); }
};

struct CGComment : Message<CGComment, ID_CG_COMMENT> {
    std::int32_t followerId = 0;
    std::string text;
    static auto fields(auto& m) { return std::tie(m.followerId, m.text); }
};

struct CGCommentFabulous : Message<CGCommentFabulous, ID_CG_COMMENT_FABULOUS> {
    // Carries only the comment, not a wanted state. The resulting state comes back in
    // GCCommentFabulous.
    std::int32_t commentId = 0;
    static auto fields(auto& m) { return std::tie(m.commentId); }
};

struct GCCommentFabulous : Message<GCCommentFabulous, ID_GC_COMMENT_FABULOUS> {
    std::int32_t commentId = 0;
    // 1 liked; anything else withdrew the like.
    std::uint8_t isGood = 0;
    static auto fields(auto& m) { return std::tie(m.commentId, m.isGood); }
};

// Nothing sends or receives these; they carry no fields and have no factory.
struct CGFriendLookup : Message<CGFriendLookup, ID_CG_FRIEND_LOOKUP> {};
// Each friend class still binds its id to a type. They are left out of MailMessages, so walking
// that list does not touch them.
struct GCFriendLookup : Message<GCFriendLookup, ID_GC_FRIEND_LOOKUP> {};
struct CGFriendReply : Message<CGFriendReply, ID_CG_FRIEND_REPLY> {};
struct CGFriendDelete : Message<CGFriendDelete, ID_CG_FRIEND_DELETE> {};
struct CGFriendMsg : Message<CGFriendMsg, ID_CG_FRIEND_MSG> {};
struct CGFriendAdd : Message<CGFriendAdd, ID_CG_FRIEND_ADD> {};
struct GCFriendList : Message<GCFriendList, ID_GC_FRIEND_LIST> {};
struct GCFriendListUpdate : Message<GCFriendListUpdate, ID_GC_FRIEND_LIST_UPDATE> {};
struct GCFriendDelete : Message<GCFriendDelete, ID_GC_FRIEND_DELETE> {};
struct GCFriendMsg : Message<GCFriendMsg, ID_GC_FRIEND_MSG> {};

using MailMessages =
    MessageList<CGEmailRead, GCEmailRead, CGEmailList, GCEmailList, CGEmailOperate, GCEmailOperate, GCEmailUnreadNumber,
                CGCommentList, GCCommentList, CGComment, CGCommentFabulous, GCCommentFabulous>;

using FriendMessages = MessageList<CGFriendLookup, GCFriendLookup, CGFriendReply, CGFriendDelete, CGFriendMsg,
                                   CGFriendAdd, GCFriendList, GCFriendListUpdate, GCFriendDelete, GCFriendMsg>;

}  // namespace Packets
