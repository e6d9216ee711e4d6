#pragma once

#include <optional>
#include <string_view>

#include "engine/audio/Audio.h"

namespace engine {
class Text;
class TextureImage;
}  // namespace engine

namespace PELQ {

/// The hero who keeps a page: the hero's big picture and a line picked at random from the hero's lines, spoken aloud
/// when asked and when the line has a clip. The voice ends by itself; `Stop` ends it early.
class ShopKeeper {
public:
    static constexpr std::string_view kNoLine = "该说些什么呢";

    /// The picture "HeroPic/" + the hero's resource name; a hero without a row leaves the picture as it is.
    static void ShowPicture(engine::TextureImage& picture, std::string_view heroId);
    /// Picks one of the hero's lines for `say`, and plays its clip, after stopping the one still playing, when
    /// `speak` and the line has one.
    void Say(engine::Text& say, std::string_view heroId, bool speak);
    void Stop();
    /// The clip of the last line spoken, while it may still play.
    const std::optional<engine::EffectHandle>& Playing() const { return audioSource; }

private:
    std::optional<engine::EffectHandle> audioSource;
};

}  // namespace PELQ
