#pragma once

#include <memory>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/SpriteImage.h"
#include "protocol/schema/Sync.pb.h"
#include "ui/base/UIPage.h"

namespace PELQ {

class ToggleHelper;
class UIToggleGroupComponent;

/// The page of a player without a main hero: a name, typed or drawn, an attribute type, a birth and a portrait. The
/// confirmation fixes them with the main hero and the sect affinities that the choices draw, in one sync request,
/// and enters the main stage.
class SettingNewPlayer : public UIPage {
public:
    static constexpr int kJiyuanCheckId = 101;

    void Describe(engine::Fields& fields) override;
    void DoLoad() override;
    void DoOpen() override;

    void OnFreshAttribute(int index) { attributeDictId = index; }
    void OnFreshBorn(int index) { jiyuanDictId = index; }
    void FreshIcon();
    void RandomName();
    void OnClickSure();

    engine::Ref<engine::InputField> nameField;
    engine::Ref<engine::GameObject> randomBtn;
    engine::Ref<engine::GameObject> leftBtn;
    engine::Ref<engine::GameObject> rightBtn;
    engine::Ref<engine::GameObject> beginBtn;
    engine::Ref<engine::TextureImage> heroImage;
    engine::Ref<ToggleHelper> toggle;
    engine::Ref<UIToggleGroupComponent> attribute;
    engine::Ref<UIToggleGroupComponent> born;

    int attributeDictId = 0;
    int jiyuanDictId = 0;
    int heroIconDictId = 0;
    const std::string heroId = "hero-1";

    /// The registration of a new player: the main hero alone in the lineup, the name and the three choices, with the
    /// sect affinities that the choices draw and the starting affinity.
    static std::shared_ptr<pb::CSSyncInstData> NewPlayerRequest(const std::string& mainHeroId, const std::string& name,
                                                                int attributeDictId, int jiyuanDictId,
                                                                int heroIconDictId);

private:
    void Register();
    static int ImageCount();
};

}  // namespace PELQ
