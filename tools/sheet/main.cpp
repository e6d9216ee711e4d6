// cloudstair-sheet: lays the pictures of a folder side by side in one picture, each with its name under it, so that
// every page of the game at one window shape can be looked at together.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "base/CommandLine.h"
#include "engine/assets/ImageCodec.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"
#include "engine/text/FreeTypeTextEngine.h"

namespace {

struct Options {
    std::string folder;
    std::string out;
    // Used as an upper limit: MakeSheet takes fewer columns when there are fewer pictures.
    int columns = 10;
    // Pictures are all drawn at this width, and their heights follow from their own proportions.
    int tileWidth = 180;
};

struct Tile {
    std::string name;
    engine::Image picture;
};

constexpr int kGap = 12;
// Height kept under the tallest picture of the sheet for the name; MakeSheet spends 4 of it as
// space above the text.
constexpr int kLabel = 40;
constexpr engine::Color32 kInk{0x1B, 0x22, 0x26, 255};

// Reads the folder itself, not its subfolders. One unreadable picture stops the whole sheet, and
// so does a folder without pictures, so the caller gets at least one tile.
std::vector<Tile> ReadTiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // The comparison is case-sensitive, so a file ending in ".PNG" is passed over.
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path());
    }
    // A directory iterator gives its entries in no fixed order; sorting by path keeps the sheet's
    // order the same from run to run.
    std::ranges::sort(files);
    std::vector<Tile> tiles;
    for (const auto& file : files) {
        auto picture = engine::ReadImageFile(file);
        if (!picture) throw std::runtime_error("not a picture: " + file.string());
        tiles.push_back({file.stem().string(), std::move(*picture)});
    }
    if (tiles.empty()) throw std::runtime_error("no pictures in " + folder.string());
    return tiles;
}

/// The name in two lines at most, centred under its tile.
void DrawLabel(engine::Renderer& renderer, engine::TextEngine& text, const std::string& name, engine::Rect box) {
    engine::TextStyle style;
    style.fontSize = 15;
    style.color = {0.93F, 0.88F, 0.76F, 1};
    style.align = engine::HorizontalAlign::Center;
    // File names are plain text, so nothing in them should be read as markup.
    style.richText = false;
    // Glyph areas come back relative to the box, whose corner is added for each glyph below.
    const engine::LaidOutText laidOut = text.Layout(name, style, {box.width, box.height}, 1, renderer);
    for (const engine::PlacedGlyph& glyph : laidOut.glyphs) {
        const engine::Rect& a = glyph.area;
        const engine::Rect& uv = glyph.uv;
        // Channels go from 0..1 floats to bytes by rounding: 0.76 * 255 is 193.8 and gives 194,
        // where a plain cast would give 193.
        const engine::Color32 colour{static_cast<std::uint8_t>(std::lround(glyph.color.r * 255)),
                                     static_cast<std::uint8_t>(std::lround(glyph.color.g * 255)),
                                     static_cast<std::uint8_t>(std::lround(glyph.color.b * 255)),
                                     static_cast<std::uint8_t>(std::lround(glyph.color.a * 255))};
        const float x = box.x + a.x;
        const float y = box.y + a.y;
        // Corners run from the top left through top right and bottom right to bottom left, since y
        // grows downwards. The indices cut this quad into two triangles along the diagonal from
        // corner 0 to corner 2.
        const engine::Vertex corners[4] = {{{x, y}, {uv.x, uv.y}, colour},
                                           {{x + a.width, y}, {uv.x + uv.width, uv.y}, colour},
                                           {{x + a.width, y + a.height}, {uv.x + uv.width, uv.y + uv.height}, colour},
                                           {{x, y + a.height}, {uv.x, uv.y + uv.height}, colour}};
        constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
        renderer.DrawTriangles(glyph.texture, corners, kIndices);
    }
}

