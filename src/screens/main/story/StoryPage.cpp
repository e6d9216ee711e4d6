/*
 * Plays a list of story lines, one for each call of NextLine, and closes the page when they run
 * out. ShowStoryById stores the lines, resets the index and shows the first line; taps on the
 * button then move on. currentIndex is the line to show next, not the one on screen. ShowLine
 * chooses the side by speaker and finds the name and portrait.
 */
#include "screens/main/story/StoryPage.h"

#include "base/Log.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/QuestTables.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowFun.h"
#include "model/GrowHero.h"
#include "resources/atlas/TextureManager.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void StoryPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("content", content);
    fields.Link("leftHead", leftHead);
    fields.Link("leftName", leftName);
    fields.Link("rightHead", rightHead);
    fields.Link("rightName", rightName);
    fields.Link("netxBtn", netxBtn);
}

void StoryPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*netxBtn, [this](engine::GameObject&) { NextLine(); });
}

void StoryPage::DoOpen() {
    UIPage::DoOpen();
    // The request is kept because DoClose needs it to lift the time stop again.
    recordScale = TimeUtil::SetTimeScale(0);
}

void StoryPage::DoClose() {
    UIPage::DoClose();
    if (recordScale) TimeUtil::DeleteTimeScale(recordScale);
    // Cleared so that a second close without an opening in between does not delete the same
    // request twice.
    recordScale = nullptr;
}

void StoryPage::ShowStoryById(std::vector<const DictRenwuStoryModel*> lines) {
    currentSubDetails = std::move(lines);
    currentIndex = 0;
    Show();
    NextLine();
}

void StoryPage::NextLine() {
    // With 3 lines, the opening call shows index 0, two taps show 1 and 2, and the third tap finds
    // index 3 and closes the page.
    if (currentIndex >= static_cast<int>(currentSubDetails.size())) {
        Close();
        return;
    }
    ShowLine(*currentSubDetails[static_cast<std::size_t>(currentIndex)]);
    ++currentIndex;
}

void StoryPage::ShowLine(const DictRenwuStoryModel& line) {
    const bool player = line.heroId == "player";
    leftHead->Owner().SetActive(player);
    leftName->Owner().SetActive(player);
    rightHead->Owner().SetActive(!player);
    rightName->Owner().SetActive(!player);
    // "player" is a marker in the story row, not a hero id, so the main hero's id replaces it for
    // the table lookup and the error log.
    const std::string heroId = player ? GrowFun::Ins().growFullPlayer().mainHeroId() : line.heroId;
    engine::TextureImage& head = player ? *leftHead : *rightHead;
    engine::Text& name = player ? *leftName : *rightName;
    // The main hero's own row carries the player's name and chosen portrait.
    const DictHeroHeroModel* hero = nullptr;
    if (player) {
        if (const auto mainHero = GrowFun::Ins().growFullPlayer().mainHero()) hero = mainHero->modelData;
    }
    // Serves the other speakers, and the player too when the main hero or its row is missing.
    if (!hero) hero = DictDataManager::Instance().dictHeroHero->GetModel(heroId).Get();
    if (hero) {
        head.SetTexture(TextureManager::Instance().GetMainTex("HeroPic/" + hero->resoure_name));
        name.SetText(hero->name);
    } else {
        base::LogError("errorid:" + heroId);
        // Clears the previous speaker's name from this side; the line's text is still shown below.
        name.SetText("");
    }
    content->SetText(line.content);
}

}  // namespace PELQ
