#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace pb {
class SCSyncInstData;
}

namespace PELQ {

class ItemDetailComponent;
struct DictEquipEquipModel;

/// Building equipment from the essence that dismantling gives: the panel always offers one candidate, drawn at
/// random among the pieces sold for essence and kept on the server, so it stays the same over restarts. The player
/// builds it for its price or pays 50 灵石 for another draw; each build draws the next one free.
class EquipBuildCtrl : public engine::Component {
public:
    static constexpr const char* kCandidateProp = "current_save_build_equip_id";
    static constexpr std::int64_t kRedrawRuby = 50;
    static constexpr const char* kShortOfEssence = "练气值不足";
    static constexpr const char* kShortOfRuby = "灵石不足";
    static constexpr const char* kDetailPage = "EquipDetailPage";
    static constexpr const char* kBuildSound = "audio/ui/hero_up";
    static constexpr const char* kBuildEffect = "effect/ui_gongxihuode";

    void Describe(engine::Fields& fields) override;

    void DoOpen();
    void DoClose() {}
    void FreshUI();
    void RandomNextBuildEquip(bool isAuto);
    void Build();
    /// Lets the tab draw by itself again after a free draw failed: the page was opened anew or the player chose
    /// the tab. Until then a failed free draw is not repeated, so a refusing server does not meet a loop of requests.
    void AllowAutoDraw() { autoDrawFailed = false; }
    /// The candidate's equipment id; empty before the first draw.
    static std::string Candidate();

    engine::Ref<engine::Text> equipBuildDetail;
    engine::Ref<engine::GameObject> buildBtn;
    engine::Ref<engine::GameObject> refreshBtn;
    engine::Ref<engine::Text> equipVal;
    engine::Ref<engine::Text> costEquipVal;
    engine::Ref<engine::GameObject> itemDetailComponentParent;
    engine::Ref<ItemDetailComponent> itemDetailComponent;
    bool autoDrawFailed = false;

protected:
    void OnCreated() override;

private:
    void OnBuilt(const pb::SCSyncInstData& answer);
    void ShowCandidate(const DictEquipEquipModel* row);
};

/// The explanation of the essence shop; nothing opens it yet.
class EquipBuildShopCtrl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void DoOpen();
    void DoClose() {}

    engine::Ref<engine::Text> equipbuildShopDetail;
};

}  // namespace PELQ
