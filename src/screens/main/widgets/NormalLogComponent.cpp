/*
 * Feeds a log window from one notification channel, chosen by listenerId, for as long as the
 * component exists.
 */
#include "screens/main/widgets/NormalLogComponent.h"

#include <any>
#include <string>

#include "engine/scene/Fields.h"

namespace PELQ {

void NormalLogComponent::Describe(engine::Fields& fields) {
    LogWindow::Describe(fields);
    fields.Enum("listenerId", listenerId,
                {{"DongFuLog", MessageID::DongFuLog},
                 {"MenPaiShiwuLog", MessageID::MenPaiShiwuLog},
                 {"MijingLog", MessageID::MijingLog}});
}

void NormalLogComponent::OnCreated() {
    SetUp();
    // listenerId is read once here, so changing it later does not move the subscription.
    NotificationCenter::Default().AddObserver(
        this,
        [this](const Notification& notification) {
            // The pointer form of any_cast gives null for another type, so a message that carries
            // no string is skipped without an exception.
            if (const auto* text = std::any_cast<std::string>(&notification.info)) AddLines(*text);
        },
        listenerId);
}

void NormalLogComponent::OnDestroyed() {
    // Unsubscribes before the base class tears down, so no message reaches a half-destroyed
    // window.
    NotificationCenter::Default().RemoveObserver(this);
    LogWindow::OnDestroyed();
}

}  // namespace PELQ
