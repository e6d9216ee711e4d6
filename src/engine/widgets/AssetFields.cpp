/*
 * Turns the text of a sprite or texture field into a shared asset by asking the context's
 * textures. Both parsers return nothing on success and a message on failure. Empty text means "no
 * asset" and is settled first, so it succeeds even where the context has no textures.
 */
#include "engine/widgets/AssetFields.h"

namespace engine {

std::optional<std::string> FieldText<std::shared_ptr<const Sprite>>::Parse(std::string_view text,
                                                                           std::shared_ptr<const Sprite>& value,
                                                                           const FieldContext& context) {
    if (text.empty()) {
        value = nullptr;
        return std::nullopt;
    }
    if (!context.textures) return "no sprites can be loaded here";
    value = context.textures->FindSprite(text);
    // The value is already overwritten here: an unknown name leaves it null rather than at its
    // former sprite.
    if (!value) return "unknown sprite \"" + std::string(text) + "\"";
    return std::nullopt;
}

std::optional<std::string> FieldText<std::shared_ptr<Texture>>::Parse(std::string_view text,
                                                                      std::shared_ptr<Texture>& value,
                                                                      const FieldContext& context) {
    if (text.empty()) {
        value = nullptr;
        return std::nullopt;
    }
    if (!context.textures) return "no textures can be loaded here";
    value = context.textures->Load(text);
    if (!value) return "unknown texture \"" + std::string(text) + "\"";
    return std::nullopt;
}

}  // namespace engine
