#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "model/Drop.h"
#include "ui/base/UIPart.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GrowEquip;
class GrowEquipItemDetailComponent;
class GrowGood;
class GrowGoodItemDetailComponent;
class PlayerItemDetailComponent;

/// The bag's side panel: the item of the tapped cell, with a use button whose meaning depends on the item and a
/// button that shows where the item comes from. Using a good is where each kind of good does its work: potions,
/// chests, shards, gems, and the jumps to the screens that take the other kinds. It keeps only the item's identity
/// and looks the item up on every press, so an item no longer owned makes both buttons do nothing.
class GrowItemDetailComponent : public UIPart {
public:
    static constexpr std::string_view kEquipDetailPage = "EquipDetailPage";
    static constexpr std::string_view kGetFromPage = "GetFromChannelPage";
    static constexpr std::string_view kForgePage = "EquipCBAPage";
    static constexpr std::string_view kSelectPage = "RewardSelectPage";
    static constexpr std::string_view kFeedPage = "EatExpPage";
    /// The chest that holds one of every piece of the equipment table.
    static constexpr std::string_view kEveryEquipChest = "112";

    void Describe(engine::Fields& fields) override;

    void Init(std::string_view classId, std::string_view propId, std::string_view objId);
    void InitPlayer(std::string_view propId);
    void InitEquip(std::int64_t uid);
    void InitGood(std::string_view id);
    void ClearUI();

    void OnUse();
    void OnGetFrom();
    void CheckWhatGoodToDo();
    /// What one chest holds: every row of its contents, or every piece of the table for the chest "112".
    static std::vector<Drop> ChestDrops(std::string_view chestId);

    std::shared_ptr<GrowEquip> ge() const;
    std::shared_ptr<GrowGood> gg() const;

    engine::Ref<GrowEquipItemDetailComponent> equip;
    engine::Ref<GrowGoodItemDetailComponent> good;
    engine::Ref<PlayerItemDetailComponent> player;
    engine::Ref<engine::GameObject> useBtn;
    engine::Ref<engine::GameObject> getBtn;
    engine::Ref<engine::Text> useBtnText;
    std::int64_t equipUid = -1;
    std::string goodId;

protected:
    void OnCreated() override;

private:
    void ToDoEatHeroExp();
    void ToDoEatPlayerExp();
    void ToDoOpenBaoxiang();
    void ToDoSummonHero();
    void ToGirlSubPage();
    void ToDoCompoundEquip();
    void ToDoBuildWeapon();
    void ToDoSendFlower();
    void ToDoCompoundGood();
    void OfferCompound(const std::string& gemId);
    void Compound(const std::string& gemId, bool all);
    void ToSelectBaoxiang();
    void ShowOnly(engine::GameObject* filled);
};

}  // namespace PELQ
