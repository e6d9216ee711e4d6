#include "base/Strings.h"
#include "protocol/OpDefine.h"
#include "protocol/schema/Social.pb.h"
#include "server/HandlerTable.h"
#include "server/Refusal.h"
#include "server/SectMembers.h"

// Chat: the recent lines of a channel. World lines reach everybody, private lines their two parties, sect lines the
// sect; guild lines, for which the game has no guild, travel within the sect as well.

namespace PELQ {
namespace {

enum ChatType { World = 0, Guild = 1, Private = 2, Sect = 3 };

bool KnownType(int type) {
    return type >= World && type <= Sect;
}

bool SectChannel(int type) {
    return type == Guild || type == Sect;
}

std::int64_t SectOf(RequestContext& context) {
    return SectMembers::SectOf(context.store, context.rules, context.player->id);
}

/// The channel's lines as the sender sees them; a sect channel is empty for a player without a sect, since the
/// client polls the channel whatever it holds.
Answer Lines(RequestContext& context, int type) {
    auto [answer, reply] = Answer::Of<pb::SCChatGet>(OpDefine::SCChatGet);
    const auto sect = SectChannel(type) ? SectOf(context) : 0;
    if (SectChannel(type) && sect <= 0) return answer;
    for (const auto& body : context.store.ChatLines(type, context.player->id, sect, context.settings.chatLinesKept)) {
        if (!reply->add_chatlist()->ParseFromString(body)) throw StoreError("a stored chat line does not decode");
    }
    return answer;
}

Answer Get(RequestContext& context) {
    const int type = context.Request<pb::CSChatGet>().chattype();
    if (!KnownType(type)) throw Refusal("chat_bad_type", "没有这个聊天频道");
    return Lines(context, type);
}

Answer Send(RequestContext& context) {
    const auto& request = context.Request<pb::CSChatSend>();
    const auto& sent = request.baseinfo();
    const int type = sent.chattype();
    if (!KnownType(type)) throw Refusal("chat_bad_type", "没有这个聊天频道");
    const auto characters = base::DecodeUtf8(sent.chatcontent()).size();
    // The client sends whatever the input holds: a blank line, or a private line before anybody was chosen, files
    // nothing and only brings the channel's lines.
    if (base::Trim(sent.chatcontent()).empty()) return Lines(context, type);
    if (type == Private && sent.targetpid() == 0) return Lines(context, type);
    if (static_cast<int>(characters) > context.settings.maxChatCharacters) {
        throw Refusal("chat_too_long", "发言过长");
    }
    const auto sect = SectChannel(type) ? SectOf(context) : 0;
    if (SectChannel(type) && sect <= 0) throw Refusal("chat_no_sect", "加入门派后才能在门派频道发言");
    const auto& me = *context.player;
    GameStore::ChatLine line{type, me.id, 0, sect, context.NowMillis(), {}};
    pb::ChatListItem item;
    auto& info = *item.mutable_baseinfo();
    info.set_chattype(type);
    info.set_chatcontent(sent.chatcontent());
    if (type == Private) {
        const auto target = context.store.FindPlayer(sent.targetpid());
        if (!target || target->id == me.id) throw Refusal("chat_no_target", "找不到私聊对象");
        line.target = target->id;
        info.set_targetpid(target->id);
        info.set_targetnickname(target->record.name());
    }
    item.set_sendpid(me.id);
    item.set_sendnickname(me.record.name());
    // The send time is fixed after filing, where a second line of the same millisecond moves on by one.
    line.body = item.SerializeAsString();
    const auto filedAt = context.store.AddChatLine(line, context.settings.chatLinesKept * 20);
    item.set_sendtime(filedAt);
    info.set_sendtime(filedAt);
    context.store.SetChatBody(me.id, filedAt, item.SerializeAsString());
    return Lines(context, type);
}

}  // namespace

void AddChatHandlers(HandlerTable& table) {
    table.Add(OpDefine::CSChatGet, Get);
    table.Add(OpDefine::CSChatSend, Send);
}

}  // namespace PELQ
