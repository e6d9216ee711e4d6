#include "engine/text/FreeTypeTextEngine.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include "base/Log.h"
#include "engine/device/Window.h"
#include "engine/text/LineBreaking.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A page is a quarter as tall as it is wide, a megabyte: the texts of the home screen and its fight fit on one, and
// a screen of more text takes further pages of as little again. Every texel of a page is resident from the start.
constexpr int kPageWidth = 1024;
constexpr int kPageHeight = 256;
// Empty pixels around each glyph on its page, so that filtering never picks up a neighbour.
constexpr int kGlyphPadding = 1;

std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) folders.emplace_back(fs::path(data) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
        folders.emplace_back(fs::path(home) / ".fonts");
    }
    folders.emplace_back("/usr/local/share/fonts");
    folders.emplace_back("/usr/share/fonts/truetype/lxgw-wenkai");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

/// The first file called `name` in or below one of the folders.
std::optional<fs::path> FindFile(const std::vector<fs::path>& folders, const std::string& name) {
    std::error_code error;
    for (const fs::path& folder : folders) {
        if (fs::is_regular_file(folder / name, error)) return folder / name;
        for (fs::recursive_directory_iterator walk(folder, error), end; !error && walk != end; walk.increment(error)) {
            if (walk->path().filename() == name) return walk->path();
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontFiles> FindGameFont() {
    const auto folders = FontFolders();
    const auto regular = FindFile(folders, "LXGWWenKai-Regular.ttf");
    if (!regular) return std::nullopt;
    const fs::path bold = regular->parent_path() / "LXGWWenKai-Bold.ttf";
    std::error_code error;
    return FontFiles{*regular, fs::is_regular_file(bold, error) ? bold : *regular};
}

struct FreeTypeTextEngine::Library {
    FT_Library handle = nullptr;
    Library() {
        if (FT_Init_FreeType(&handle) != 0) throw DeviceError("无法启动字体引擎。");
    }
    ~Library() { FT_Done_FreeType(handle); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

/// One face of the font, with its advances in font units, which do not depend on the size.
///
/// The file is read piece by piece as glyphs are needed, never mapped: the typeface is large, and a mapping keeps every
/// page that a glyph was read from resident, with the neighbouring pages the kernel maps along with it, so that a few
/// hundred characters held more than a third of each file. Read this way, the font holds only its character map and
/// glyph index in memory.
struct FreeTypeTextEngine::Face {
    FT_Face handle = nullptr;
    FT_StreamRec stream{};
    std::unordered_map<char32_t, std::pair<unsigned, float>> glyphs;
    int pixelSize = 0;

    Face(FT_Library library, const fs::path& file) {
        const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0 || fstat(descriptor, &status) != 0 || status.st_size <= 0 ||
            static_cast<unsigned long long>(status.st_size) > std::numeric_limits<unsigned long>::max()) {
            if (descriptor >= 0) close(descriptor);
            throw DeviceError("字体文件无法读取：" + file.string());
        }
        stream.size = static_cast<unsigned long>(status.st_size);
        stream.descriptor.value = descriptor;
        stream.read = Read;
        // FreeType closes the stream with the face, and also when it fails to open one.
        stream.close = [](FT_Stream closing) { close(static_cast<int>(closing->descriptor.value)); };
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        arguments.stream = &stream;
        if (FT_Open_Face(library, &arguments, 0, &handle) != 0) {
            handle = nullptr;
            throw DeviceError("字体文件无法读取：" + file.string());
        }
    }
    ~Face() { FT_Done_Face(handle); }

    /// FreeType's read of `count` bytes at `offset`; a count of 0 only asks whether the offset lies in the file.
    static unsigned long Read(FT_Stream from, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (count == 0) return offset <= from->size ? 0 : 1;
        unsigned long done = 0;
        while (done < count) {
            const ssize_t got = pread(static_cast<int>(from->descriptor.value), buffer + done, count - done,
                                      static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<unsigned long>(got);
        }
        return done;
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float UnitsPerEm() const { return static_cast<float>(handle->units_per_EM); }

    /// The glyph of a character and its advance as a fraction of the font size.
    std::pair<unsigned, float> Glyph(char32_t code) {
        const auto found = glyphs.find(code);
        if (found != glyphs.end()) return found->second;
        const unsigned index = FT_Get_Char_Index(handle, code);
        float advance = 0;
        if (FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE) == 0) {
            advance = static_cast<float>(handle->glyph->advance.x) / UnitsPerEm();
        }
        return glyphs[code] = {index, advance};
    }

    void SetPixelSize(int size) {
        if (pixelSize == size) return;
        FT_Set_Pixel_Sizes(handle, 0, static_cast<FT_UInt>(size));
        pixelSize = size;
    }
};

struct FreeTypeTextEngine::CachedGlyph {
    TextureId texture = kNoTexture;
    PixelRect area;
    /// The bitmap's offset from the pen on the baseline, in pixels, y up.
    int left = 0;
    int top = 0;
};

struct FreeTypeTextEngine::GlyphPages {
    struct Page {
        TextureId texture = kNoTexture;
        int x = 0;
        int y = 0;
        int shelfHeight = 0;
        /// Drawn frames since a shown graphic last drew from this page.
        int unshownFrames = 0;
        /// Drawn frames in a row in which shown graphics drew from this page.
        int shownFrames = 0;
    };
    std::vector<Page> pages;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs;
    /// Pages given up in this frame, freed at its end.
    std::vector<TextureId> retired;
    /// Frames ended since the pages were last given up. Right after that every text is laid out again, and a frame
    /// that needs more than the limit for that keeps its pages rather than giving them up every frame.
    int framesSinceGivenUp = 2;
    /// Drawn frames in a row with every page shown, after which the glyphs are gathered onto as few pages as the
    /// screen needs.
    int gatherAfter = kGatherFrames;
    /// The number of pages when they were last given up to be gathered, until the screen has been laid out again.
    std::size_t pagesBeforeGathering = 0;
    /// The number of pages that the screen still needed after a gathering that gained nothing, or 0.
    std::size_t pagesNeeded = 0;
};

struct FreeTypeTextEngine::Shaped {
    std::vector<StyledCharacter> characters;
    std::vector<float> advances;
    std::vector<unsigned> glyphIndices;
    std::vector<TextLine> lines;
    float lineHeight = 0;
    float ascent = 0;
    Vec2 size;
};

std::unique_ptr<FreeTypeTextEngine> FreeTypeTextEngine::Open() {
    const auto files = FindGameFont();
    if (!files) {
        base::LogError("the font LXGW WenKai (LXGWWenKai-Regular.ttf) is not installed");
        throw DeviceError("找不到游戏字体“霞鹜文楷”（LXGW WenKai）。请安装 Debian 软件包 fonts-lxgw-wenkai。");
    }
    return std::make_unique<FreeTypeTextEngine>(*files);
}

FreeTypeTextEngine::FreeTypeTextEngine(const FontFiles& files)
    : library_(std::make_unique<Library>()),
      regular_(std::make_unique<Face>(library_->handle, files.regular)),
      bold_(std::make_unique<Face>(library_->handle, files.bold)) {}

FreeTypeTextEngine::~FreeTypeTextEngine() = default;

FreeTypeTextEngine::Shaped FreeTypeTextEngine::Shape(std::string_view text, const TextStyle& style, float wrapWidth) {
    Shaped shaped;
    shaped.characters = ParseMarkup(text, style);
    std::vector<char32_t> codes;
    codes.reserve(shaped.characters.size());
    for (const StyledCharacter& character : shaped.characters) {
        Face& face = character.bold ? *bold_ : *regular_;
        const auto [index, advance] = character.code == '\n' ? std::pair{0U, 0.0F} : face.Glyph(character.code);
        codes.push_back(character.code);
        shaped.glyphIndices.push_back(index);
        shaped.advances.push_back(advance * style.fontSize);
    }
    shaped.lines = BreakLines(codes, shaped.advances, style.overflow == TextOverflow::Wrap ? wrapWidth : 0);
    const FT_Face metrics = regular_->handle;
    shaped.ascent = static_cast<float>(metrics->ascender) / regular_->UnitsPerEm() * style.fontSize;
    shaped.lineHeight =
        static_cast<float>(metrics->height) / regular_->UnitsPerEm() * style.fontSize * style.lineSpacing;
    float width = 0;
    for (const TextLine& line : shaped.lines) width = std::max(width, line.width);
    shaped.size = {width, shaped.lineHeight * static_cast<float>(shaped.lines.size())};
    return shaped;
}

Vec2 FreeTypeTextEngine::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    return Shape(text, style, wrapWidth).size;
}

LaidOutText FreeTypeTextEngine::Layout(std::string_view text, const TextStyle& style, Vec2 boxSize, float pixelsPerUnit,
                                       Renderer& renderer) {
    const Shaped shaped = Shape(text, style, boxSize.x);
    LaidOutText result;
    result.size = shaped.size;
    result.lineCount = static_cast<int>(shaped.lines.size());
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.fontSize * pixelsPerUnit)));
    const float unitsPerPixel = 1.0F / std::max(pixelsPerUnit, 1e-6F);

    float top = 0;
    if (style.verticalAlign == VerticalAlign::Middle) top = (boxSize.y - shaped.size.y) / 2;
    if (style.verticalAlign == VerticalAlign::Bottom) top = boxSize.y - shaped.size.y;

    for (std::size_t number = 0; number < shaped.lines.size(); ++number) {
        const TextLine& line = shaped.lines[number];
        float x = 0;
        if (style.align == HorizontalAlign::Center) x = (boxSize.x - line.width) / 2;
        if (style.align == HorizontalAlign::Right) x = boxSize.x - line.width;
        // Baselines fall on whole pixels, so that every line of a label is equally sharp.
        const float baseline =
            std::round((top + static_cast<float>(number) * shaped.lineHeight + shaped.ascent) * pixelsPerUnit) *
            unitsPerPixel;
        for (int i = line.begin; i < line.end; ++i) {
            const StyledCharacter& character = shaped.characters[static_cast<std::size_t>(i)];
            const CachedGlyph* glyph =
                Rasterise(renderer, character.bold, shaped.glyphIndices[static_cast<std::size_t>(i)], pixelSize);
            if (glyph && glyph->area.width > 0) {
                const float left = std::round(x * pixelsPerUnit + static_cast<float>(glyph->left)) * unitsPerPixel;
                result.glyphs.push_back({
                    .area = {left, baseline - static_cast<float>(glyph->top) * unitsPerPixel,
                             static_cast<float>(glyph->area.width) * unitsPerPixel,
                             static_cast<float>(glyph->area.height) * unitsPerPixel},
                    .uv = {static_cast<float>(glyph->area.x) / kPageWidth,
                           static_cast<float>(glyph->area.y) / kPageHeight,
                           static_cast<float>(glyph->area.width) / kPageWidth,
                           static_cast<float>(glyph->area.height) / kPageHeight},
                    .texture = glyph->texture,
                    .color = character.color,
                });
            }
            x += shaped.advances[static_cast<std::size_t>(i)];
        }
    }
    return result;
}

const FreeTypeTextEngine::CachedGlyph* FreeTypeTextEngine::Rasterise(Renderer& renderer, bool bold, unsigned glyphIndex,
                                                                     int pixelSize) {
    auto& slot = pages_[&renderer];
    if (!slot) slot = std::make_unique<GlyphPages>();
    GlyphPages& pages = *slot;
    const std::uint64_t key =
        (static_cast<std::uint64_t>(bold) << 63U) | (static_cast<std::uint64_t>(pixelSize) << 32U) | glyphIndex;
    if (const auto found = pages.glyphs.find(key); found != pages.glyphs.end()) return &found->second;

    Face& face = bold ? *bold_ : *regular_;
    face.SetPixelSize(pixelSize);
    if (FT_Load_Glyph(face.handle, glyphIndex, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    const FT_GlyphSlot slotGlyph = face.handle->glyph;
    const FT_Bitmap& bitmap = slotGlyph->bitmap;
    CachedGlyph glyph{kNoTexture,
                      {0, 0, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)},
                      slotGlyph->bitmap_left,
                      slotGlyph->bitmap_top};
    const int width = glyph.area.width + 2 * kGlyphPadding;
    const int height = glyph.area.height + 2 * kGlyphPadding;
    if (glyph.area.width == 0 || glyph.area.height == 0) return &(pages.glyphs[key] = glyph);
    if (width > kPageWidth || height > kPageHeight) {
        base::LogError("a glyph of " + std::to_string(pixelSize) + " pixels does not fit on a glyph page");
        return nullptr;
    }

    auto* page = pages.pages.empty() ? nullptr : &pages.pages.back();
    if (page && page->x + width > kPageWidth) {
        page->x = 0;
        page->y += page->shelfHeight;
        page->shelfHeight = 0;
    }
    if ((!page || page->y + height > kPageHeight) && static_cast<int>(pages.pages.size()) >= kMaximumPages &&
        pages.framesSinceGivenUp >= 2) {
        GiveUp(pages);
        page = nullptr;
    }
    if (!page || page->y + height > kPageHeight) {
        const std::vector<std::uint32_t> empty(static_cast<std::size_t>(kPageWidth) * kPageHeight, 0x00FFFFFFU);
        pages.pages.push_back({renderer.CreateTexture(kPageWidth, kPageHeight, empty, true), 0, 0, 0, 0, 0});
        page = &pages.pages.back();
    }

    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0x00FFFFFFU);
    for (int row = 0; row < glyph.area.height; ++row) {
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < glyph.area.width; ++column) {
            const std::uint32_t coverage = source[column];
            pixels[static_cast<std::size_t>((row + kGlyphPadding) * width + column + kGlyphPadding)] =
                0x00FFFFFFU | (coverage << 24U);
        }
    }
    renderer.UpdateTexture(page->texture, {page->x, page->y, width, height}, pixels);
    glyph.texture = page->texture;
    glyph.area.x = page->x + kGlyphPadding;
    glyph.area.y = page->y + kGlyphPadding;
    page->x += width;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return &(pages.glyphs[key] = glyph);
}

