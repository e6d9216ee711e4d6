// Placing a mesh's corners on the screen, one at a time, many at a time and as bounds.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "engine/Geometry.h"
#include "engine/draw/Corners.h"

namespace {

using engine::Color;
using engine::Vec2;

TEST(RoundHalfAwayTest, RoundsAsTheLibraryDoes) {
    // 0.49999997 is the largest float below a half: adding 0.5 to it gives 1, so rounding by
    // adding and cutting would fail. 8388607.5 is the largest float with a fraction, and from
    // 8388608 up every float is whole. The values of 1e30 and infinity do not fit an integer, so a
    // plain detour through one would break them.
    const float cases[] = {0.0F,
                           -0.0F,
                           0.4999999701976776F,
                           0.5F,
                           -0.5F,
                           1.5F,
                           2.5F,
                           -2.5F,
                           0.49F,
                           -0.49F,
                           -0.2F,
                           3.7F,
                           -3.7F,
                           8388607.5F,
                           -8388607.5F,
                           8388608.0F,
                           16777217.0F,
                           1e30F,
                           -1e30F,
                           std::numeric_limits<float>::infinity(),
                           -std::numeric_limits<float>::infinity(),
                           std::numeric_limits<float>::denorm_min()};
    for (const float value : cases) {
        const float expected = std::round(value);
        EXPECT_EQ(engine::RoundHalfAway(value), expected) << value;
        // Zero and minus zero compare equal, so the sign is checked apart: -0.2 must round to
        // minus zero.
        EXPECT_EQ(std::signbit(engine::RoundHalfAway(value)), std::signbit(expected)) << value;
    }
    EXPECT_TRUE(std::isnan(engine::RoundHalfAway(std::numeric_limits<float>::quiet_NaN())));
    // Pixel positions on either side of the screen, in steps that land on every kind of fraction.
    for (float value = -4000; value < 4000; value += 0.0625F + 1.0F / 1024) {
        // The step is 65/1024, which a float holds exactly, as it does every sum here. As 65 is
        // odd, 1024 steps pass through every fraction in 1024ths, halves included.
        ASSERT_EQ(engine::RoundHalfAway(value), std::round(value)) << value;
    }
}

// Takes PlaceCorner as the reference and demands the same bits from PlaceCorners for every corner,
// over several placements, scales and lengths.
TEST(CornersTest, ManyAtATimeLandBitForBitWhereOneAtATimeDoes) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    // Halves on both sides of zero, the edge of the whole floats, a huge value and not-a-number among plain ones.
    const float awkward[] = {0.5F, -0.5F, 2.5F, -2.5F, -0.25F, 8388607.5F, -8388608.0F, 3e9F, kNaN, 0.0F, -0.0F};
    // The fixed seed gives the same mesh on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-900, 900);
    std::vector<engine::MeshVertex> mesh;
    for (int i = 0; i < 61; ++i) {
        engine::MeshVertex vertex;
        vertex.position = {spread(random), spread(random)};
        // Steps of 5 and 7 share no factor with a group of four, so the awkward values wander
        // through all its places. Corner 35 gets 3e9 as x and 8388607.5 as y. With 61 corners x
        // meets all eleven values, y the first nine.
        if (i % 5 == 0) vertex.position.x = awkward[(i / 5) % std::size(awkward)];
        if (i % 7 == 0) vertex.position.y = awkward[(i / 7) % std::size(awkward)];
        vertex.uv = {spread(random), spread(random)};
        // Runs of one colour, as an outline's layers have, with a change now and then.
        vertex.color = i % 9 < 6 ? Color{0, 0, 0, 1} : Color{1, 0.5F, 0.25F, 0.75F};
        mesh.push_back(vertex);
    }
    const engine::Affine placements[] = {engine::Affine::Place({0, 0}, 0, {1, 1}),
                                         engine::Affine::Place({10.25F, -3.5F}, 0, {1.5F, 1}),
                                         engine::Affine::Place({-7, 40}, 33, {0.8F, 1.2F})};
    // Compares vertices as raw words, because not-a-number never equals itself and minus zero
    // equals zero: comparing floats would reject the first and miss the second.
    const auto bits = [](const engine::Vertex& vertex) {
        std::uint32_t words[5];
        std::memcpy(words, &vertex, sizeof words);
        return std::vector<std::uint32_t>(std::begin(words), std::end(words));
    };
    // Five words must cover the whole vertex, or the copy above would leave part of it uncompared
    // or read past it.
    static_assert(sizeof(engine::Vertex) == 5 * sizeof(std::uint32_t));
    for (const engine::Affine& toWorld : placements) {
        // At one pixel a unit, the awkward values reach the rounding as they are.
        for (const auto& [perUnit, snap] : {std::pair{1.0F, true}, {1.125F, true}, {1.0F, false}}) {
            const engine::CornerPlacement placement{toWorld, 0.5F, perUnit, 1280, snap};
            // Every length up to a few groups of four, so that each kind of tail is met.
            for (std::size_t count = 0; count <= mesh.size(); count += count < 12 ? 1 : 7) {
                // Holds exactly count vertices, so there is no room for a group written past the
                // end; at 0 the call must cope with an empty output. From 12 on the lengths go 12,
                // 19, 26, 33 and so on to 61, leaving tails of 0, 3, 2 and 1 after groups of four.
                std::vector<engine::Vertex> placed(count);
                engine::PlaceCorners(mesh.data(), count, placement, placed.data());
                for (std::size_t i = 0; i < count; ++i) {
                    ASSERT_EQ(bits(placed[i]), bits(engine::PlaceCorner(mesh[i], placement)))
                        << "corner " << i << " of " << count << ", snap " << snap;
                }
            }
        }
    }
    // And one worked by hand: half a pixel rounds away from zero, y turns downwards.
    engine::MeshVertex corner;
    corner.position = {1.25F, 2};
    corner.color = {1, 1, 1, 1};
    const engine::Vertex placed =
        engine::PlaceCorner(corner, {engine::Affine::Place({10, 0}, 0, {1, 1}), 0.5F, 2, 100, true});
    // x is (1.25 + 10) * 2 = 22.5, which rounding to even would make 22. y is 100 - 2 * 2 = 96,
    // and alpha is 1 * 0.5 * 255 = 127.5, stored as 128.
    EXPECT_EQ(placed.position.x, 23);
    EXPECT_EQ(placed.position.y, 96);
    EXPECT_EQ(placed.color.a, 128);
}

