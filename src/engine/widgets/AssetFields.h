#pragma once

#include <memory>

#include "engine/draw/Texture.h"
#include "engine/scene/Fields.h"

namespace engine {

/// A sprite field is written "atlas/name", the atlas path below "atlas/".
template <>
struct FieldText<std::shared_ptr<const Sprite>> {
    static std::optional<std::string> Parse(std::string_view text, std::shared_ptr<const Sprite>& value,
                                            const FieldContext& context);
};

/// A texture field is the asset path of an image.
template <>
struct FieldText<std::shared_ptr<Texture>> {
    static std::optional<std::string> Parse(std::string_view text, std::shared_ptr<Texture>& value,
                                            const FieldContext& context);
};

}  // namespace engine
