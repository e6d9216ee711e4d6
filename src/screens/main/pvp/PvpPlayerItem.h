#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include "protocol/schema/Social.pb.h"
#include "ui/pool/UIItemPool.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class CommonModelComponent;
class StarComponent;

/// One opponent of the ladder: portrait, stars, name, levels, age and rank, a button to the profile and one to
/// fight. A fight is fought here first and reported, then the same fight is shown in the secret realm.
class PvpPlayerItem : public UIItemPool {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const pb::CustomInstplayer& player, std::int32_t rankNum);

    /// The quality of the portrait frame for a main hero's stars: star 1 is white, 6 and above red.
    static int QualityOfStars(int starLev);

    engine::Ref<CommonModelComponent> playerIcon;
    engine::Ref<StarComponent> starComponet;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> playerLev;
    engine::Ref<engine::Text> playerJngjieLev;
    engine::Ref<engine::Text> playerYueliLev;
    engine::Ref<engine::Text> xiuZhenYears;
    engine::Ref<engine::Text> rank;
    engine::Ref<engine::GameObject> detailBtn;
    engine::Ref<engine::GameObject> battleBtn;
    pb::CustomInstplayer cplayer;

private:
    void ShowLook();
    void Battle();
    void Simulate(std::int64_t pid);
};

}  // namespace PELQ