// Compares BoundCorners with the least and greatest positions gathered from PlaceCorner one corner
// at a time, for every length from 0 to 60.
TEST(CornersTest, BoundsHoldExactlyTheCornersAsPlacedAlsoMirroredTurnedAndAwkward) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const float awkward[] = {0.5F, -0.5F, 2.5F, -2.5F, 8388607.5F, -8388608.0F, 3e9F, kNaN, 0.0F, -0.0F, kInfinity};
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-900, 900);
    std::vector<engine::MeshVertex> mesh;
    for (int i = 0; i < 60; ++i) {
        engine::MeshVertex vertex;
        vertex.position = {spread(random), spread(random)};
        if (i % 5 == 0) vertex.position.x = awkward[(i / 5) % std::size(awkward)];
        if (i % 7 == 0) vertex.position.y = awkward[(i / 7) % std::size(awkward)];
        mesh.push_back(vertex);
    }
    // The second placement mirrors x and the third y, so the least corner of the mesh lands as the
    // greatest on that axis. The fourth is turned, so each screen coordinate depends on both of
    // the mesh's.
    const engine::Affine placements[] = {
        engine::Affine::Place({0, 0}, 0, {1, 1}), engine::Affine::Place({10.25F, -3.5F}, 0, {-1.5F, 1}),
        engine::Affine::Place({3, 7}, 0, {0.75F, -2}), engine::Affine::Place({-7, 40}, 33, {0.8F, 1.2F})};
    for (const engine::Affine& toWorld : placements) {
        for (const auto& [perUnit, snap] : {std::pair{1.0F, true}, {1.125F, true}, {1.0F, false}}) {
            // Snapping is asked for only where the axes stay aligned, so the turned placement is
            // bounded unrounded.
            const engine::CornerPlacement placement{toWorld, 1, perUnit, 1280, snap && toWorld.AxisAligned()};
            for (std::size_t count = 0; count <= mesh.size(); ++count) {
                // Starts inside out, so the first ordinary corner replaces all four. With no
                // corners these values stay, and BoundCorners must return the very same ones.
                float minX = std::numeric_limits<float>::max();
                float minY = minX;
                float maxX = -minX;
                float maxY = -minX;
                for (std::size_t i = 0; i < count; ++i) {
                    const engine::Vec2 at = engine::PlaceCorner(mesh[i], placement).position;
                    // The order of the arguments matters: std::min and std::max return the first
                    // when the comparison fails, so a corner that is not a number leaves the
                    // bounds as they were. Swapped, it would replace them.
                    minX = std::min(minX, at.x);
                    maxX = std::max(maxX, at.x);
                    minY = std::min(minY, at.y);
                    maxY = std::max(maxY, at.y);
                }
                const engine::CornerBounds bounds = engine::BoundCorners(mesh.data(), count, placement);
                SCOPED_TRACE("count " + std::to_string(count) + ", per unit " + std::to_string(perUnit));
                EXPECT_EQ(bounds.minX, minX);
                EXPECT_EQ(bounds.maxX, maxX);
                EXPECT_EQ(bounds.minY, minY);
                EXPECT_EQ(bounds.maxY, maxY);
                // Corner 0 is an ordinary point, so from a length of 1 on there is something to
                // bound, and awkward corners after it must not make the bounds empty.
                EXPECT_EQ(bounds.Empty(), count == 0);
            }
        }
    }
}

}  // namespace
