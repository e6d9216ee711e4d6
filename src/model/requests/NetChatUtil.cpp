/*
 * Sends a chat line or asks for the lines of a chat type, and treats both answers alike: each
 * carries a list that is compared with the one stored in the facade. The caller's callback runs
 * only when that comparison finds something new. A failed request ends silently, with the stored
 * list untouched.
 */
#include "model/requests/NetChatUtil.h"

#include "model/GrowFun.h"
#include "model/HttpChannel.h"
#include "protocol/OpDefine.h"

namespace PELQ {

namespace {

void Send(HttpChannel& channel, int opcode, std::shared_ptr<google::protobuf::MessageLite> request,
          std::int32_t chatType, NetChatUtil::ChatCallBack onCallBack) {
    channel.SendHttp(
        opcode, std::move(request),
        [chatType, done = std::move(onCallBack)](const Packet& packet, bool success) {
            if (!success) return;
            const auto& answer = packet.Body<pb::SCChatGet>();
            const std::vector<pb::ChatListItem> list(answer.chatlist().begin(), answer.chatlist().end());
            if (NetChatUtil::CheckChatInfos(chatType, list) && done) {
                // The local copy keeps the callable alive until it returns, even if the closure
                // holding the original is destroyed meanwhile.
                const NetChatUtil::ChatCallBack callback = done;
                callback(chatType, list);
            }
        },
        false);
}

}  // namespace

void NetChatUtil::SendChatItem(HttpChannel& httpManager, std::int32_t chatType, const std::string& content,
                               std::int64_t pid, const std::string& targetName, ChatCallBack onCallBack) {
    auto request = std::make_shared<pb::CSChatSend>();
    pb::ChatBaseInfo& info = *request->mutable_baseinfo();
    info.set_chattype(chatType);
    info.set_chatcontent(content);
    // Only type 2 names a receiver; for other types pid and targetName are ignored.
    if (chatType == 2) {
        info.set_targetpid(pid);
        info.set_targetnickname(targetName);
    }
    Send(httpManager, OpDefine::CSChatSend, std::move(request), chatType, std::move(onCallBack));
}

void NetChatUtil::UpdateChat(HttpChannel& httpManager, std::int32_t chatType, ChatCallBack onCallBack) {
    auto request = std::make_shared<pb::CSChatGet>();
    request->set_chattype(chatType);
    Send(httpManager, OpDefine::CSChatGet, std::move(request), chatType, std::move(onCallBack));
}

bool NetChatUtil::CheckChatInfos(std::int32_t chatType, const std::vector<pb::ChatListItem>& chatList) {
    auto& infos = GrowFun::Ins().infos;
    const auto stored = infos.find(chatType);
    // The first list of a type counts as new even when it is empty.
    if (stored == infos.end()) {
        infos[chatType] = chatList;
        return true;
    }
    for (const pb::ChatListItem& line : chatList) {
        const bool seen = std::ranges::any_of(stored->second, [&line](const pb::ChatListItem& old) {
            return old.sendpid() == line.sendpid() && old.sendtime() == line.sendtime();
        });
        // One unseen line replaces the whole stored list, so lines absent from the new list are
        // dropped.
        if (!seen) {
            stored->second = chatList;
            return true;
        }
    }
    return false;
}

}  // namespace PELQ
