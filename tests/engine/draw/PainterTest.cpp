/*
 * Steps small pages on a recording renderer and checks the draws that come out: their order, their
 * number, and the positions, colours and clips of their vertices, with hit tests on the same
 * pages. A test builds its objects, calls `Step` to draw a frame and then reads what the renderer
 * recorded, so a change shows up there only after another step. Two graphics defined here fill
 * meshes by hand to control how corners are shared and ordered. The last two tests need no page
 * and call the shadow step and the tied callback directly.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/draw/Canvas.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/draw/Shadow.h"
#include "engine/draw/Texture.h"
#include "engine/scene/Tied.h"
#include "engine/widgets/SpriteImage.h"
#include "tests/engine/draw/PainterFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::SpriteImage;
using engine::Vec2;

class PainterTest : public test::PainterFixture {};

// Each block's red is its expected place times ten, so the list read back must simply rise. The
// pages are created in nearly the opposite order, which shows that layer and order outrank
// creation.
TEST_F(PainterTest, CanvasesDrawByLayerThenOrderThenTreeOrderAndEffectsInterleave) {
    // The last of the fixture's sorting layers, so it draws on top although its order is the
    // lowest and it is created first.
    GameObject& guide = CanvasRoot("guide", "Guider", 0);
    GameObject& pageHigh = CanvasRoot("pageHigh", "Default", 200);
    GameObject& pageLow = CanvasRoot("pageLow", "Default", 100);
    Block(&guide, "g", 50 / 255.0F);
    Block(&pageHigh, "h", 40 / 255.0F);
    Block(&pageLow, "l", 10 / 255.0F);
    // A nested canvas without its own sorting draws with its page.
    GameObject& inner = Block(&pageLow, "inner", 20 / 255.0F);
    inner.Add<engine::Canvas>();
    // An effect on the low page sorts between the two pages.
    GameObject& effect = Block(&pageLow, "effect", 30 / 255.0F);
    auto& sorting = effect.Add<engine::EffectSorting>();
    sorting.SetOrder(150);
    Step();
    EXPECT_THAT(DrawnReds(), ::testing::ElementsAre(10, 20, 30, 40, 50));
}

TEST_F(PainterTest, GroupAlphaMultipliesDownAndAlphaZeroStillBlocksInput) {
    GameObject& page = CanvasRoot("page", "Default", 0);
    page.Add<engine::CanvasGroup>().SetAlpha(0.5F);
    GameObject& panel = page.AddChild("panel");
    panel.SetAnchors({0, 0}, {1, 1});
    panel.Add<engine::CanvasGroup>().SetAlpha(0.5F);
    GameObject& block = Block(&panel, "block", 1, {0, 0});
    Step();
    // Both groups apply: 0.5 × 0.5 × 255 = 63.75, which rounds to 64.
    EXPECT_EQ(renderer.AllVertices().front().color.a, 64);
    panel.Get<engine::CanvasGroup>()->SetAlpha(0);
    // The block is now fully transparent, yet it is still what the hit test finds.
    EXPECT_EQ(App().GetPainter().HitTest(block.WorldPosition()), &block);
}

// The icons are 33.3 wide and 33.3 apart, so their edges fall between pixels and each shared edge
// is computed once from either side. Both sides must round to the same pixel.
TEST_F(PainterTest, QuadsSnapToPixelsAndOneTextureIsOneDraw) {
    renderer.SetViewport(1080, 2340);
    assets.AddAtlas("atlas/ui", 64, 64, {{"a", "", {0, 0, 16, 16}}, {"b", "", {16, 0, 16, 16}}});
    GameObject& page = CanvasRoot("page", "Default", 0);
    for (int i = 0; i < 5; ++i) {
        GameObject& icon = page.AddChild("icon");
        icon.SetSizeDelta({33.3F, 33.3F});
        icon.SetAnchoredPosition({static_cast<float>(i) * 33.3F, 0.37F});
        // The two sprites alternate but lie in one atlas, so switching between them must not split
        // the draw.
        icon.Add<SpriteImage>().SetSprite(App().Textures().FindSprite(i % 2 ? "ui/a" : "ui/b"));
    }
    Step();
    ASSERT_EQ(renderer.draws.size(), 1U);
    for (const auto& vertex : renderer.AllVertices()) {
        EXPECT_EQ(vertex.position.x, std::round(vertex.position.x));
        EXPECT_EQ(vertex.position.y, std::round(vertex.position.y));
    }
    // Neighbours share their edge: no seam between them.
    const auto vertices = renderer.AllVertices();
    // A quad has four vertices: 2 lies on the first icon's right edge, and 4 is on the left edge
    // of the next icon.
    EXPECT_EQ(vertices[2].position.x, vertices[4].position.x);
}

TEST_F(PainterTest, NineSlicesKeepTheirCornersAndLeaveNoSeams) {
    engine::SpriteInfo framed{"frame", "", {0, 0, 30, 30}};
    // The border is an array, so it is filled in after the sprite is built. The temporary list
    // lives until the end of this statement, long enough for the copy.
    std::copy_n(std::begin({10.0F, 10.0F, 10.0F, 10.0F}), 4, framed.border);
    assets.AddAtlas("atlas/ui", 64, 64, {framed});
    GameObject& page = CanvasRoot("page", "Default", 0);
    GameObject& panel = page.AddChild("panel");
    panel.SetSizeDelta({200, 100});
    panel.Add<SpriteImage>().SetSprite(App().Textures().FindSprite("ui/frame"));
    Step();
    const auto vertices = renderer.AllVertices();
    // Nine slices of four vertices each.
    ASSERT_EQ(vertices.size(), 36U);
    float minX = 1e9F, maxX = -1e9F;
    for (const auto& v : vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
    }
    EXPECT_EQ(maxX - minX, 200);
    // The left column's right edge meets the middle column's left edge.
    EXPECT_EQ(vertices[2].position.x, vertices[4].position.x);
    // The corner keeps its 10 although the panel is 200 wide. Stretched as one picture, the 30
    // wide frame would make it about 67.
    EXPECT_EQ(vertices[2].position.x - vertices[0].position.x, 10);
}

TEST_F(PainterTest, ATrimmedFrameIsDrawnWhereItsWholeFrameWouldBe) {
    // A 40x20 frame whose atlas keeps 10x8 pixels: 6 columns cut on its left, 4 rows at its bottom, 24 on its right
    // and 8 at its top, drawn over a rectangle twice the frame's size beside an untrimmed frame of the same size.
    engine::SpriteInfo trimmed{"f00", "", {0, 0, 10, 8}};
    // The parts add up to the whole frame: 6 + 10 + 24 = 40 columns and 4 + 8 + 8 = 20 rows.
    std::copy_n(std::begin({6, 4, 24, 8}), 4, trimmed.trim);
    assets.AddAtlas("atlas/fx", 64, 32, {trimmed, {"whole", "", {16, 0, 40, 20}}});
    GameObject& page = CanvasRoot("page", "Default", 0);
    auto& image = page.AddChild("effect").Add<SpriteImage>();
    image.SetSprite(App().Textures().FindSprite("fx/f00"));
    image.Owner().SetSizeDelta({80, 40});
    // Has the same parent, size and default placement as the trimmed image, so its bounds show
    // where the trimmed one's whole frame lies.
    GameObject& whole = page.AddChild("whole");
    whole.SetSizeDelta({80, 40});
    whole.Add<SpriteImage>().SetSprite(App().Textures().FindSprite("fx/whole"));
    Step();
    const auto vertices = renderer.AllVertices();
    ASSERT_EQ(vertices.size(), 8U);
    // Bounds of the quad whose vertices start at `first`: 0 is the trimmed image, added first and
    // so drawn first, and 4 is the whole frame.
    const auto bounds = [&](std::size_t first) {
        float left = 1e9F, right = -1e9F, top = 1e9F, bottom = -1e9F;
        for (std::size_t i = first; i < first + 4; ++i) {
            left = std::min(left, vertices[i].position.x);
            right = std::max(right, vertices[i].position.x);
            top = std::min(top, vertices[i].position.y);
            bottom = std::max(bottom, vertices[i].position.y);
        }
        return engine::Rect{left, top, right - left, bottom - top};
    };
    const engine::Rect kept = bounds(0);
    const engine::Rect frame = bounds(4);
    EXPECT_FLOAT_EQ(frame.width, 80);
    // The 10 by 8 pixels kept are drawn at twice their size, 20 by 16, and are not stretched over
    // the rectangle.
    EXPECT_FLOAT_EQ(kept.width, 20);
    EXPECT_FLOAT_EQ(kept.height, 16);
    EXPECT_FLOAT_EQ(kept.x - frame.x, 12) << "six columns cut on the left, at twice their size";
    // The surface counts rows downwards: the top's eight cut rows lie above the kept ones.
    EXPECT_FLOAT_EQ(kept.y - frame.y, 16);
    // Replaces the 80 by 40 set above with the size before trimming, not the 10 by 8 kept in the
    // atlas.
    image.SetNativeSize();
    EXPECT_EQ(image.Owner().SizeDelta(), (Vec2{40, 20})) << "the native size is the whole frame's";
}

TEST_F(PainterTest, ARotatedPictureGoesThroughTheRotatedDraw) {
    assets.AddAtlas("atlas/fx", 64, 32, {{"arrow", "", {0, 0, 32, 16}}});
    GameObject& page = CanvasRoot("page", "Default", 0);
    GameObject& arrow = page.AddChild("arrow");
    arrow.SetSizeDelta({32, 16});
    arrow.SetRotation(90);
    arrow.Add<SpriteImage>().SetSprite(App().Textures().FindSprite("fx/arrow"));
    Step();
    ASSERT_EQ(renderer.rotated.size(), 1U);
    EXPECT_EQ(renderer.rotated[0].source, (engine::PixelRect{0, 0, 32, 16}));
    // The angle changes its sign on the way from the scene to the renderer. It is compared with a
    // tolerance because it is a floating point result.
    EXPECT_NEAR(renderer.rotated[0].degrees, -90, 1e-4);
}

TEST_F(PainterTest, HiddenThingsAreNotDrawnNorHit) {
    GameObject& page = CanvasRoot("page", "Default", 0);
    GameObject& inactive = Block(&page, "inactive", 1);
    inactive.SetActive(false);
    GameObject& zero = Block(&page, "zero", 1);
    // A scale of zero takes away the block's size but not its position, so the hit test below
    // still has a point to ask about.
    zero.SetLocalScale(0);
    GameObject& parked = Block(&page, "parked", 1, {engine::GameObject::kParkedX, 0});
    Step();
    // No draw call is made at all, not even an empty one.
    EXPECT_TRUE(renderer.draws.empty());
    EXPECT_EQ(App().GetPainter().HitTest(zero.WorldPosition()), nullptr);
    EXPECT_EQ(App().GetPainter().HitTest(parked.WorldPosition()), nullptr);
}

TEST_F(PainterTest, ClipsLimitDrawingAndHits) {
    GameObject& page = CanvasRoot("page", "Default", 0);
    GameObject& window = page.AddChild("window");
    window.SetSizeDelta({20, 20});
    window.Add<engine::Clip>();
    GameObject& inside = Block(&window, "inside", 1, {0, 0});
    // Makes the block five times as wide as the window, so that most of it lies outside the clip.
    inside.SetSizeDelta({100, 100});
    Step();
    ASSERT_EQ(renderer.draws.size(), 1U);
    // Must stop the test here when there is no clip, since the next line reads through it.
    ASSERT_TRUE(renderer.draws[0].clip);
    EXPECT_EQ(renderer.draws[0].clip->width, 20);
    // The point is 30 from the middle: inside the block, which reaches 50, but outside the window,
    // which reaches 10.
    EXPECT_EQ(App().GetPainter().HitTest(inside.WorldPosition() + Vec2{30, 0}), nullptr);
    EXPECT_EQ(App().GetPainter().HitTest(inside.WorldPosition()), &inside);
}

}  // namespace

namespace {

/// Triangles over the textures given, one a triangle, the corners of each shared with the triangle before.
class Strip : public engine::Graphic {
public:
    // One entry a triangle. It must hold at least one before the strip is drawn, because `Fill`
    // takes the last entry for the closing corners.
    std::vector<engine::TextureId> textures;

protected:
    // A strip of n triangles has n + 2 corners in a zigzag, and triangle i uses corners i, i + 1
    // and i + 2.
    void Fill(engine::Mesh& mesh, const engine::DrawContext&) override {
        for (std::size_t i = 0; i < textures.size() + 2; ++i) {
            const auto x = static_cast<float>(i) * 5;
            // The last two corners begin no triangle, so they take the last triangle's texture.
            const engine::TextureId texture = textures[std::min(i, textures.size() - 1)];
            mesh.vertices.push_back({{x, i % 2 ? 10.0F : 0.0F}, {0, 0}, {1, 1, 1, 1}, texture});
        }
        for (std::size_t i = 0; i < textures.size(); ++i) {
            // The texture of a triangle is its first corner's.
            mesh.vertices[i].texture = textures[i];
            for (const std::size_t corner : {i, i + 1, i + 2}) mesh.indices.push_back(static_cast<int>(corner));
        }
    }
};

// Triangles in a row with the same texture share a draw, and a corner used on both sides of a
// texture change is sent out again in each draw.
TEST_F(PainterTest, ShapesGoOutByTextureRunsWithEachCornerOnceInItsDrawAndFrameAfterFrameAlike) {
    GameObject& page = CanvasRoot("page", "Default", 0);
    auto& strip = page.AddChild("strip").Add<Strip>();
    strip.textures = {1, 1, 2, 1};
    Step();
    ASSERT_EQ(renderer.draws.size(), 3U);
    // Triangles 0 and 1 share texture 1 and use corners 0 to 3, so four vertices and six indices.
    // Triangles 2 and 3 each stand alone with three.
    const std::vector<std::size_t> vertices = {4, 3, 3};
    const std::vector<std::size_t> indices = {6, 3, 3};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(renderer.draws[i].vertices.size(), vertices[i]) << i;
        EXPECT_EQ(renderer.draws[i].indices.size(), indices[i]) << i;
    }
    // Corner 3 of the strip is the first corner of the last triangle (3, 4, 5) and the second of
    // the one before (2, 3, 4).
    EXPECT_EQ(renderer.draws[2].vertices[0].position, renderer.draws[1].vertices[1].position);
    // A copy, because the following steps replace what the renderer recorded.
    const auto first = renderer.AllVertices();

    // One texture throughout: one draw of shared corners. And the next frame starts with the buffers empty.
    strip.textures = {1, 1, 1, 1};
    // Writing to the field tells the painter nothing, so the mesh is filled again only because of
    // this call.
    strip.MarkDirty();
    Step();
    ASSERT_EQ(renderer.draws.size(), 1U);
    // Four triangles need 6 shared corners and 4 × 3 = 12 indices.
    EXPECT_EQ(renderer.draws[0].vertices.size(), 6U);
    EXPECT_EQ(renderer.draws[0].indices.size(), 12U);
    strip.textures = {1, 1, 2, 1};
    strip.MarkDirty();
    Step();
    const auto again = renderer.AllVertices();
    // Back at the first pattern, the frame must equal the first one. Anything left over from the
    // single draw in between would change the number of vertices or their positions.
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].position, first[i].position) << i;
}

/// Quads in colours that change from one to the next. `backwards` stores each quad's corners the other way round: the
/// triangles are the same, but their corners are first used out of the order in which they are stored.
class Quads : public engine::Graphic {
public:
    int count = 3;
    bool backwards = false;

protected:
    void Fill(engine::Mesh& mesh, const engine::DrawContext&) override {
        for (int quad = 0; quad < count; ++quad) {
            // The mesh already holds the earlier quads, so this quad's indices count from here.
            const int first = static_cast<int>(mesh.vertices.size());
            // Step and width are both 10.3, so neighbouring quads touch at an edge that lies
            // between pixels.
            const float x = static_cast<float>(quad) * 10.3F;
            // Red runs through 0, 0.4 and 0.8, and alpha is 0.7 for even quads and 1 for odd ones,
            // so neighbours never share a colour.
            const Color color{static_cast<float>(quad % 3) * 0.4F, 1, 0.5F, quad % 2 ? 1.0F : 0.7F};
            const engine::MeshVertex corners[4] = {{{x, 0.2F}, {0, 0}, color, 1},
                                                   {{x, 10.7F}, {0, 1}, color, 1},
                                                   {{x + 10.3F, 10.7F}, {1, 1}, color, 1},
                                                   {{x + 10.3F, 0.2F}, {1, 0}, color, 1}};
            for (int corner = 0; corner < 4; ++corner)
                mesh.vertices.push_back(corners[backwards ? 3 - corner : corner]);
            // Storage and indices are turned round together: stored backwards, corner 0 sits at 3
            // and is also asked for at 3, so each triangle keeps its corners in the same order.
            for (const int corner : {0, 1, 2, 2, 3, 0})
                mesh.indices.push_back(first + (backwards ? 3 - corner : corner));
        }
    }
};

TEST_F(PainterTest, CornersArePlacedAlikeInWhateverOrderAMeshFirstUsesThem) {
    GameObject& page = CanvasRoot("page", "Default", 0);
    page.Add<engine::CanvasGroup>().SetAlpha(0.5F);
    GameObject& holder = page.AddChild("holder");
    // Offset and scale are uneven, so corners fall between pixels and any difference in how they
    // are placed would show.
    holder.SetAnchoredPosition({3.3F, 7.1F});
    holder.SetLocalScale(1.37F);
    // A small mesh and then a large one in the same draw, so that the buffers grow with corners in them.
    auto& small = holder.AddChild("small").Add<Quads>();
    auto& large = holder.AddChild("large").Add<Quads>();
    large.count = 400;
    // Each triangle's corners as drawn.
    const auto triangles = [&] {
        std::vector<engine::Vertex> corners;
        for (const auto& draw : renderer.draws) {
            for (const int index : draw.indices) corners.push_back(draw.vertices[static_cast<std::size_t>(index)]);
        }
        return corners;
    };
    const auto same = [](const engine::Vertex& x, const engine::Vertex& y) {
        return x.position == y.position && x.uv == y.uv && x.color == y.color;
    };
    // Upright and turned meshes are both tried, and only the upright one is expected to lie on
    // whole pixels.
    for (const float degrees : {0.0F, 30.0F}) {
        holder.SetRotation(degrees);
        small.backwards = large.backwards = false;
        small.MarkDirty();
        large.MarkDirty();
        Step();
        ASSERT_EQ(renderer.draws.size(), 1U);
        const auto inOrder = triangles();
        ASSERT_EQ(inOrder.size(), 6U * 403);
        // The 3 small and 400 large quads keep four vertices each: corners shared by a quad's two
        // triangles are stored once.
        ASSERT_EQ(renderer.draws[0].vertices.size(), 4U * 403);
        if (degrees == 0) {
            for (const auto& corner : inOrder) EXPECT_EQ(corner.position.x, std::round(corner.position.x));
        }
        // The group's alpha on each quad's own: the large mesh's first quad, then its second.
        EXPECT_EQ(inOrder[6 * 3].color.a, 89);
        // The small mesh takes corners 0 to 17, so 18 opens the large one with 0.7 × 0.5 × 255 =
        // 89.25, drawn as 89. The quad at 24 has an alpha of 1 and gives 127.5, drawn as 128.
        EXPECT_EQ(inOrder[6 * 4].color.a, 128);

        small.backwards = large.backwards = true;
        small.MarkDirty();
        large.MarkDirty();
        Step();
        const auto backwards = triangles();
        ASSERT_EQ(backwards.size(), inOrder.size());
        // Position, UV and colour must match exactly, so a corner may not depend on which one was
        // worked out before it.
        for (std::size_t i = 0; i < inOrder.size(); ++i)
            ASSERT_TRUE(same(backwards[i], inOrder[i])) << degrees << " " << i;
    }
}

TEST(ShadowTest, TheShadowStepMovesTheRangeAndAppendsAnUnchangedCopyDrawnAfter) {
    engine::Mesh mesh;
    mesh.AddQuad({0, 0, 10, 10}, {0, 0, 1, 1}, {1, 1, 1, 0.5F}, engine::kNoTexture);
    // The range 0 to 4 is the quad itself. Its own vertices become the shadow, and the picture is
    // carried on by the copy added behind them.
    engine::Shadow::ApplyShadow(mesh, 0, 4, {2, -2}, {0, 0, 0, 1}, true);
    ASSERT_EQ(mesh.vertices.size(), 8U);
    ASSERT_EQ(mesh.indices.size(), 12U);
    EXPECT_EQ(mesh.vertices[0].position, (engine::Vec2{2, -2}));
    // The shadow's black replaces the white, while the alpha ends at the quad's 0.5.
    EXPECT_EQ(mesh.vertices[0].color, (engine::Color{0, 0, 0, 0.5F}));
    EXPECT_EQ(mesh.vertices[4].position, (engine::Vec2{0, 0}));
    // The first six indices draw the shadow. The next six start at vertex 4, the unchanged copy,
    // which therefore lands on top.
    EXPECT_EQ(mesh.indices[6], 4);
}

TEST(TiedTest, ACallbackIsDroppedWithItsOwner) {
    auto owner = std::make_unique<engine::Object>();
    // Lives outside the owner, so it can still be read after the owner has gone. A second call
    // that got through would bring it to 5.
    int calls = 0;
    auto callback = engine::Tied(*owner, [&](int n) { calls += n; });
    callback(2);
    owner.reset();
    callback(3);
    EXPECT_EQ(calls, 2);
}

}  // namespace
