#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PELQ {

class GrowShopData;

/// Summons a hero from its shards and raises a hero's star, each in one state sync.
class NetHeroUtil {
public:
    using HeroCallBack = std::function<void(const std::string& heroId)>;

    static void HeroSummon(const std::string& heroId, HeroCallBack SummonFun);
    static void HeroStarLevUp(const std::string& heroId, HeroCallBack StarLevFun);
};

/// Draws a new quiz question.
class NetQuestionUtil {
public:
    /// `freshUI` runs when the answer comes, successful or not.
    static void RandomQuestionId(std::function<void()> freshUI);
};

/// Draws a shop's wares and syncs a refresh: the automatic one when the refresh time has come, or a paid one.
class NetShopUtil {
public:
    /// Up to six distinct wares in drawing order; fewer when the shop has fewer that can be drawn.
    static std::vector<int> RandomShopList(const GrowShopData& growShopData);
    static void SyncRandomShopList(const GrowShopData& growShopData, std::function<void(bool)> successCallBack,
                                   bool autoRefresh);
};

}  // namespace PELQ
