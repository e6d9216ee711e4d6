#pragma once

#include <cstddef>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/render/Renderer.h"

namespace test {

/// How the frame that was just drawn (in areas or whole) differs from a whole redraw of it, which the renderer then
/// holds: the pixels that differ and where the first of them lies.
struct RedrawDifference {
    engine::Image drawn;
    engine::Image whole;
    int pixels = 0;
    int firstX = 0;
    int firstY = 0;

    std::string Where() const {
        return std::to_string(pixels) + " pixels differ, the first at x " + std::to_string(firstX) + ", y " +
               std::to_string(firstY);
    }
};

inline RedrawDifference CompareWithWholeRedraw(engine::Application& app, engine::Renderer& renderer) {
    RedrawDifference difference;
    EXPECT_TRUE(renderer.ReadPixels(difference.drawn));
    app.GetPainter().Draw(renderer, true);
    EXPECT_TRUE(renderer.ReadPixels(difference.whole));
    const auto& drawn = difference.drawn.pixels;
    const auto& whole = difference.whole.pixels;
    EXPECT_EQ(drawn.size(), whole.size());
    for (std::size_t i = 0; i < drawn.size() && i < whole.size(); ++i) {
        if (drawn[i] == whole[i]) continue;
        if (difference.pixels++ == 0) {
            difference.firstX = static_cast<int>(i) % difference.drawn.width;
            difference.firstY = static_cast<int>(i) / difference.drawn.width;
        }
    }
    return difference;
}

}  // namespace test
