#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/heroes/companions/SelectGirlItem.h"

namespace engine {
class Grid;
}

namespace PELQ {

/// The horizontal strip of every companion the player can have, owned ones first: one cell each, made when the
/// companion sub-page opens and destroyed when it closes. It also keeps the source her voice plays on.
class GirlCollectionCtrl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(SelectGirlItem::CellCall onClick);
    void DoOpen();
    void FreshUI();
    void SelectHero(SelectGirlItem& cell);
    void DoClose();
    void Resume() {}
    /// The cell of that companion, or null.
    SelectGirlItem* Find(std::string_view girlId) const;
    /// Plays a voice clip on the strip's source, ending the one before; a clip that is missing plays nothing.
    void PlayVoice(std::string_view path);

    engine::Ref<engine::Grid> grid;
    engine::Ref<SelectGirlItem> girlItemTemplate;
    std::vector<engine::Ref<SelectGirlItem>> gridItems;
    std::optional<engine::EffectHandle> girlSource;
    SelectGirlItem::CellCall onClickHeroItem;
    engine::Ref<SelectGirlItem> currentSelect;

protected:
    void OnCreated() override;

private:
    void OnClickHeroItem(SelectGirlItem& cell);
};

}  // namespace PELQ
