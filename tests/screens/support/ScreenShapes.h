#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace test {

/// A shape of screen that the screens are pictured at, in the pixels of the picture.
struct ScreenShape {
    const char* name;
    int width;
    int height;
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name;
}

/// 9:16, a tall phone's shape and 3:4.
inline auto ScreenShapes() {
    return ::testing::Values(ScreenShape{"9x16", 540, 960}, ScreenShape{"tall", 540, 1170},
                             ScreenShape{"3x4", 720, 960});
}

/// The name of a test at a shape.
inline std::string ScreenShapeName(const ::testing::TestParamInfo<ScreenShape>& info) {
    const std::string name = info.param.name;
    return name == "9x16" ? "NineBySixteen" : name == "tall" ? "TallPhone" : "ThreeByFour";
}

}  // namespace test
