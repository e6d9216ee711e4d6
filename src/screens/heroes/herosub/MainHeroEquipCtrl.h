#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace PELQ {

class GrowHero;
class HeroEquipItem;
class RedTipBtn;

/// A hero's seven equipment and three magic slots with their suggestion dots, and the one-key buttons that put on
/// the suggested pieces or take every piece off, each in one request.
class MainHeroEquipCtrl : public engine::Component {
public:
    static constexpr int kEquipSlots = 7;
    static constexpr int kMagicSlots = 3;
    using Done = std::function<void()>;

    void Describe(engine::Fields& fields) override;

    void Init(std::function<void(HeroEquipItem&)> onClickEquipItem, std::function<void()> onClickOneKeyEquip,
              std::function<void()> onClickOneKeyDrop);
    void ShowHero(std::int64_t pid, const std::string& heroId);
    /// Puts on the suggested pieces; false, and nothing sent, when no slot has one. `done` hears a success only.
    bool OnKeyEquipEquipMents(const GrowHero& gh, Done done);
    /// Takes every piece off; `done` runs whatever the answer.
    void OneKeyDropEquipMents(const GrowHero& gh, Done done);
    void EquipAllEquips(const GrowHero& gh);
    void EmptyAllEquips();
    void ClearUI();

    /// The placement points are the children of these two, in slot order.
    engine::Ref<engine::GameObject> equipPoss;
    engine::Ref<engine::GameObject> magicPoss;
    engine::Ref<HeroEquipItem> equipTemplate;
    std::vector<engine::Ref<HeroEquipItem>> equipComponents;
    std::vector<engine::Ref<HeroEquipItem>> magicComponents;
    engine::Ref<RedTipBtn> oneKeyEquipBtn;
    engine::Ref<engine::GameObject> oneKeyDropBtn;
    std::function<void(HeroEquipItem&)> onClickHeroEquipItem;
    std::function<void()> onClickHeroOneKeyEquip;
    std::function<void()> onClickHeroOneKeyDrop;

protected:
    void OnCreated() override;

private:
    void MakeSlots(engine::GameObject& points, bool magic, std::vector<engine::Ref<HeroEquipItem>>& cells);
};

}  // namespace PELQ
