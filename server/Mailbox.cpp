/*
 * Builds a mail from the given texts, stamps it with `now` as local time, files it for the player
 * under the caller's change and returns the same record.
 */
#include "server/Mailbox.h"

#include "base/DateTime.h"

namespace PELQ {

pb::PBInstMail Mailbox::Send(GameStore& store, std::int64_t player, std::int64_t change, std::int64_t now,
                             std::string title, std::string detail, std::string reward, std::string type) {
    pb::PBInstMail mail;
    mail.set_title(std::move(title));
    mail.set_detail(std::move(detail));
    mail.set_reward(std::move(reward));
    mail.set_mailtype(std::move(type));
    mail.set_sendtime(base::DateTime::FromUnixMillis(now).ToLocal().Format("yyyy-MM-dd HH:mm:ss"));
    store.Insert(player, mail, change);
    return mail;
}

}  // namespace PELQ
