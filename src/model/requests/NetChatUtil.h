#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "protocol/schema/Social.pb.h"

namespace PELQ {

class HttpChannel;

/// Sends chat lines and fetches the lines of a chat type over the chat channel, keeping the newest list of each type
/// in the facade and telling the chat panel only when something new arrived.
class NetChatUtil {
public:
    using ChatCallBack = std::function<void(std::int32_t chatType, const std::vector<pb::ChatListItem>& chatList)>;

    static void SendChatItem(HttpChannel& httpManager, std::int32_t chatType, const std::string& content,
                             std::int64_t pid, const std::string& targetName, ChatCallBack onCallBack);
    static void UpdateChat(HttpChannel& httpManager, std::int32_t chatType, ChatCallBack onCallBack);
    /// Stores the list and says whether it holds a line not seen before (by sender and send time).
    static bool CheckChatInfos(std::int32_t chatType, const std::vector<pb::ChatListItem>& chatList);
};

}  // namespace PELQ
