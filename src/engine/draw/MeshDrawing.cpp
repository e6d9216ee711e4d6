/*
 * Places one graphic's mesh in window pixels and hands it to the renderer, mostly by way of the
 * shared batch. DrawMesh takes one of four paths: a lone quad that is not axis-aligned is drawn at
 * once by itself, while other meshes are appended to the batch in the cheapest way that their
 * measured shape allows. Batched triangles reach the renderer only on a flush, which comes with a
 * change of texture or clip, with a draw that bypasses the batch, or from the caller at the end.
 */
#include "engine/draw/MeshDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Corners.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Mesh.h"
#include "engine/draw/Texture.h"

namespace engine {

Vec2 ToPixels(const FrameDrawing& frame, Vec2 units) {
    // Units grow upwards and pixels downwards, hence the subtraction: at 2 pixels per unit and a
    // height of 600, the point (10, 50) lands at (20, 500).
    return Vec2{units.x * frame.pixelsPerUnit, frame.screenHeight - units.y * frame.pixelsPerUnit};
}

// Rounds the edges rather than the size, so clips that share an edge in units share it in pixels
// too. At 1.5 pixels per unit, a clip from x = 1 to x = 2 has its edges at 1.5 and 3, rounded to 2
// and 3: one pixel wide.
std::optional<PixelRect> ClipPixels(const std::optional<Rect>& clip, float pixelsPerUnit, float screenHeight) {
    if (!clip) return std::nullopt;
    const int x0 = static_cast<int>(std::lround(clip->x * pixelsPerUnit));
    const int x1 = static_cast<int>(std::lround(clip->Right() * pixelsPerUnit));
    const int y0 = static_cast<int>(std::lround(screenHeight - clip->Top() * pixelsPerUnit));
    const int y1 = static_cast<int>(std::lround(screenHeight - clip->y * pixelsPerUnit));
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

void DrawMesh(FrameDrawing& frame, const Graphic& graphic, const Mesh& mesh, const Affine& toWorld, float alpha,
              const std::optional<PixelRect>& clip) {
    Batch& batch = frame.batch;
    Painter::Stats& stats = frame.stats;
    const float pixelsPerUnit = frame.pixelsPerUnit;
    ++stats.graphics;
    const bool axisAligned = toWorld.AxisAligned();

    // Stays empty, which leaves the mesh to the batch, also when the texture cache has no size to
    // give: the source rectangle below cannot be worked out without one.
    const auto rotatedSize = axisAligned || mesh.vertices.size() != 4 || mesh.indices.size() != 6
                                 ? std::nullopt
                                 : frame.textures.SizeOf(mesh.vertices[0].texture);
    if (rotatedSize) {
        // A rotated picture: the renderer filters it only through its rotated draw.
        batch.Interrupt(clip);
        // The box is taken in the graphic's own units, before any rotation, because the renderer
        // does the turning itself.
        float minX = mesh.vertices[0].position.x, maxX = minX;
        float minY = mesh.vertices[0].position.y, maxY = minY;
        float minU = mesh.vertices[0].uv.x, maxU = minU;
        float minV = mesh.vertices[0].uv.y, maxV = minV;
        for (const MeshVertex& vertex : mesh.vertices) {
            minX = std::min(minX, vertex.position.x);
            maxX = std::max(maxX, vertex.position.x);
            minY = std::min(minY, vertex.position.y);
            maxY = std::max(maxY, vertex.position.y);
            minU = std::min(minU, vertex.uv.x);
            maxU = std::max(maxU, vertex.uv.x);
            minV = std::min(minV, vertex.uv.y);
            maxV = std::max(maxV, vertex.uv.y);
        }
        const Affine& m = toWorld;
        // The scale with the rotation left out: a = 0 and b = 2 give a scaleX of 2 and an angle of
        // 90 degrees, passed on as -90 because pixels grow downwards.
        const float scaleX = std::sqrt(m.a * m.a + m.b * m.b);
        const float scaleY = std::sqrt(m.c * m.c + m.d * m.d);
        const Vec2 pivot = m.Apply({0, 0});
        // The target is where the picture would stand unrotated; the draw then turns it about the
        // pivot.
        const Vec2 topLeft = ToPixels(frame, {pivot.x + minX * scaleX, pivot.y + maxY * scaleY});
        const Rect target{topLeft.x, topLeft.y, (maxX - minX) * scaleX * pixelsPerUnit,
                          (maxY - minY) * scaleY * pixelsPerUnit};
        const double degrees = -std::atan2(m.b, m.a) * 180.0 / 3.14159265358979323846;
        const auto [width, height] = *rotatedSize;
        const PixelRect source{static_cast<int>(std::lround(minU * static_cast<float>(width))),
                               static_cast<int>(std::lround(minV * static_cast<float>(height))),
                               static_cast<int>(std::lround((maxU - minU) * static_cast<float>(width))),
                               static_cast<int>(std::lround((maxV - minV) * static_cast<float>(height)))};
        frame.renderer.DrawRotated(mesh.vertices[0].texture, source, target, degrees, ToPixels(frame, pivot),
                                   ToColor32(mesh.vertices[0].color, alpha));
        // This draw goes past the batch, so it does the marking and counting that Flush does for
        // batched triangles.
        frame.textures.MarkDrawn(mesh.vertices[0].texture);
        ++stats.drawCalls;
        stats.triangles += 2;
        return;
    }

    const CornerPlacement placement{toWorld, alpha, pixelsPerUnit, frame.screenHeight, axisAligned};
    const auto place = [&](const MeshVertex& vertex) { return batch.Add(PlaceCorner(vertex, placement)); };
    // The shape comes from the graphic, not from `mesh`, so `mesh` must be the one that the
    // graphic built last.
    const MeshShape& shape = graphic.BuiltShape();
    const std::size_t corners = shape.corners;
    if (corners == 0) return;
    const auto textureOf = [&](std::size_t i) {
        return mesh.vertices[static_cast<std::size_t>(mesh.indices[i])].texture;
    };
    std::vector<int>& placed = frame.placed;
    if (shape.inOrder > 0) {
        // Most meshes first use their corners in their own order, with one texture (quads, and so a label and each
        // layer of its outline): the corners go into one batch as a run, and the indices move by where it starts.
        batch.Begin(textureOf(0), clip);
        // Read after Begin, which may empty the batch, and before the corners are added. With 8
        // corners already there, the mesh's indices 0, 1, 2 become 8, 9, 10.
        const auto offset = static_cast<int>(batch.Corners());
        Vertex* to = batch.ExtendCorners(shape.inOrder);
        PlaceCorners(mesh.vertices.data(), shape.inOrder, placement, to);
        int* indices = batch.ExtendIndices(corners);
        const int* from = mesh.indices.data();
        for (std::size_t i = 0; i < corners; ++i) indices[i] = offset + from[i];
        return;
    }
    if (shape.oneTexture) {
        // A label's or a picture's mesh: one batch takes it whole, each corner once, at its first use in it.
        batch.Begin(textureOf(0), clip);
        // Maps each mesh vertex to its index in the batch; -1 marks one not placed yet.
        placed.assign(mesh.vertices.size(), -1);
        for (std::size_t i = 0; i < corners; ++i) {
            const auto index = static_cast<std::size_t>(mesh.indices[i]);
            if (placed[index] < 0) placed[index] = place(mesh.vertices[index]);
            batch.AddIndex(placed[index]);
        }
        return;
    }
    placed.assign(mesh.vertices.size(), -1);
    std::size_t generation = batch.Generation();
    for (std::size_t i = 0; i < corners; i += 3) {
        batch.Begin(textureOf(i), clip);
        // Begin flushed, so the indices remembered in `placed` point at corners that are gone.
        // Without the reset, a vertex shared by triangles of two textures would keep its index
        // from the old batch.
        if (batch.Generation() != generation) {
            std::fill(placed.begin(), placed.end(), -1);
            generation = batch.Generation();
        }
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const auto index = static_cast<std::size_t>(mesh.indices[i + corner]);
            if (placed[index] < 0) placed[index] = place(mesh.vertices[index]);
            batch.AddIndex(placed[index]);
        }
    }
}

}  // namespace engine
