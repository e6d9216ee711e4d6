/*
 * Runs four measurements that print figures to standard output: memory while idling after every
 * page has been opened, memory over hours of fights, and the time to a first frame for the client
 * and for a bare SDL window. The two memory runs step a BenchClient frame by frame and read the
 * kernel's and the heap's counts between steps, so minutes and hours here are numbers of frames.
 * The two launch runs share no state with them and end after one frame, announced by the same
 * line, so that the two can be timed alike.
 */
#include "tools/bench/ProcessFigures.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>
#include <ft2build.h>
#include <malloc.h>
#include FT_FREETYPE_H

#include "base/Clock.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/device/Window.h"
#include "engine/frame/Application.h"
#include "engine/render/SdlRenderer.h"
#include "engine/text/FreeTypeTextEngine.h"
#include "startup/GameClient.h"
#include "tools/bench/BenchClient.h"
#include "tools/bench/FrameBenchmarks.h"

namespace bench {

namespace {

/// One line of this process's status, such as "VmRSS", in MiB, as the kernel counts it.
double StatusMiB(std::string_view key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon must follow the key directly, so a key that is only the beginning of a longer
        // field name does not match. For "VmRSS:   204800 kB", stod skips the blanks, stops at the
        // unit and yields 204800, which becomes 200.0 MiB.
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            return std::stod(line.substr(key.size() + 1)) / 1024.0;
        }
    }
    // A field that the kernel does not list reads as 0 rather than as an error.
    return 0;
}

/// The resident set of this process in MiB.
double ResidentMiB() {
    return StatusMiB("VmRSS");
}

void Figure(const std::string& name, double value) {
    std::printf("figure %s %.3f\n", name.c_str(), value);
    // Flushed at once, so that a reader on a pipe has the figure even if the process ends badly
    // afterwards.
    std::fflush(stdout);
}

/// The textures that the client holds on its renderer, by the calls that reach it.
class TextureCount final : public FrameTap::TextureListener {
public:
    void Created(engine::TextureId id, int width, int height, std::span<const std::uint32_t>, bool) override {
        // Four bytes a pixel, for 32-bit RGBA: a texture of 720 by 1280 counts as 3,686,400 bytes,
        // about 3.5 MiB. This is the size of the pixels alone, without what the renderer keeps
        // around them.
        sizes_[id] = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    // An update rewrites pixels inside a texture that exists already, so the sizes stay as they
    // are.
    void Updated(engine::TextureId, engine::PixelRect, std::span<const std::uint32_t>) override {}
    void Destroyed(engine::TextureId id) override { sizes_.erase(id); }

    std::size_t Count() const { return sizes_.size(); }
    double MiB() const {
        std::size_t bytes = 0;
        for (const auto& [id, size] : sizes_) bytes += size;
        return static_cast<double>(bytes) / (1024.0 * 1024.0);
    }

private:
    std::unordered_map<engine::TextureId, std::size_t> sizes_;
};

/// Where the resident memory is: the kernel's count, the textures, the renderer's resized copies of them, and the
/// heap's blocks in use and free.
void PrintMemory(const std::string& when, const TextureCount& textures, BenchClient& client) {
    const struct mallinfo2 heap = mallinfo2();
    constexpr double kMiB = 1024.0 * 1024.0;
    // The resized copies are known to the SDL renderer alone; with another renderer the cast gives
    // null and the line prints 0.0 for them.
    const auto* renderer = dynamic_cast<const engine::SdlRenderer*>(&client.RealRenderer());
    std::printf(
        "%s: %.1f MiB resident (%.1f anonymous, %.1f of files); %zu textures of %.1f MiB, resized copies of %.1f; "
        "heap %.1f MiB in use, %.1f free, %.1f in big blocks of their own\n",
        when.c_str(), ResidentMiB(), StatusMiB("RssAnon"), StatusMiB("RssFile"), textures.Count(), textures.MiB(),
        renderer ? static_cast<double>(renderer->FittedBytes()) / kMiB : 0.0, static_cast<double>(heap.uordblks) / kMiB,
        static_cast<double>(heap.fordblks) / kMiB, static_cast<double>(heap.hblkhd) / kMiB);
    std::fflush(stdout);
}

}  // namespace

