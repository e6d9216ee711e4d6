#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace PELQ {

/// Gives the texture image on the same object its big picture only while the image is drawn. A page that is kept in
/// memory while it is hidden, as the login is behind the game, then keeps nothing of the picture: once nobody holds
/// it, its copy on the renderer is freed at the end of the frame instead of after the idle time of a loaded picture.
/// Drawn again, the picture is decoded anew.
class ShownPicture : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The picture's asset path, "textures/...".
    std::string picture;

protected:
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Hold(bool hold);

    bool holding_ = false;
};

}  // namespace PELQ
