#include <gtest/gtest.h>

#include "base/Clock.h"
#include "engine/draw/Painter.h"
#include "engine/frame/Application.h"
#include "engine/scene/Scene.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "tests/engine/support/RecordingRenderer.h"

namespace engine {
namespace {

/// Counts the triangles drawn from a texture that no longer exists.
class CheckingRenderer : public test::RecordingRenderer {
public:
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) override {
        if (texture != kNoTexture && !textures.contains(texture)) ++missing;
        RecordingRenderer::DrawTriangles(texture, vertices, indices);
    }
    int missing = 0;
};

const std::string kLine = "云阶之上灵气氤氲弟子闭关修炼突破筑基金丹元婴化神渡劫飞升仙门宗派长老护法";

/// Six rows of glyphs of many characters, which fill two glyph pages, the first row alone fitting on one,
/// and a block that moves in every frame, as a fight does, so that frames are drawn.
struct RowsOverSeveralPages {
    explicit RowsOverSeveralPages(Application& app) {
        for (int i = 0; i < 6; ++i) {
            GameObject& row = app.GetScene().Create("row" + std::to_string(i));
            row.SetAnchors({0, 0}, {1, 0});
            row.SetPivot({0, 0});
            row.SetAnchoredPosition({0, 40.0F + 200.0F * static_cast<float>(i)});
            row.SetSizeDelta({0, 190});
            Text& label = row.Add<Text>();
            label.SetFontSize(i == 0 ? 20.0F : 34.0F + 3.0F * static_cast<float>(i));
            label.SetText(i == 0 ? kLine.substr(0, 3 * 12) : kLine);
            labels.push_back(&label);
        }
        mover = &app.GetScene().Create("mover");
        mover->SetSizeDelta({10, 10});
        mover->Add<SpriteImage>().SetColor({1, 0, 0, 1});
    }
    std::vector<Text*> labels;
    GameObject* mover = nullptr;
};

/// The glyphs that a whole redraw draws from glyph pages.
std::size_t GlyphsDrawn(Application& app, test::RecordingRenderer& renderer) {
    renderer.draws.clear();
    app.GetPainter().Draw(renderer, true);
    std::size_t glyphs = 0;
    for (const auto& draw : renderer.draws) {
        if (draw.texture != kNoTexture) glyphs += draw.indices.size() / 6;
    }
    return glyphs;
}

TEST(GlyphPagesTest, ResizingTheWindowContinuouslyKeepsTheGlyphPagesBounded) {
    const auto text = FreeTypeTextEngine::Open();
    CheckingRenderer renderer;
    base::Clock clock;
    Application app({nullptr, &renderer, text.get(), nullptr, &clock});
    int characters = 0;
    for (int i = 0; i < 6; ++i) {
        GameObject& row = app.GetScene().Create("row" + std::to_string(i));
        row.SetAnchors({0, 0}, {1, 0});
        row.SetPivot({0, 0});
        row.SetAnchoredPosition({0, 40.0F + 150.0F * static_cast<float>(i)});
        row.SetSizeDelta({0, 140});
        Text& label = row.Add<Text>();
        label.SetFontSize(20.0F + 4.0F * static_cast<float>(i));
        label.SetText(kLine);
        characters += 36;
    }

    // Every size of the window brings its own glyph size.
    for (int height = 600; height <= 2400; height += 9) {
        renderer.SetViewport(height * 9 / 16, height);
        app.Step();
        ASSERT_LE(static_cast<int>(renderer.textures.size()), FreeTypeTextEngine::kMaximumPages) << height;
    }
    EXPECT_GT(text->GlyphGeneration(), 0U);
    app.Step();
    const long long drawn = app.FramesDrawn();
    app.Step(5);
    EXPECT_EQ(app.FramesDrawn(), drawn) << "a still screen is drawn again and again";
    EXPECT_EQ(renderer.missing, 0);
    std::size_t glyphs = 0;
    for (const auto& draw : renderer.draws) glyphs += draw.indices.size() / 6;
    EXPECT_EQ(static_cast<int>(glyphs), characters);
}

TEST(GlyphPagesTest, PagesThatNoLongerShowAreGivenUpAndWhatShowsComesToLieOnOne) {
    const auto text = FreeTypeTextEngine::Open();
    CheckingRenderer renderer;
    renderer.SetViewport(720, 1280);
    base::Clock clock;
    Application app({nullptr, &renderer, text.get(), nullptr, &clock});
    const RowsOverSeveralPages rows(app);
    app.Step();
    ASSERT_GT(renderer.textures.size(), 1U);
    const unsigned long long generation = text->GlyphGeneration();

    for (std::size_t i = 1; i < rows.labels.size(); ++i) rows.labels[i]->Owner().SetActive(false);
    for (int frame = 0; frame < FreeTypeTextEngine::kUnshownPageFrames + 5; ++frame) {
        rows.mover->SetAnchoredPosition({static_cast<float>(frame % 100), 0});
        app.Step();
    }
    EXPECT_EQ(renderer.textures.size(), 1U) << "the row that shows lies on one page";
    EXPECT_GT(text->GlyphGeneration(), generation);
    EXPECT_EQ(renderer.missing, 0);
    EXPECT_EQ(GlyphsDrawn(app, renderer), 12U);
    // Shown again, the other rows are laid out anew on pages of their own.
    for (Text* label : rows.labels) label->Owner().SetActive(true);
    app.Step(2);
    EXPECT_GT(renderer.textures.size(), 1U);
    EXPECT_EQ(renderer.missing, 0);
    EXPECT_EQ(GlyphsDrawn(app, renderer), 12U + 5 * 36U);
}

TEST(GlyphPagesTest, GlyphsThatShowOnEveryOneOfSeveralPagesAreGatheredOntoAsFewAsTheScreenNeeds) {
    const auto text = FreeTypeTextEngine::Open();
    CheckingRenderer renderer;
    renderer.SetViewport(720, 1280);
    base::Clock clock;
    Application app({nullptr, &renderer, text.get(), nullptr, &clock});
    const RowsOverSeveralPages rows(app);
    int frame = 0;
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i, ++frame) {
            rows.mover->SetAnchoredPosition({static_cast<float>(frame % 100), 0});
            app.Step();
        }
    };
    app.Step();
    ASSERT_EQ(renderer.textures.size(), 2U);

    // All of it shown needs both pages: gathering gains nothing, and is tried again ever more rarely.
    const unsigned long long before = text->GlyphGeneration();
    run(6 * FreeTypeTextEngine::kGatherFrames + 10);
    EXPECT_EQ(text->GlyphGeneration() - before, 2U) << "after one wait, then one twice as long";
    EXPECT_EQ(renderer.textures.size(), 2U);

    // The small row's new characters go on the second page, so that each page keeps showing some glyphs.
    for (std::size_t i = 1; i < rows.labels.size(); ++i) rows.labels[i]->Owner().SetActive(false);
    rows.labels[0]->SetText(kLine.substr(0, 3 * 12) + "长生久视");
    run(FreeTypeTextEngine::kUnshownPageFrames + 10);
    ASSERT_EQ(renderer.textures.size(), 2U);
    run(8 * FreeTypeTextEngine::kGatherFrames);
    EXPECT_EQ(renderer.textures.size(), 1U) << "what shows fits on one page";
    EXPECT_EQ(renderer.missing, 0);
    EXPECT_EQ(GlyphsDrawn(app, renderer), 16U);
}

}  // namespace
}  // namespace engine
