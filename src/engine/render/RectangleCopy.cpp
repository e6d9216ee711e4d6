#include "engine/render/RectangleCopy.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {

std::optional<RectangleCopy> AsRectangleCopy(const Vertex (&pair)[6], int width, int height) {
    float minX = pair[0].position.x, maxX = minX, minY = pair[0].position.y, maxY = minY;
    for (const Vertex& vertex : pair) {
        minX = std::min(minX, vertex.position.x);
        maxX = std::max(maxX, vertex.position.x);
        minY = std::min(minY, vertex.position.y);
        maxY = std::max(maxY, vertex.position.y);
    }
    if (!(minX < maxX && minY < maxY)) return std::nullopt;
    // Each corner of the rectangle has one texture coordinate; each triangle leaves out one corner, and the two left
    // out must be opposite, or the triangles overlap.
    std::optional<Vec2> uvs[4];
    int used[2] = {0, 0};
    for (int i = 0; i < 6; ++i) {
        const Vertex& vertex = pair[i];
        const bool right = vertex.position.x == maxX;
        const bool bottom = vertex.position.y == maxY;
        if (!(right || vertex.position.x == minX) || !(bottom || vertex.position.y == minY)) return std::nullopt;
        if (!(vertex.color == pair[0].color)) return std::nullopt;
        const int id = (right ? 1 : 0) + (bottom ? 2 : 0);
        if (uvs[id] && !(*uvs[id] == vertex.uv)) return std::nullopt;
        uvs[id] = vertex.uv;
        used[i / 3] |= 1 << id;
    }
    const auto missing = [](int mask) {
        for (int id = 0; id < 4; ++id) {
            if ((mask & (1 << id)) == 0) return id;
        }
        return -1;
    };
    if (std::popcount(static_cast<unsigned>(used[0])) != 3 || std::popcount(static_cast<unsigned>(used[1])) != 3 ||
        (missing(used[0]) ^ missing(used[1])) != 3) {
        return std::nullopt;
    }
    const Rect target{minX, minY, maxX - minX, maxY - minY};
    if (width == 0 || height == 0) return RectangleCopy{{}, target, pair[0].color};
    const Vec2 upperLeft = *uvs[0];
    const Vec2 lowerRight = *uvs[3];
    if (!(uvs[1]->x == lowerRight.x && uvs[1]->y == upperLeft.y && uvs[2]->x == upperLeft.x &&
          uvs[2]->y == lowerRight.y)) {
        return std::nullopt;
    }
    const auto texel = [](float fraction, int size, int& out) {
        out = static_cast<int>(std::lround(fraction * static_cast<float>(size)));
    };
    // A part that does not end on whole texels (a landscape fitted to the screen's shape) is taken to the nearest
    // ones, as SDL would copy it anyway: it copies a pair of triangles that makes a rectangle as a rectangle.
    PixelRect from;
    int right = 0;
    int bottom = 0;
    texel(upperLeft.x, width, from.x);
    texel(upperLeft.y, height, from.y);
    texel(lowerRight.x, width, right);
    texel(lowerRight.y, height, bottom);
    RectangleCopy copy{from, target, pair[0].color};
    // A picture that runs backwards along an axis, as a fighter facing the other way does, is copied mirrored.
    copy.mirroredX = right < from.x;
    copy.mirroredY = bottom < from.y;
    copy.source.x = std::min(from.x, right);
    copy.source.y = std::min(from.y, bottom);
    copy.source.width = std::abs(right - from.x);
    copy.source.height = std::abs(bottom - from.y);
    if (copy.source.width <= 0 || copy.source.height <= 0) return std::nullopt;
    return copy;
}

}  // namespace engine
