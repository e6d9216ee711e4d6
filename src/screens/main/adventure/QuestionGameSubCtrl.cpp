/*
 * Shows the player's current quiz question and sends the chosen answer. FreshUI rebuilds the panel
 * from the player's properties and the question table, and asks the server for a question when the
 * stored id leads to none. Confirm sends the counters and the next question's id in one request,
 * then calls FreshUI again when the reply arrives. The toggle callback and Confirm share
 * selectQuestionIndex, which counts from 0.
 */
#include "screens/main/adventure/QuestionGameSubCtrl.h"

#include <memory>
#include <string>

#include "app/util/VetraTools.h"
#include "base/Numbers.h"
#include "data/DictDataManager.h"
#include "data/SystemTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowNet.h"
#include "model/GrowPlayerProp.h"
#include "model/GrowSimplePlayer.h"
#include "model/requests/NetHeroUtil.h"
#include "screens/common/PooledList.h"
#include "screens/common/ScreenPages.h"
#include "screens/common/ScreenSync.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/widgets/ToggleGroupComponents.h"

namespace PELQ {

namespace {

const GrowPlayerProp* Prop(std::string_view key) {
    return GrowFun::Ins().growFullPlayer().GetGrowPropByPropEnum(key);
}

// A property the player does not have yet counts as 0.
std::int64_t Daily(std::string_view key) {
    const GrowPlayerProp* prop = Prop(key);
    return prop ? prop->dayliCount() : 0;
}

// Without the config entry the limit is 0, and Confirm then turns every answer away, since 0 >= 0.
int MaxQuestions() {
    return DictDataManager::Instance().dictSystemConfig->ReadInt("max_question_count").value_or(0);
}

const DictSystemQuestionModel* QuestionOf(std::int64_t id) {
    const auto* rows = DictDataManager::Instance().dictSystemQuestion->Dict();
    // Stored ids have 64 bits and the table's keys are int, so the range is checked before the
    // cast; a larger id could otherwise narrow to the key of a different question.
    if (!rows || id < INT32_MIN || id > INT32_MAX) return nullptr;
    const auto found = rows->Find(static_cast<int>(id));
    return found ? *found : nullptr;
}

}  // namespace

void QuestionGameSubCtrl::Describe(engine::Fields& fields) {
    SimpleGamePanel::Describe(fields);
    fields.Link("questionOkCount", questionOkCount);
    fields.Link("currrentWencaival", currrentWencaival);
    fields.Link("currentQuestionIndex", currentQuestionIndex);
    fields.Link("questionAuthor", questionAuthor);
    fields.Link("questionContent", questionContent);
    fields.Link("questionItem", questionItem);
    fields.Link("toggleComponent", toggleComponent);
    fields.Link("questionGameDetail", questionGameDetail);
    fields.Link("grid", grid);
    fields.Link("okBtn", okBtn);
}

void QuestionGameSubCtrl::OnCreated() {
    questionItem->SetActive(false);
    ScreenPages::OnTap(*okBtn, [this](engine::GameObject&) { Confirm(); });
}

void QuestionGameSubCtrl::Show() {
    Owner().SetActive(true);
    // Allows one new ask for this showing, even if the last one failed.
    askedForQuestion_ = false;
    FreshUI();
}

void QuestionGameSubCtrl::Hide() {
    Owner().SetActive(false);
}

// Clearing questionModel is what makes Confirm ignore taps while the texts are blank.
void QuestionGameSubCtrl::ShowNoQuestion() {
    questionModel = nullptr;
    currentQuestionIndex->SetText("");
    questionAuthor->SetText("");
    questionContent->SetText("");
}

void QuestionGameSubCtrl::FreshUI() {
    // The answer rows are copied anew on each refresh, so those of the previous question are
    // destroyed before the list is emptied.
    for (const auto& row : questions) {
        if (row) row->Destroy();
    }
    questions.clear();
    GrowFullPlayer& player = GrowFun::Ins().growFullPlayer();
    currrentWencaival->SetText("当前文采：" + base::ToString(player.growSimplePlayer->wencai_val()));
    const int max = MaxQuestions();
    questionOkCount->SetText("答对数量：" + base::ToString(Daily("question_ok_count")) + "/" + base::ToString(max));
    const GrowPlayerProp* current = Prop("question_id");
    // A missing property is looked up as id 0; if the table has no such row, the branch below asks
    // for a question.
    questionModel = QuestionOf(current ? current->totalCount() : 0);
    if (!questionModel) {
        ShowNoQuestion();
        // One ask each time the panel is shown: a failed one would otherwise ask again without end.
        if (askedForQuestion_) return;
        askedForQuestion_ = true;
        NetQuestionUtil::RandomQuestionId(engine::Tied(*this, [this] { FreshUI(); }));
        return;
    }
    // question_index counts the answers already given today, so after 4 answers the heading shows
    // question 5.
    currentQuestionIndex->SetText("第" + base::ToString(Daily("question_index") + 1) + "题");
    questionAuthor->SetText(questionModel->zuozhe);
    questionContent->SetText(questionModel->title);
    if (const auto detail = DictDataManager::Instance().dictSystemConfig->GetModel("question_game_detail")) {
        questionGameDetail->SetText(detail->val);
    }
    int number = 1;
    for (const std::string& answer : questionModel->answers) {
        engine::GameObject& row = questionItem->GetScene().Copy(*questionItem, &toggleComponent->tg->Owner());
        VetraTools::SetCenterParent(row, &toggleComponent->tg->Owner());
        // The name counts from 0 and the label from 1: the first answer's row is named "0" and its
        // text starts with "1. ".
        row.SetName(base::ToString(number - 1));
        row.SetActive(true);
        if (auto text = row.GetInChildren<engine::Text>()) text->SetText(base::ToString(number) + ". " + answer);
        questions.emplace_back(row);
        ++number;
    }
    if (questions.empty()) return;
    // Bound again on each refresh, after the new rows are in place. A negative index is ignored,
    // so the last valid choice stands.
    toggleComponent->DoLoad([this](int index) {
        if (index >= 0) selectQuestionIndex = index;
    });
    toggleComponent->OpenWithToggleIndex(0);
    PooledList::SizeGrid(*grid, static_cast<int>(questions.size()));
}

void QuestionGameSubCtrl::Confirm() {
    // With no question shown there is nothing to answer until the panel is shown again.
    if (!questionModel) return;
    // With a limit of 10, indexes 0 to 9 may be answered and 10 is refused.
    if (Daily("question_index") >= MaxQuestions()) {
        UIBoxManager::Instance().CreatePopMessage("本日科举答题已达到上限，请明日继续");
        return;
    }
    const auto* rows = DictDataManager::Instance().dictSystemQuestion->getList();
    if (!rows || rows->empty()) return;
    auto request = std::make_shared<pb::CSSyncInstData>();
    // The table counts answers from 1 and the selection from 0: the third row, index 2, is right
    // when questionAnswer is 3.
    const bool right = questionModel->questionAnswer == selectQuestionIndex + 1;
    if (right) GrowNet::AddPlayerPropCount(*request, "question_ok_count", 1);
    // Right and wrong answers both use up one of the day's questions; only a right one also raises
    // question_ok_count above.
    GrowNet::AddPlayerPropCount(*request, "question_index", 1);
    // Drawn from the whole list with no memory of earlier draws, so the same question can come up
    // again.
    const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(rows->size()));
    GrowNet::SetPlayerLongPropVal(*request, "question_id", (*rows)[static_cast<std::size_t>(index)]->id);
    // Settled before sending and captured by value, because the question and the selection may
    // have changed by the time the reply arrives.
    const std::string verdict = right ? "答题正确" : "答题错误";
    ScreenSync::Send(*this, std::move(request), CSMessageType::keji_kaoshi_dati, [this, verdict](bool success) {
        // The verdict follows a counted answer only.
        if (success) UIBoxManager::Instance().CreatePopMessage(verdict);
        // Runs after a failure too, so the panel again shows what the player's data holds.
        FreshUI();
    });
}

}  // namespace PELQ