// Works in two passes: the first finds the tallest scaled picture, because the window's size must
// be known before it opens, and the second draws each picture into its cell.
int MakeSheet(const Options& options) {
    const std::vector<Tile> tiles = ReadTiles(options.folder);
    int tileHeight = 0;
    for (const Tile& tile : tiles) {
        // Scales with whole numbers, rounding down: a 1080 x 1920 picture at width 180 becomes 320
        // high. The lower bound of 1 keeps a zero width from dividing by zero. The drawing loop
        // repeats this formula, and the two must agree or pictures could run into their labels.
        tileHeight = std::max(tileHeight, options.tileWidth * tile.picture.height / std::max(tile.picture.width, 1));
    }
    // With 4 pictures and a limit of 10 the sheet has 4 columns, not 6 empty ones. ReadTiles never
    // returns an empty list and the option is at least 1, so the division below is by 1 or more.
    const int columns = std::min<int>(options.columns, static_cast<int>(tiles.size()));
    // Rounds up: 23 pictures in 10 columns give (23 + 9) / 10 = 3 rows.
    const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    engine::WindowOptions windowOptions;
    // One gap leads and one follows each column, so 10 columns of 180 make 12 + 10 * 192 = 1932
    // pixels.
    windowOptions.width = kGap + columns * (options.tileWidth + kGap);
    windowOptions.height = kGap + rows * (tileHeight + kLabel + kGap);
    windowOptions.headless = true;
    const auto window = engine::Window::Open(windowOptions);
    const auto text = engine::FreeTypeTextEngine::Open();
    engine::Renderer& renderer = window->GetRenderer();
    renderer.BeginFrame(kInk);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        // The remainder picks the column and the quotient the row. With 10 columns of 180 and a
        // tallest tile of 320, picture 13 is in column 3, row 1, at x = 12 + 3 * 192 = 588 and y =
        // 12 + 372 = 384.
        const float x = static_cast<float>(kGap + static_cast<int>(i) % columns * (options.tileWidth + kGap));
        const float y = static_cast<float>(kGap + static_cast<int>(i) / columns * (tileHeight + kLabel + kGap));
        const int height = options.tileWidth * tile.picture.height / std::max(tile.picture.width, 1);
        const engine::TextureId texture =
            renderer.CreateTexture(tile.picture.width, tile.picture.height, tile.picture.pixels, true);
        renderer.DrawRotated(texture, {0, 0, tile.picture.width, tile.picture.height},
                             {x, y, static_cast<float>(options.tileWidth), static_cast<float>(height)}, 0, {0, 0},
                             {255, 255, 255, 255});
        renderer.DestroyTexture(texture);
        // Without a text engine the sheet is still made, only without names.
        if (text) {
            // The label hangs from the tallest height, not this picture's own, so the names of a
            // row stand on one line.
            DrawLabel(renderer, *text, tile.name,
                      {x, y + static_cast<float>(tileHeight) + 4, static_cast<float>(options.tileWidth), kLabel - 4});
        }
    }
    renderer.EndFrame();
    if (!renderer.SavePng(options.out)) throw std::runtime_error("could not write " + options.out);
    std::cout << options.out << ": " << tiles.size() << " pictures\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli("Lays the pictures of a folder side by side in one picture, each with its name under it.",
                 "cloudstair-sheet");
    Options options;
    cli.add_option("FOLDER", options.folder, "The folder of PNG pictures")->required()->check(CLI::ExistingDirectory);
    cli.add_option("--out", options.out, "The sheet's PNG file")->required();
    // The lower limit matters beyond taste: MakeSheet divides by the column count.
    cli.add_option("--columns", options.columns, "Pictures a row")->check(CLI::Range(1, 40));
    cli.add_option("--tile-width", options.tileWidth, "Pixels of each picture's width")->check(CLI::Range(32, 1080));
    return base::RunProgram(cli, argc, argv, [&] { return MakeSheet(options); });
}
