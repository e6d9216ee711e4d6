/*
 * Turns each analytics call into an event name with a list of texts and hands both to
 * NativeCaller, which passes them to the chosen bridge. Nothing is kept or queued here, so a
 * bridge must have been chosen first: until then the forwarding throws std::logic_error.
 */
#include "platform/GameDataStatistics.h"

#include "base/Numbers.h"
#include "platform/NativeCaller.h"

namespace PELQ {

void GameDataStatistics::cpa_firstTimeExperience(const std::string& action) {
    NativeCaller::sendDataToTalkingData("firstTimeExperience", {action});
}

void GameDataStatistics::cpa_retention(const std::string& action) {
    NativeCaller::sendDataToTalkingData("retention", {action});
}

void GameDataStatistics::setAccountId(const std::string& id) {
    NativeCaller::sendDataToTalkingData("setAccountId", {id});
}

void GameDataStatistics::setAccountName(const std::string& name) {
    NativeCaller::sendDataToTalkingData("setAccountName", {name});
}

void GameDataStatistics::setGameServer(const std::string& server) {
    NativeCaller::sendDataToTalkingData("setGameServer", {server});
}

// The receiver gets plain texts without names, so their order is what tells them apart; both
// amounts are turned into text first.
void GameDataStatistics::onChargeRequest(const std::string& orderId, const std::string& itemId, double moneyAmount,
                                         const std::string& moneyType, double virtualCurrencyAmount,
                                         const std::string& paymentType) {
    NativeCaller::sendDataToTalkingData("onChargeRequest", {orderId, itemId, base::ToString(moneyAmount), moneyType,
                                                            base::ToString(virtualCurrencyAmount), paymentType});
}

void GameDataStatistics::onChargeSuccess(const std::string& orderId) {
    NativeCaller::sendDataToTalkingData("onChargeSuccess", {orderId});
}

// This event carries no data, so its list is empty.
void GameDataStatistics::openCafeHome() {
    NativeCaller::sendDataToTalkingData("openCafeHome", {});
}

}  // namespace PELQ
