/*
 * Compares in each frame whether the object is drawn with whether the picture is held, and takes
 * or drops the texture only on a change.
 */
#include "ui/widgets/ShownPicture.h"

#include "base/Log.h"
#include "engine/draw/Texture.h"
#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"

namespace PELQ {

void ShownPicture::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("picture", picture);
}

void ShownPicture::OnFrame() {
    const bool drawn = Owner().Drawn();
    if (drawn != holding_) Hold(drawn);
}

void ShownPicture::OnDisabled() {
    if (holding_) Hold(false);
}

void ShownPicture::Hold(bool hold) {
    // Recorded before the image and texture are looked up, so a missing picture is tried and
    // logged once per showing, not in each frame.
    holding_ = hold;
    const auto image = Owner().Get<engine::TextureImage>();
    if (!image) return;
    if (!hold) {
        image->SetTexture(nullptr);
        return;
    }
    auto texture = App().Textures().Share(picture);
    if (!texture) base::LogError("The picture " + picture + " of " + Owner().Name() + " is missing");
    image->SetTexture(std::move(texture));
}

}  // namespace PELQ
