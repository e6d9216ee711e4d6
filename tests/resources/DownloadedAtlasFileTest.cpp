/*
 * Checks how downloaded atlas and texture files are read and written: a sixteen-byte header, the
 * image bytes and, for an atlas, a text table with one sprite a line. Reading rules and refusals
 * are tried on bytes assembled by hand with Header, while the round trip feeds the output of Write
 * back to Read. A refused file gives nullopt, and for an atlas exactly one logged error.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "resources/atlas/DownloadedAtlasFile.h"
#include "tests/support/LogCapture.h"

namespace PELQ {
namespace {

// Writes four 32-bit integers, lowest byte first, the last being 0. In an atlas the third is the
// image length: 64 becomes 40 00 00 00 in hex, and -5 becomes FB FF FF FF.
std::string Header(int width, int height, int third) {
    std::string out;
    for (const int value : {width, height, third, 0}) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return out;
}

TEST(DownloadedAtlasFile, TheTableIsReadInOrderAndEmptyColumnsAreDropped) {
    // Dropping the empty third column of the "a" row is what makes its name the fifth field, as in
    // the other rows. The table also mixes line endings, has a blank line, a surplus field and no
    // final newline.
    const std::string table =
        "0\t0\t0\t0\tb\t1\t2\t3\t4\t0.5\t0.5\t0\t1\t2\t3\t4\r\n"
        "\n"
        "0\t0\t\t0\t0\ta\t5\t6\t7\t8\t0\t1\t9\t0\t0\t0\t0\textra\n"
        "0\t0\t0\t0\tb\t9\t9\t9\t9\t0\t0\t0\t0\t0\t0\t0";
    const auto file = DownloadedAtlasFile::Read(Header(64, 32, 3) + "PNG" + table, "atlas");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->width, 64);
    EXPECT_EQ(file->image, "PNG");
    ASSERT_EQ(file->sprites.size(), 2U);
    EXPECT_EQ(file->sprites.begin()->first, "b") << "a later line replaces the earlier in its place";
    EXPECT_EQ(file->sprites.At("b").x, 9);
    EXPECT_EQ(file->sprites.At("a").pivotY, 1);
    EXPECT_EQ(file->sprites.At("a").alignment, 9);
}

TEST(DownloadedAtlasFile, WhatTheWriterMakesTheReaderGivesBack) {
    // The explicit length of 9 keeps the zero byte inside the image, which shows that the image is
    // not cut at a terminator.
    DownloadedAtlasFile atlas{128, 64, std::string("\x89PNG\0data", 9), {}};
    SpriteData sprite{"HeroIcon_1", 1, 2, 30.5F, 40, 3, 0.5F, 0.25F, {1, 2, 3, 4}};
    atlas.sprites.Set(sprite.name, sprite);
    sprite.name = "云";
    // The second sprite differs from the first in its name and in these trim values, so both the
    // plain and the trimmed row are written.
    std::copy_n(std::begin({6, 0, 24, 8}), 4, sprite.trim);
    atlas.sprites.Set(sprite.name, sprite);
    const auto back = DownloadedAtlasFile::Read(atlas.Write(), "atlas");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->image, atlas.image);
    EXPECT_EQ(back->sprites.At("HeroIcon_1"), atlas.sprites.At("HeroIcon_1"));
    EXPECT_EQ(back->sprites.At("云"), atlas.sprites.At("云")) << "a trimmed frame keeps what was cut";
    EXPECT_EQ(back->sprites.size(), 2U);

    const DownloadedTextureFile texture{720, 1280, "JPEG bytes"};
    const auto image = DownloadedTextureFile::Read(texture.Write(), "tex");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->height, 1280);
    EXPECT_EQ(image->image, "JPEG bytes");
}

TEST(DownloadedAtlasFile, ShortOrMalformedFilesAreRefusedWithAnError) {
    test::LogCapture log;
    // A valid row placed before a bad one shows that the whole file is refused, not just the
    // faulty line.
    const std::string good = "0\t0\t0\t0\tb\t1\t2\t3\t4\t0.5\t0.5\t0\t1\t2\t3\t4\n";
    const struct {
        const char* why;
        std::string bytes;
    } cases[] = {
        {"shorter than the header", Header(1, 1, 0).substr(0, 10)},
        {"image runs past the end", Header(4, 4, 100) + "abc"},
        {"negative image length", Header(4, 4, -5) + "abc"},
        {"zero size", Header(0, 4, 3) + "abc"},
        {"fifteen fields", Header(4, 4, 3) + "abc" + "0\t0\t0\t0\tb\t1\t2\t3\t4\t0.5\t0.5\t0\t1\t2\t3\n"},
        {"a trimmed side that is negative",
         Header(4, 4, 3) + "abc" + "0\t0\t0\t0\tb\t1\t2\t3\t4\t0.5\t0.5\t0\t1\t2\t3\t4\t1\t-2\t0\t0\n"},
        {"a field that is not a number",
         Header(4, 4, 3) + "abc" + good + "0\t0\t0\t0\tb\tx\t2\t3\t4\t0\t0\t0\t1\t2\t3\t4"},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so the count of one belongs to that file alone.
        log.Clear();
        EXPECT_EQ(DownloadedAtlasFile::Read(c.bytes, "broken"), std::nullopt) << c.why;
        EXPECT_EQ(log.Errors().size(), 1U) << c.why;
    }
    EXPECT_EQ(DownloadedTextureFile::Read(Header(4, 4, 0), "tex"), std::nullopt);
    EXPECT_EQ(DownloadedTextureFile::Read("abc", "tex"), std::nullopt);
}

}  // namespace
}  // namespace PELQ
