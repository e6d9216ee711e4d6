/*
 * Checks how assets are found by path in a folder and how pictures are decoded, read and shared as
 * textures. Most tests write files into a temporary folder, build a store on it and compare what
 * it answers; others hand bytes to the decoder directly or look at the built-in content. For
 * pictures, the decoder serves as the reference that the direct reading of stored PNGs must match.
 * StoredPng and Gradient make the input for those comparisons, and a log capture shows which
 * faults are reported.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/TemporaryFolder.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/draw/Texture.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Gives each test a folder of its own, which it fills before it builds a store on it.
class PackedAssetStoreTest : public ::testing::Test {
protected:
    base::TemporaryFolder folder;

    void Write(const std::string& path, std::string_view content) {
        base::WriteFileAtomically(folder.Path() / path, content);
    }
    // Fills the picture with one colour. A pixel is a word with alpha in its top byte and red in
    // its lowest, so 0xFF0000FF is opaque red.
    void WriteImage(const std::string& path, int width, int height) {
        ASSERT_TRUE(
            WritePng(folder.Path() / path, {width, height, std::vector<std::uint32_t>(width * height, 0xFF0000FFU)}));
    }
};

TEST_F(PackedAssetStoreTest, PathsIgnoreLetterCaseAndHaveNoExtension) {
    Write("UI/Pages/LoginPage.xml", "<Page/>");
    Write("Dict/md5.txt", "1\n14\n");
    WriteImage("textures/HeroPic/Hero1.png", 3, 2);
    Write("audio/ui/ui_button.wav", "RIFF");
    const PackedAssetStore store(folder.Path());

    EXPECT_EQ(store.Text("ui/pages/loginpage"), "<Page/>");
    EXPECT_EQ(store.Text("UI/Pages/LoginPage"), "<Page/>");
    EXPECT_EQ(store.Text("dict/MD5"), "1\n14\n");
    const auto image = store.LoadImage("TEXTURES/heropic/hero1");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    // The answer is the file's path as it is spelt on disk, not as it was asked for, so it can be
    // opened where file names are case-sensitive.
    EXPECT_EQ(store.SoundFile("Audio/UI/UI_Button"), folder.Path() / "audio/ui/ui_button.wav");
}

TEST_F(PackedAssetStoreTest, MissingAssetsGiveNothing) {
    Write("ui/page.xml", "<Page/>");
    WriteImage("textures/picture.png", 1, 1);
    const PackedAssetStore store(folder.Path());

    // Each kind answers only for its own files, and a path with its extension names no asset.
    EXPECT_EQ(store.Text("ui/page.xml"), std::nullopt);
    EXPECT_EQ(store.Text("ui/other"), std::nullopt);
    EXPECT_EQ(store.Text("textures/picture"), std::nullopt);
    EXPECT_EQ(store.LoadImage("ui/page"), std::nullopt);
    // A picture alone is no atlas, as the list of sprites beside it is missing.
    EXPECT_EQ(store.Atlas("textures/picture"), std::nullopt);
    EXPECT_EQ(store.SoundFile("ui/page"), std::nullopt);
}

// A line has 11 fields split by tabs, or 15 when it also gives the trim. A bad line is reported by
// its number and left out, while the lines after it are still read.
TEST_F(PackedAssetStoreTest, AtlasListsItsSpritesInOrderAndSkipsBadLines) {
    WriteImage("atlas/Frame.png", 64, 64);
    Write("atlas/Frame.sprites",
          "# name\tx\ty\twidth\theight\tpivot x\tpivot y\tleft\tbottom\tright\ttop\n"
          "frame_b\t0\t0\t32\t32\t0.5\t0.5\t8\t6\t8\t10\n"
          "broken\t1\t2\n"
          "frame_a\t32\t0\t16\t24\t0\t1\t0\t0\t0\t0\n"
          "trimmed\t48\t0\t8\t6\t0.5\t0.5\t0\t0\t0\t0\t3\t4\t5\t2\n"
          "half_cut\t48\t8\t8\t6\t0.5\t0.5\t0\t0\t0\t0\t3.5\t4\t5\t2\n"
          "negative_cut\t48\t8\t8\t6\t0.5\t0.5\t0\t0\t0\t0\t3\t-4\t5\t2\n");
    // The capture must exist before the list is read, or its errors would go unseen.
    const test::LogCapture log;
    const PackedAssetStore store(folder.Path());

    const auto sprites = store.Atlas("ATLAS/frame");
    ASSERT_TRUE(sprites);
    ASSERT_EQ(sprites->size(), 3U);
    const SpriteInfo& first = (*sprites)[0];
    EXPECT_EQ(first.name, "frame_b");
    // Keeps the spelling of the files though the atlas was asked for as "ATLAS/frame", and can be
    // used as a path to load the picture.
    EXPECT_EQ(first.atlas, "atlas/Frame");
    EXPECT_EQ(first.area, (PixelRect{0, 0, 32, 32}));
    // The order is that of the list: left, bottom, right, top.
    EXPECT_THAT(first.border, ElementsAre(8, 6, 8, 10));
    EXPECT_EQ((*sprites)[1].pivot, (Vec2{0, 1}));
    // A line without the four trim fields counts as not trimmed.
    EXPECT_THAT(first.trim, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT((*sprites)[2].trim, ElementsAre(3, 4, 5, 2));
    EXPECT_THAT(log.Errors(),
                ElementsAre(HasSubstr("Frame.sprites:3"), HasSubstr("Frame.sprites:6"), HasSubstr("Frame.sprites:7")));
    EXPECT_TRUE(store.LoadImage((*sprites)[0].atlas));
}

// The reverse of a picture without a list: the sprites are well formed, yet there is nothing to
// cut them from.
TEST_F(PackedAssetStoreTest, AnAtlasWithoutItsPictureIsMissing) {
    Write("atlas/Lonely.sprites", "a\t0\t0\t1\t1\t0.5\t0.5\t0\t0\t0\t0\n");
    EXPECT_EQ(PackedAssetStore(folder.Path()).Atlas("atlas/lonely"), std::nullopt);
}

// The names differ in extension as well as in case, so they remain two files even on a file system
// that ignores case, while both come down to the path "ui/box".
TEST_F(PackedAssetStoreTest, TwoFilesForOnePathAreReportedAndOneWins) {
    Write("ui/Box.xml", "xml");
    Write("ui/box.txt", "txt");
    const test::LogCapture log;
    const PackedAssetStore store(folder.Path());
    EXPECT_EQ(store.Text("ui/box"), "xml");
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("two packed assets answer to")));
}

TEST_F(PackedAssetStoreTest, PicturesArePngOrJpegAndAnythingElseIsRefused) {
    WriteImage("picture.png", 3, 2);
    const auto png = base::ReadFile(folder.Path() / "picture.png");
    ASSERT_TRUE(png);
    const auto decoded = DecodeImage(std::as_bytes(std::span(png->data(), png->size())));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 3);
    // Index 5 is the last of the 3 × 2 pixels, so the whole picture must have been decoded.
    EXPECT_EQ(decoded->pixels.at(5), 0xFF0000FFU);

    // A vector picture would be misdrawn, and the image library's reader of it leaks on damaged ones.
    for (const std::string_view bytes :
         {std::string_view("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"><rect/></svg>"),
          std::string_view("BM\x36\0\0\0"), std::string_view("\x89PNG\r\n\x1a\n"), std::string_view()}) {
        // Made anew for each input, so that each must report exactly one error. Bare PNG signature
        // bytes and empty input are refused in the same way as foreign formats.
        const test::LogCapture log;
        EXPECT_EQ(DecodeImage(std::as_bytes(std::span(bytes.data(), bytes.size()))), std::nullopt) << bytes;
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("cannot read the picture in memory"))) << bytes;
    }
}

// Two pixels of each kind of PNG, all decoded to RGBA; the image library gives RGBA and RGB pictures as they stand,
// which are copied and widened without its conversion, and the others through it.
TEST(ImageCodecTest, EveryKindOfPngDecodesToRgba) {
    // The expected pixels are words with alpha, blue, green and red from the top byte down:
    // 0xFF1E140A is red 10, green 20, blue 30 and opaque.
    struct Case {
        const char* kind;
        std::string_view bytes;
        std::uint32_t first;
        std::uint32_t second;
    };
    using namespace std::string_view_literals;
    // The pictures hold zero bytes, so the literals need the sv suffix: it takes the length from
    // the literal, where a plain pointer would end at the first zero.
    const Case cases[] = {
        {"RGB",
         "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00"
         "\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x0f\x49\x44\x41\x54\x78\x9c\x63\xe0\x12\x91\x3b\x91\x62\x04\x00\x04\x71"
         "\x01\x9b\x77\x31\x51\x82\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
         0xFF1E140AU, 0xFF3264C8U},
        {"RGBA",
         "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x06\x00"
         "\x00\x00\xf4\x22\x7f\x8a\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xe0\x12\x91\xd3\x38\x91\x62\xf4\x1f\x00"
         "\x08\x10\x02\xc2\xcf\xe2\x94\xe7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
         0x281E140AU, 0xFF3264C8U},
        // Its first pixel is the transparent colour.
        {"RGB with a transparent colour",
         "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00"
         "\x00\x00\x7b\x40\xe8\xdd\x00\x00\x00\x06\x74\x52\x4e\x53\x00\x0a\x00\x14\x00\x1e\xc5\x36\x29\xff\x00\x00\x00"
         "\x0f\x49\x44\x41\x54\x78\x9c\x63\xe0\x12\x91\x3b\x91\x62\x04\x00\x04\x71\x01\x9b\x77\x31\x51\x82\x00\x00\x00"
         "\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
         0x001E140AU, 0xFF3264C8U},
        {"palette",
         "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x03\x00"
         "\x00\x00\xc3\xfc\x8f\xb8\x00\x00\x00\x06\x50\x4c\x54\x45\x01\x02\x03\xc8\x64\x32\x50\xb4\xae\x3f\x00\x00\x00"
         "\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\x64\x00\x00\x00\x05\x00\x02\xd1\x66\x33\x78\x00\x00\x00\x00\x49\x45\x4e"
         "\x44\xae\x42\x60\x82"sv,
         0xFF3264C8U, 0xFF030201U},
        {"grey",
         "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01\x08\x00\x00"
         "\x00\x00\xd1\x49\x20\x56\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\x60\xff\x05\x00\x01\x0b\x01\x02\xc7\x5d"
         "\xfb\x23\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv,
         0xFF070707U, 0xFFFAFAFAU},
    };
    for (const Case& one : cases) {
        const auto decoded = DecodeImage(std::as_bytes(std::span(one.bytes.data(), one.bytes.size())));
        ASSERT_TRUE(decoded) << one.kind;
        EXPECT_EQ(decoded->width, 2) << one.kind;
        EXPECT_EQ(decoded->height, 1) << one.kind;
        ASSERT_EQ(decoded->pixels.size(), 2U) << one.kind;
        // A transparent pixel's colour does not matter.
        if ((one.first >> 24U) == 0) {
            EXPECT_EQ(decoded->pixels[0] >> 24U, 0U) << one.kind;
        } else {
            EXPECT_EQ(decoded->pixels[0], one.first) << one.kind;
        }
        EXPECT_EQ(decoded->pixels[1], one.second) << one.kind;
        // Written where its holder keeps it, rows wider than the picture: the same pixels, the rest left alone.
        const auto picture = DecodePicture(std::as_bytes(std::span(one.bytes.data(), one.bytes.size())));
        ASSERT_TRUE(picture) << one.kind;
        // One row of three places for a picture two pixels wide. The width of a row is passed in
        // pixels, and the third place must keep its filler.
        std::vector<std::uint32_t> rows(3, 0x12345678U);
        picture->write(rows.data(), 3);
        // The second pixel is opaque in every case, so it can be compared whole; the first may be
        // transparent, with a colour that does not matter.
        EXPECT_EQ(rows[1], decoded->pixels[1]) << one.kind;
        EXPECT_EQ(rows[2], 0x12345678U) << one.kind;
    }
}

/// A PNG of `image`'s pixels as the packer stores a big texture: its rows unfiltered, in stored blocks of at most
/// `blockSize` bytes; RGB when `alpha` is false. `secondRowFilter` is the filter byte of its second row.
std::string StoredPng(const Image& image, bool alpha, std::size_t blockSize, char secondRowFilter = 0) {
    std::string rows;
    for (int y = 0; y < image.height; ++y) {
        // A PNG row starts with a byte that names its filter. Only that byte changes for the
        // second row, the pixel bytes stay as they are; with a filter other than 0 the file
        // therefore decodes to other pixels than `image`.
        rows += y == 1 ? secondRowFilter : '\0';
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t pixel = image.pixels[static_cast<std::size_t>(y * image.width + x)];
            // Taking the lowest byte first gives red, green, blue and then alpha, the order in
            // which PNG stores them.
            for (int channel = 0; channel < (alpha ? 4 : 3); ++channel) {
                rows += static_cast<char>((pixel >> (8U * static_cast<unsigned>(channel))) & 0xFFU);
            }
        }
    }
    // PNG stores its numbers with the highest byte first, and so does the checksum that ends the
    // zlib stream.
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24U), static_cast<char>(value >> 16U),
                           static_cast<char>(value >> 8U), static_cast<char>(value)};
    };
    // The CRC-32 that PNG uses, bit by bit. `0U - (value & 1U)` is all ones when the lowest bit is
    // set and zero otherwise, so the polynomial is applied just for set bits.
    const auto crc = [](std::string_view bytes) {
        std::uint32_t value = ~0U;
        for (const char byte : bytes) {
            value ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit) value = (value >> 1U) ^ (0xEDB88320U & (0U - (value & 1U)));
        }
        return ~value;
    };
    // The length counts the data alone, while the checksum covers the kind and the data.
    const auto chunk = [&](std::string_view kind, const std::string& data) {
        const std::string body = std::string(kind) + data;
        return bigEndian(static_cast<std::uint32_t>(data.size())) + body + bigEndian(crc(body));
    };
    // The two bytes of a zlib header, which a reader has to skip before the first block.
    std::string stream = "\x78\x01";
    // `blockSize` must be at least 1, or the loop would not advance, and at most 0xFFFF, as a
    // stored block keeps its length in 16 bits. Blocks are cut without regard to rows.
    for (std::size_t at = 0; at < rows.size(); at += blockSize) {
        const std::size_t length = std::min(blockSize, rows.size() - at);
        // The lowest bit marks the last block; the two type bits above it are 0 for a stored one.
        stream += at + length == rows.size() ? '\1' : '\0';
        // The length and its complement, lowest byte first: 1000 is 0x03E8 and gives E8 03 17 FC.
        stream += {static_cast<char>(length & 0xFFU), static_cast<char>(length >> 8U),
                   static_cast<char>(~length & 0xFFU), static_cast<char>((~length >> 8U) & 0xFFU)};
        stream += rows.substr(at, length);
    }
    // The Adler-32 checksum of the zlib stream. It runs over the rows with their filter bytes but
    // without the block headers.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : rows) {
        a = (a + static_cast<unsigned char>(byte)) % 65521;
        b = (b + a) % 65521;
    }
    stream += bigEndian((b << 16U) | a);
    // Width, height, 8 bits a channel, colour type 6 for RGBA or 2 for RGB, then zeros for
    // compression, filter method and no interlacing. The zeros are made by count, since a string
    // literal would end at the first of them.
    const std::string header = bigEndian(static_cast<std::uint32_t>(image.width)) +
                               bigEndian(static_cast<std::uint32_t>(image.height)) + '\x08' +
                               (alpha ? '\x06' : '\x02') + std::string(3, '\0');
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", stream) + chunk("IEND", "");
}

// Makes neighbouring pixels differ, so that a row or a pixel read from the wrong place shows. With
// alpha, the pixel at x 2, y 3 has red 10, green 5, blue 33 and alpha 77, which is 0x4D21050A.
Image Gradient(int width, int height, bool alpha) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alphaByte = alpha ? static_cast<std::uint32_t>((x * 37 + y) % 256) : 0xFFU;
            image.pixels.push_back((alphaByte << 24U) | (static_cast<std::uint32_t>(y * 11 % 256) << 16U) |
                                   (static_cast<std::uint32_t>((x + y) % 256) << 8U) |
                                   static_cast<std::uint32_t>(x * 5 % 256));
        }
    }
    return image;
}

// The big textures are stored, and read straight from their files, a big one in bands side by side: the pixels that
// the decoder gives, written into rows wider than the picture, the rest left alone; a row filtered after all is left
// to the decoder as it is met.
TEST_F(PackedAssetStoreTest, AStoredPngIsReadStraightFromItsFileWithTheDecodersPixels) {
    struct Case {
        const char* kind;
        int width;
        int height;
        bool alpha;
        std::size_t blockSize;
        char secondRowFilter;
    };
    // A row of the first picture takes 1 + 640 × 3 = 1921 bytes, more than a block of 1000, so
    // each row is split between blocks. The second takes 7 × 401 = 2807 bytes and fits in one. In
    // the third, filter 2 means that a row is stored as differences from the row above.
    const Case cases[] = {
        {"RGB in bands, rows across blocks", 640, 700, false, 1000, 0},
        {"RGBA, one block", 100, 7, true, 0xFFFF, 0},
        {"RGB, a row filtered", 100, 7, false, 1000, 2},
    };
    for (const Case& one : cases) {
        const Image image = Gradient(one.width, one.height, one.alpha);
        const std::string png = StoredPng(image, one.alpha, one.blockSize, one.secondRowFilter);
        Write("stored.png", png);
        const auto decoded = DecodeImage(std::as_bytes(std::span(png.data(), png.size())));
        ASSERT_TRUE(decoded) << one.kind;
        // With the filter byte set, the plain pixel bytes are taken for differences, so the
        // decoder's pixels are not those of the gradient; the later comparison uses the decoder's
        // for that reason.
        if (one.secondRowFilter == 0) {
            EXPECT_EQ(decoded->pixels, image.pixels) << one.kind;
        }
        // Must come before the checksum is spoilt below. It gives the size at once, while the
        // pixels are fetched when they are written.
        const auto stored = ReadStoredPng(folder.Path() / "stored.png");
        ASSERT_TRUE(stored) << one.kind;
        EXPECT_EQ(stored->width, one.width) << one.kind;
        EXPECT_EQ(stored->height, one.height) << one.kind;
        if (one.secondRowFilter == 0) {
            // Its pixel data's checksum spoilt, which the decoder would refuse: only a straight read gives the pixels.
            std::fstream file(folder.Path() / "stored.png", std::ios::in | std::ios::out | std::ios::binary);
            // The closing IEND chunk takes 12 bytes, so the byte before it is the last one of the
            // pixel chunk's checksum. Flipping a bit is sure to change it. The filtered picture is
            // left whole, because the decoder has to read it. The stream closes at the end of this
            // block, which puts the change on disk before the pixels are read.
            file.seekp(static_cast<std::streamoff>(png.size() - 12 - 1));
            file.put(static_cast<char>(png[png.size() - 12 - 1] ^ 1));
        }
        const test::LogCapture log;
        // Three places more than the picture is wide, so that a writer that takes rows to be
        // packed would misplace each row after the first.
        const auto pitch = static_cast<std::size_t>(one.width) + 3;
        std::vector<std::uint32_t> rows(pitch * static_cast<std::size_t>(one.height), 0x12345678U);
        stored->write(rows.data(), pitch);
        for (int y = 0; y < one.height; ++y) {
            for (int x = 0; x < static_cast<int>(pitch); ++x) {
                const std::uint32_t expected =
                    x < one.width ? decoded->pixels[static_cast<std::size_t>(y * one.width + x)] : 0x12345678U;
                ASSERT_EQ(rows[static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x)], expected)
                    << one.kind << " at " << x << "," << y;
            }
        }
        // Falling back to the decoder for a filtered row is not an error either.
        EXPECT_TRUE(log.Errors().empty()) << one.kind;
    }
}

TEST_F(PackedAssetStoreTest, APngNotStoredAsThePackerStoresItIsLeftToTheDecoder) {
    const Image image = Gradient(40, 3, false);
    WriteImage("compressed.png", 4, 4);
    // A compressed PNG is turned down here, but the general reader still gives its picture.
    EXPECT_FALSE(ReadStoredPng(folder.Path() / "compressed.png"));
    EXPECT_TRUE(ReadPictureFile(folder.Path() / "compressed.png"));

    // A block whose length and its complement disagree.
    std::string damaged = StoredPng(image, false, 100);
    // The offset passes the signature (8), the whole IHDR chunk (25), the length and kind of IDAT
    // (8), the zlib header (2) and the first block's flag byte (1). It lands on the low byte of
    // the length, where 100 becomes 101 and no longer fits its complement.
    damaged[8 + 25 + 8 + 2 + 1] ^= 1;
    Write("damaged.png", damaged);
    EXPECT_FALSE(ReadStoredPng(folder.Path() / "damaged.png"));

    // Cut short in place after it was looked at: nothing half written, and a clear error. (A file replaced whole, as
    // downloads replace them, is still read as it was.)
    const std::string whole = StoredPng(image, false, 100);
    Write("cut.png", whole);
    const auto stored = ReadStoredPng(folder.Path() / "cut.png");
    ASSERT_TRUE(stored);
    // The file is cut after it was accepted, so the fault can show only when the pixels are
    // fetched.
    fs::resize_file(folder.Path() / "cut.png", whole.size() / 2);
    const test::LogCapture log;
    std::vector<std::uint32_t> rows(40 * 3, 0x12345678U);
    stored->write(rows.data(), 40);
    // The filler must be gone too: a failed read leaves the whole picture zero and not a mixture
    // of rows.
    EXPECT_THAT(rows, ::testing::Each(0U));
    EXPECT_THAT(log.Errors(), ::testing::Contains(HasSubstr("changed as it was read")));
}

TEST_F(PackedAssetStoreTest, APngIsMeasuredFromItsHeaderAndDecodedOnlyForEachUpload) {
    WriteImage("textures/Wide.png", 5, 3);
    // A PNG cut off before its header's sizes.
    Write("textures/Cut.png", std::string_view("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0", 18));
    const PackedAssetStore store(folder.Path());
    // The size is given as width and height, and the path ignores letter case as it does for other
    // assets.
    EXPECT_EQ(store.ImageSize("TEXTURES/wide"), (std::pair{5, 3}));
    // The 18 bytes are the signature (8), the chunk's length and kind (8) and two bytes of the
    // width, so no size can be read.
    EXPECT_EQ(store.ImageSize("textures/cut"), std::nullopt);
    EXPECT_EQ(store.ImageSize("textures/missing"), std::nullopt);
    {
        // What cannot be measured is decoded at once, and is missing when that fails.
        const test::LogCapture log;
        EXPECT_EQ(Texture::FromAsset(store, "textures/cut"), nullptr);
        EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Cut.png")));
    }

    const auto texture = Texture::FromAsset(store, "textures/wide");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), 5);
    EXPECT_EQ(texture->Height(), 3);
    // A second upload, after the renderer's copy was freed, finds the pixels again.
    for (int upload = 0; upload < 2; ++upload) {
        // Each call hands over a full set of pixels, 5 × 3 = 15 of them, so the texture need not
        // keep them between uploads.
        const auto pixels = texture->TakePixels();
        ASSERT_TRUE(pixels);
        EXPECT_EQ(pixels->pixels, std::vector<std::uint32_t>(15, 0xFF0000FFU));
    }
    // A picture changed since it was measured is not stretched over the size that its sprites were cut for.
    WriteImage("textures/Wide.png", 2, 2);
    const test::LogCapture log;
    // The file is now 2 × 2 while the texture was measured as 5 × 3. No pixels are given, and the
    // error names the asset's path.
    EXPECT_EQ(texture->TakePixels(), std::nullopt);
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("textures/wide")));
}

TEST_F(PackedAssetStoreTest, ThePictureOfAPathIsSharedWhileAnybodyHoldsIt) {
    WriteImage("atlas/Icons.png", 4, 4);
    WriteImage("textures/Scene.png", 2, 2);
    WriteImage("textures/Passing.png", 1, 1);
    const PackedAssetStore store(folder.Path());
    // The cache is given a pointer to the store, so the store is declared first and outlives it.
    TextureCache cache(&store);

    // Code that shares a picture which templates keep gets the kept one, in either order.
    const auto kept = cache.Load("atlas/icons");
    // The comparison is of pointers: another spelling of the path must give the very same texture,
    // not an equal one.
    EXPECT_EQ(cache.Share("ATLAS/Icons"), kept);
    const auto shared = cache.Share("textures/scene");
    ASSERT_TRUE(shared);
    EXPECT_EQ(cache.Share("textures/scene"), shared);
    EXPECT_EQ(cache.Load("textures/scene"), shared);

    // The cache keeps no shared picture of its own: once nobody holds one, the next request makes it anew.
    const std::weak_ptr<Texture> passing = cache.Share("textures/passing");
    EXPECT_TRUE(passing.expired());
    EXPECT_TRUE(cache.Share("textures/passing"));
    EXPECT_EQ(cache.Share("atlas/missing"), nullptr);
}

TEST(BuiltInContentTest, IsFoundFromAnyWorkingDirectory) {
    // The working directory belongs to the whole process, so it is put back right after the store
    // is made, before an assertion could leave the test.
    const fs::path formerDirectory = fs::current_path();
    fs::current_path("/");
    const PackedAssetStore store = PackedAssetStore::BuiltIn();
    fs::current_path(formerDirectory);

    const auto kit = store.Atlas("atlas/UIKit");
    ASSERT_TRUE(kit) << "looked in " << store.Folder();
    const auto picture = store.LoadImage("atlas/UIKit");
    ASSERT_TRUE(picture);
    // A sprite that reaches past the right or lower edge of the picture would be cut from pixels
    // that do not exist.
    for (const SpriteInfo& sprite : *kit) {
        EXPECT_LE(sprite.area.x + sprite.area.width, picture->width) << sprite.name;
        EXPECT_LE(sprite.area.y + sprite.area.height, picture->height) << sprite.name;
    }
    const auto dialog = std::ranges::find(*kit, "dialog", &SpriteInfo::name);
    ASSERT_NE(dialog, kit->end());
    // The left border of the dialog frame must be set.
    EXPECT_GT(dialog->border[0], 0);
    EXPECT_TRUE(store.LoadImage("textures/UI/Backdrop"));
    EXPECT_TRUE(store.SoundFile("audio/ui/ui_button"));
    EXPECT_TRUE(store.SoundFile("audio/back_game"));
}

// The three manifests are read as text assets and must start with the same two lines. The
// assertions in the loop also guard the two lookups after it, which are used without a check.
TEST(BuiltInContentTest, ManifestsDescribeThePublishedFiles) {
    const PackedAssetStore store = PackedAssetStore::BuiltIn();
    for (const char* path : {"Dict/md5", "textures/md5", "atlas/md5"}) {
        const auto text = store.Text(path);
        ASSERT_TRUE(text) << path;
        EXPECT_TRUE(text->starts_with("1\n14\n")) << path;
    }
    // The newline before and the tab after make the whole name match, not a part of a longer one.
    // Names are relative to the manifest's folder and end in .txt, although the assets are
    // pictures.
    EXPECT_THAT(*store.Text("atlas/md5"), HasSubstr("\nUIKit.txt\t"));
    EXPECT_THAT(*store.Text("textures/md5"), HasSubstr("\nUI/Backdrop.txt\t"));
}

}  // namespace
}  // namespace engine
