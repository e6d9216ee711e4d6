#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PELQ {

/// The analytics events that screens may raise: each becomes one event for the outside analytics service, through
/// the native bridge.
class GameDataStatistics {
public:
    static constexpr std::string_view EVENTID_CLICK_BUTTON = "click_button";
    static constexpr std::string_view EVENTID_PUSH_UI = "push_ui";
    static constexpr std::string_view EVENTID_OPEN_DUNGEON = "open_dungeon";
    static constexpr std::string_view EVENTID_GAIN_HERO = "gain_hero";
    static constexpr std::string_view EVENTID_CREATE_BUILDING = "create_building";

    static void cpa_firstTimeExperience(const std::string& action);
    static void cpa_retention(const std::string& action);
    static void setAccountId(const std::string& id);
    static void setAccountName(const std::string& name);
    static void setGameServer(const std::string& server);
    static void onChargeRequest(const std::string& orderId, const std::string& itemId, double moneyAmount,
                                const std::string& moneyType, double virtualCurrencyAmount,
                                const std::string& paymentType);
    static void onChargeSuccess(const std::string& orderId);
    static void openCafeHome();
    // The analytics service takes none of these.
    static void setLevel(int /*level*/) {}
    static void onBegin(const std::string& /*missionId*/) {}
    static void onCompleted(const std::string& /*missionId*/) {}
    static void onFailed(const std::string& /*missionId*/, const std::string& /*cause*/) {}
    static void onUse(const std::string& /*item*/, int /*itemNumber*/) {}
    static void onEvent(const std::string& /*eventId*/, const std::vector<std::string>& /*data*/) {}
};

}  // namespace PELQ
