#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "screens/main/adventure/PlaySimpleGamePage.h"

namespace engine {
class GameObject;
class Grid;
class Text;
}  // namespace engine

namespace PELQ {

class UIToggleGroupComponent;
struct DictSystemQuestionModel;

/// The daily quiz: the current question with its numbered answers; the chosen answer is confirmed, counted right or
/// wrong, and the next question drawn, up to the day's limit.
class QuestionGameSubCtrl : public SimpleGamePanel {
public:
    void Describe(engine::Fields& fields) override;

    void Show() override;
    void Hide() override;
    void DoOnCoverPageRemove() override {}
    void FreshUI();
    void Confirm();

    engine::Ref<engine::Text> questionOkCount;
    engine::Ref<engine::Text> currrentWencaival;
    engine::Ref<engine::Text> currentQuestionIndex;
    engine::Ref<engine::Text> questionAuthor;
    engine::Ref<engine::Text> questionContent;
    engine::Ref<engine::GameObject> questionItem;
    engine::Ref<UIToggleGroupComponent> toggleComponent;
    engine::Ref<engine::Text> questionGameDetail;
    engine::Ref<engine::Grid> grid;
    std::vector<engine::Ref<engine::GameObject>> questions;
    engine::Ref<engine::GameObject> okBtn;
    int selectQuestionIndex = 0;
    const DictSystemQuestionModel* questionModel = nullptr;

protected:
    void OnCreated() override;

private:
    void ShowNoQuestion();
    /// A new question has been asked for since the panel was last shown; a failed ask is not repeated until then.
    bool askedForQuestion_ = false;
};

}  // namespace PELQ
