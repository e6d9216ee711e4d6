/*
 * Shows a hero's picture and line from the hero tables and keeps the handle of the voice clip it
 * started. Say stops the old clip through Stop before it plays another, so one handle is enough.
 */
#include "screens/common/ShopKeeper.h"

#include <string>

#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "resources/atlas/TextureManager.h"
#include "resources/sound/SoundManager.h"
#include "ui/tools/UISound.h"

namespace PELQ {

void ShopKeeper::ShowPicture(engine::TextureImage& picture, std::string_view heroId) {
    const auto hero = DictDataManager::Instance().dictHeroHero->GetModel(heroId);
    if (hero) picture.SetTexture(TextureManager::Instance().GetMainTex("HeroPic/" + hero->resoure_name));
}

void ShopKeeper::Say(engine::Text& say, std::string_view heroId, bool speak) {
    const auto& lines = DictDataManager::Instance().dictHeroHeroSay->GetModels(heroId);
    if (lines.empty()) {
        say.SetText(std::string(kNoLine));
        return;
    }
    // The index goes into `lines` unchecked, so the upper bound has to be exclusive: three lines
    // give 0 to 2.
    const int index = GrowFun::Ins().randomUtil.Range(0, static_cast<int>(lines.size()));
    const DictHeroHeroSayModel& line = *lines[static_cast<std::size_t>(index)];
    say.SetText(line.say_some);
    // Returning before Stop lets an earlier clip play on under a silent line.
    if (line.say_audio.empty() || !speak) return;
    Stop();
    const std::string clip = "audio/hero_say/" + line.say_audio;
    if (SoundManager* sound = SoundManager::Instance()) {
        audioSource = sound->PlaySourceClip(clip);
    } else {
        // This way gives no handle to keep, so Stop has nothing to end and Playing stays empty.
        UISound::PlaySourceClip(clip);
    }
}

void ShopKeeper::Stop() {
    if (!audioSource) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopSourceClip(*audioSource);
    audioSource.reset();
}

}  // namespace PELQ