void FreeTypeTextEngine::DropGlyphs(Renderer& renderer) {
    const auto found = pages_.find(&renderer);
    if (found == pages_.end()) return;
    for (const auto& page : found->second->pages) renderer.DestroyTexture(page.texture);
    for (const TextureId texture : found->second->retired) renderer.DestroyTexture(texture);
    pages_.erase(found);
    ++generation_;
}

void FreeTypeTextEngine::GiveUp(GlyphPages& pages) {
    for (const auto& given : pages.pages) pages.retired.push_back(given.texture);
    pages.pages.clear();
    pages.glyphs.clear();
    pages.framesSinceGivenUp = 0;
    ++generation_;
}

void FreeTypeTextEngine::EndFrame(Renderer& renderer, std::span<const TextureId> shown) {
    const auto found = pages_.find(&renderer);
    if (found == pages_.end()) return;
    GlyphPages& pages = *found->second;
    for (const TextureId texture : pages.retired) renderer.DestroyTexture(texture);
    pages.retired.clear();
    if (pages.framesSinceGivenUp < 2) ++pages.framesSinceGivenUp;
    bool stale = false;
    int shownFrames = std::numeric_limits<int>::max();
    for (GlyphPages::Page& page : pages.pages) {
        const bool drawn = std::find(shown.begin(), shown.end(), page.texture) != shown.end();
        page.unshownFrames = drawn ? 0 : page.unshownFrames + 1;
        page.shownFrames = drawn ? std::min(page.shownFrames + 1, 16 * kGatherFrames) : 0;
        stale = stale || page.unshownFrames >= kUnshownPageFrames;
        shownFrames = std::min(shownFrames, page.shownFrames);
    }
    // The texts on the screen are laid out again in the next frame, which still draws from these pages until then;
    // they go at the end of it.
    if (stale && pages.pages.size() > 1 && pages.framesSinceGivenUp >= 2) {
        pages.pagesBeforeGathering = 0;
        GiveUp(pages);
        return;
    }
    if (pages.framesSinceGivenUp < 2) return;
    if (pages.pagesBeforeGathering > 0) {
        // The screen has been laid out again since the gathering: a gathering that gained nothing is tried again
        // later, and later still each time, while the screen goes on needing that many pages.
        const bool gained = pages.pages.size() < pages.pagesBeforeGathering;
        pages.gatherAfter = gained ? kGatherFrames : std::min(2 * pages.gatherAfter, 4 * kGatherFrames);
        pages.pagesNeeded = gained ? 0 : pages.pages.size();
        pages.pagesBeforeGathering = 0;
    } else if (pages.pagesNeeded > 0 && pages.pages.size() > pages.pagesNeeded) {
        pages.gatherAfter = kGatherFrames;
        pages.pagesNeeded = 0;
    }
    // Only a screen that has stayed as it is gathers: while pages open and close, the glyph pages that show change.
    if (pages.pages.size() > 1 && shownFrames >= pages.gatherAfter) {
        pages.pagesBeforeGathering = pages.pages.size();
        GiveUp(pages);
    }
}

}  // namespace engine
