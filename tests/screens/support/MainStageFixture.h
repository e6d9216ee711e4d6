#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/StageMainManager.h"
#include "battle/view/IBattleOpe.h"
#include "battle/view/ViewManager.h"
#include "engine/widgets/Text.h"
#include "model/GrowChapter.h"
#include "model/GrowNet.h"
#include "model/Seams.h"
#include "net/NetEngine.h"
#include "protocol/PBConvert.h"
#include "screens/ScreenSeams.h"
#include "screens/main/home/MainPage.h"
#include "tests/screens/support/ScreenFixture.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/boxes/YesAndNoBox.h"
#include "ui/tools/WispEventListener.h"

namespace test {

/// Special fights go to the secret realm, as the main stage wires it.
class SecretRealmQueue final : public PELQ::BattleQueue {
public:
    void ForceBattleCopyID(std::string_view copyId) override {
        PELQ::StageMainManager::Current()->mijingManager().ForceBattleCopyID(copyId);
    }
    void ShowBattlePage() override { PELQ::StageMainManager::Current()->mijingManager().battlePage().ShowBattlePage(); }
};

/// The model's toasts in the box manager's list, as the client wires them.
class ToastBoard final : public PELQ::PopMessageBoard {
public:
    void CreatePopMessage(std::string_view text) override { PELQ::UIBoxManager::Instance().CreatePopMessage(text); }
};

/// The main page with the battle areas working and the main stage's seams plugged, for the pages that open over it;
/// drawn to a recording renderer unless a shape is given.
class MainStageFixture : public ScreenFixture {
protected:
    explicit MainStageFixture(int width = 0, int height = 0) : ScreenFixture(width, height) {
        PELQ::PlugScreenSeams();
        Pages().CloseAllPage();
        home = dynamic_cast<PELQ::MainPage*>(Pages().OpenPage("MainPage", ""));
        PELQ::StageMainManager::Instance(app->GetScene()).StartWork();
        // The tower's weekday comes from the one clock.
        PELQ::NetEngine::Bind(nullptr, &app->GetScene(), &clock);
        PELQ::BattleQueue::Plug(&queue);
        PELQ::PopMessageBoard::Plug(&board);
        Step(12);
    }
    ~MainStageFixture() override {
        PELQ::PopMessageBoard::Plug(nullptr);
        PELQ::BattleQueue::Plug(nullptr);
        PELQ::NetEngine::Bind(nullptr, nullptr, nullptr);
        PELQ::StageMainManager::Release();
        PELQ::UnplugScreenSeams();
    }

    void SetRuby(std::int64_t ruby) { SetProp("ruby", ruby); }
    void SetRecord(const std::string& chapterId, const std::function<void(pb::PBInstChapter&)>& edit) {
        Change([&](pb::CSSyncInstData& request) {
            pb::PBInstChapter record = PELQ::PBConvert::DeepCopy(Record(chapterId));
            edit(record);
            *request.add_updateinstchapters() = std::move(record);
        });
    }
    const pb::PBInstChapter& Record(const std::string& chapterId) {
        return Player().GetGrowChapter(chapterId)->instChapter;
    }
    /// The toasts on screen now.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        std::function<void(const engine::GameObject&)> walk = [&](const engine::GameObject& object) {
            if (!object.ActiveInHierarchy()) return;
            if (auto text = object.Get<engine::Text>()) texts.push_back(text->GetText());
            for (const engine::GameObject* child : object.Children()) walk(*child);
        };
        if (auto toasts = app->GetScene().Find("/UIRoot/AttentionRoot/MulityPopMessage")) walk(*toasts);
        return texts;
    }
    PELQ::ViewManager& SecretRealm() { return PELQ::StageMainManager::Current()->mijingManager(); }

    PELQ::MainPage* home = nullptr;
    SecretRealmQueue queue;
    ToastBoard board;
};

}  // namespace test
