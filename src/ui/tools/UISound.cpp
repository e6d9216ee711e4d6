/*
 * Forwards a sound request to the plugged-in player if there is one, otherwise to the sound
 * manager if it exists, and otherwise drops it.
 */
#include "ui/tools/UISound.h"

#include "resources/sound/SoundManager.h"

namespace PELQ {

void UISound::PlaySourceClip(std::string_view path) {
    if (player_) {
        player_->PlaySourceClip(path);
    } else if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySourceClip(path);
    }
}

void UISound::PlayClip(std::string_view path) {
    if (player_) {
        player_->PlayClip(path);
    } else if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlayClip(path);
    }
}

}  // namespace PELQ
