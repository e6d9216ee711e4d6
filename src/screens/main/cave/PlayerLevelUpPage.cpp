/*
 * Links the hero picture and three texts by name after the base page's own fields, and exposes
 * Close as a named operation; it fills in no values.
 */
#include "screens/main/cave/PlayerLevelUpPage.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"

namespace PELQ {

void PlayerLevelUpPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("heroPic", heroPic);
    fields.Link("lastLev", lastLev);
    fields.Link("lastShuangxiuCount", lastShuangxiuCount);
    fields.Link("sendFlowerCount", sendFlowerCount);
    fields.Operation("Close", [this] { Close(); });
}

}  // namespace PELQ
