#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Ref.h"
#include "model/Drop.h"
#include "ui/base/UIPage.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace PELQ {

class GrowMail;
class RewardSubComponent;

/// One mail with its attached rewards: claim them while they are there, delete the mail once they are taken or when
/// it carries none. The mail is looked up by id each time, so the page always sees the newest record.
class MailDetailPage : public UIPage {
public:
    void Describe(engine::Fields& fields) override;

    void DoLoad() override;
    void DoOpen() override;
    void DoClose() override;
    void DoOnCoverPageRemove(UIPage* coverPage) override;

    /// The page's mail as the model holds it now; null once it is gone.
    std::shared_ptr<GrowMail> Mail() const;
    void FreshButtons();
    void GetReward();
    void DeleteMail();

    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> detail;
    engine::Ref<engine::GameObject> lingquBtn;
    engine::Ref<engine::GameObject> deleteBtn;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<RewardSubComponent> rewardSubComponent;
    std::int64_t mailId = 0;
    std::vector<Drop> drops;
};

}  // namespace PELQ
