#pragma once

#include <string>

#include "server/GameStore.h"

namespace PELQ {

/// Sends a mail to a player; the tick data hands it to the client.
class Mailbox {
public:
    static pb::PBInstMail Send(GameStore& store, std::int64_t player, std::int64_t change, std::int64_t now,
                               std::string title, std::string detail, std::string reward, std::string type);
};

}  // namespace PELQ