int EveryPageThenIdle(double minutes) {
    // Declared before the client, which is given its address, so that it is destroyed after the
    // client and can still be told of textures freed during shutdown.
    TextureCount textures;
    BenchClient client(&textures, BenchClient::ServerPlace::OwnProcess, BenchClient::WindowPlace::OnScreen);
    client.ReachHome();
    engine::Application& app = client.App();
    app.Step(30 * app.TargetFrameRate());
    PrintMemory("on the home screen", textures, client);
    OpenEveryPageOnce(client);
    PrintMemory("after every page", textures, client);
    const auto frames = static_cast<long long>(minutes * 60 * app.TargetFrameRate());
    double peak = 0;
    for (long long frame = 0; frame < frames; ++frame) {
        app.Step();
        // Reading the status file on every frame would be wasteful, so the peak is sampled on
        // frame 0 and every 300 frames after it; a shorter spike can be missed.
        if (frame % 300 == 0) peak = std::max(peak, ResidentMiB());
        // Counts finished frames: at 60 frames a second, the step of frame 3599 completes minute
        // 1.
        if ((frame + 1) % (60LL * app.TargetFrameRate()) == 0) {
            PrintMemory("idle fights, minute " + std::to_string((frame + 1) / (60 * app.TargetFrameRate())), textures,
                        client);
        }
    }
    Figure("resident_after_pages_mib", ResidentMiB());
    // The closing reading is included, so a run of zero minutes still reports a real peak instead
    // of 0.
    Figure("resident_peak_mib", std::max(peak, ResidentMiB()));
    return 0;
}

namespace {

// Takes a copy because nth_element reorders its input. An even count gives the upper of the two
// middle values: {4, 1, 3, 2} has its middle at index 2 and returns 3, and an hour of 60 readings
// returns the 31st smallest.
double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace

int SoakMemory(double hours) {
    // The server runs as a process of its own, as it does beside the game, so that this process is the client alone.
    BenchClient client(nullptr, BenchClient::ServerPlace::OwnProcess);
    client.ReachHome();
    client.FieldSixHeroes();
    engine::Application& app = client.App();
    const int framesAMinute = 60 * app.TargetFrameRate();
    const int framesAnHour = 60 * framesAMinute;
    // A reading swings by a few MiB with the moment of the fight that it falls on (the effects of the heroes who are
    // casting, the copies of what is on the screen): each hour is told by the median of its minutes' readings, and
    // growth is the last hour's median against the first's.
    std::vector<double> resident;
    std::vector<double> inUse;
    double peak = 0;
    double firstHour = 0;
    double last = 0;
    double firstHeap = 0;
    double lastHeap = 0;
    long long fights = 0;
    // A part of an hour at the end still raises the peak and the fight count, but it gets no
    // median and so does not enter the growth.
    const auto total = static_cast<long long>(hours * framesAnHour);
    for (long long frame = 0; frame < total; ++frame) {
        // Checked before each step, so that a finished fight is replaced at once and the load
        // stays even through the run.
        if (!client.Fighting()) {
            client.StartSixAgainstSix();
            ++fights;
        }
        // Textures are made and freed on every frame; the surface's pixels need filling only now and then.
        client.Tap().SetRasterising(frame % (10 * app.TargetFrameRate()) == 0);
        app.Step();
        if ((frame + 1) % framesAMinute == 0) {
            resident.push_back(ResidentMiB());
            inUse.push_back(static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0));
            peak = std::max(peak, resident.back());
        }
        // The last frame of an hour is also the last of a minute, so this must come after the
        // minute's reading for the median to cover all 60.
        if ((frame + 1) % framesAnHour == 0) {
            last = Median(resident);
            lastHeap = Median(inUse);
            // Zero marks that no hour has been completed yet; the first median becomes the base
            // for both growth figures.
            if (firstHour == 0) {
                firstHour = last;
                firstHeap = lastHeap;
            }
            const auto [low, high] = std::minmax_element(resident.begin(), resident.end());
            std::printf(
                "hour %lld: %.1f MiB resident, the median of its minutes (%.1f to %.1f; now %.1f anonymous, "
                "%.1f of files), heap %.1f MiB in use, %lld fights\n",
                (frame + 1) / framesAnHour, last, *low, *high, StatusMiB("RssAnon"), StatusMiB("RssFile"), lastHeap,
                fights);
            std::fflush(stdout);
            resident.clear();
            inUse.clear();
        }
    }
    peak = std::max(peak, ResidentMiB());
    Figure("resident_peak_mib", peak);
    // With fewer than two full hours, both growth figures are 0, since there is nothing to
    // compare.
    Figure("resident_growth_mib", last - firstHour);
    Figure("heap_growth_mib", lastHeap - firstHeap);
    Figure("fights", static_cast<double>(fights));
    return 0;
}

