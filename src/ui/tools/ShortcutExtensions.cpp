/*
 * Static helpers that resize a grid, swap an image's sprite within its atlas and build names for
 * log lines.
 */
#include "ui/tools/ShortcutExtensions.h"

#include "base/TypeName.h"
#include "engine/frame/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/SpriteImage.h"

namespace PELQ {

void ShortcutExtensions::SetGridAdaption(engine::Grid& grid, int count, bool xory) {
    engine::GameObject& rect = grid.Owner();
    const engine::Vec2 size = rect.Size();
    const auto cells = static_cast<float>(count);
    if (xory) {
        // Spacing counts once per cell, the last one included: 5 cells of 100 with a spacing of 10
        // give 550.
        rect.SetSize({cells * (grid.CellSize().x + grid.Spacing().x), size.y});
    } else {
        rect.SetSize({size.x, cells * (grid.CellSize().y + grid.Spacing().y)});
    }
}

void ShortcutExtensions::SetSpriteName(engine::SpriteImage& image, std::string_view spriteName) {
    const auto& current = image.GetSprite();
    // The current sprite is what names the atlas, so an image without one is left as it is.
    if (!current) return;
    image.SetSprite(image.App().Textures().FindSprite(current->info.atlas, spriteName));
}

std::string WispTools::GetFuncName(const engine::Object* object, std::string_view method) {
    if (!object) return "<null>";
    std::string name = base::TypeName(typeid(*object));
    const std::size_t slash = name.rfind('/');
    // A slash in first position is not cut: "/A" stays whole, while "A/B" becomes "B".
    if (slash != std::string::npos && slash > 0) name = name.substr(slash + 1);
    return method.empty() ? name : name + "/" + std::string(method);
}

}  // namespace PELQ