int LaunchClient(const std::string& server) {
    // The client comes last of these locals and is therefore destroyed first, while the window,
    // fonts, assets and profile folder that it was given still exist.
    base::TemporaryFolder profile;
    const auto window = engine::Window::Open({});
    const auto fonts = engine::FreeTypeTextEngine::Open();
    const auto assets = engine::PackedAssetStore::BuiltIn();
    PELQ::GameClient client({window.get(), &window->GetRenderer(), fonts.get(), &assets, &base::Clock::Default()},
                            {.profile = profile.Path(), .server = server});
    while (client.App().FramesDrawn() == 0 && !client.App().QuitRequested()) client.App().RunFrame();
    std::cout << "first frame" << std::endl;
    return 0;
}

int LaunchBareWindow() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "no window: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("云阶", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 720, 1280, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    const auto font = engine::FindGameFont();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The order matters: each test relies on the ones before it, as the font's path is read only
    // once a font was found and the face is opened only on an initialised library.
    if (!renderer || !font || FT_Init_FreeType(&library) != 0 ||
        FT_New_Face(library, font->regular.c_str(), 0, &face) != 0) {
        std::cerr << "no renderer or no font\n";
        return 1;
    }
    // A width of 0 means the same as the height, so the glyphs are 48 pixels in both directions.
    FT_Set_Pixel_Sizes(face, 0, 48);
    SDL_SetRenderDrawColor(renderer, 0x1B, 0x22, 0x26, 255);
    SDL_RenderClear(renderer);
    int x = 300;
    for (const char32_t character : std::u32string(U"云阶")) {
        if (FT_Load_Char(face, character, FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        SDL_Texture* glyph = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(bitmap.width) * bitmap.rows);
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned column = 0; column < bitmap.width; ++column) {
                // Rows are stepped by the bitmap's pitch, which may be wider than its width, while
                // the copy in pixels is packed tightly.
                const std::uint32_t alpha = bitmap.buffer[row * static_cast<unsigned>(bitmap.pitch) + column];
                // FreeType gives one byte of coverage a pixel, which becomes the alpha of a white
                // pixel: coverage 0x80 turns into 0x80FFFFFF.
                pixels[row * bitmap.width + column] = (alpha << 24) | 0xFFFFFFU;
            }
        }
        SDL_UpdateTexture(glyph, nullptr, pixels.data(), static_cast<int>(bitmap.width) * 4);
        SDL_SetTextureBlendMode(glyph, SDL_BLENDMODE_BLEND);
        // The baseline lies at y 640, half the window's height. FreeType measures the bitmap's top
        // upwards from the baseline and SDL counts downwards, hence the subtraction: a top of 40
        // puts the glyph at y 600.
        const SDL_Rect to{x + face->glyph->bitmap_left, 640 - face->glyph->bitmap_top, static_cast<int>(bitmap.width),
                          static_cast<int>(bitmap.rows)};
        SDL_RenderCopy(renderer, glyph, nullptr, &to);
        SDL_DestroyTexture(glyph);
        // The advance is in 64ths of a pixel, so 3072 moves the pen by 48 pixels.
        x += static_cast<int>(face->glyph->advance.x >> 6);
    }
    SDL_RenderPresent(renderer);
    std::cout << "first frame" << std::endl;
    // Freed in reverse order of making: the face before its library, the renderer before its
    // window, and SDL itself last.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace bench
