/*
 * Checks playing, pausing and stopping of music and effects, with sound files found through the
 * built-in asset store. Effects give a handle by which a single one is asked after or stopped,
 * while music is addressed as a whole. Missing files and a missing device must give empty results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/PackedAssetStore.h"
#include "engine/audio/Audio.h"
#include "tests/support/LogCapture.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
protected:
    PackedAssetStore store = PackedAssetStore::BuiltIn();
    Audio audio{"dummy"};
};

TEST_F(AudioTest, MusicPausesAndResumes) {
    ASSERT_TRUE(audio.HasDevice());
    const auto music = store.SoundFile("audio/back_login");
    ASSERT_TRUE(music);
    ASSERT_TRUE(audio.PlayMusic(*music));
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.PauseMusic();
    // Paused music counts as not playing, though it can still be resumed.
    EXPECT_FALSE(audio.IsMusicPlaying());
    audio.ResumeMusic();
    EXPECT_TRUE(audio.IsMusicPlaying());
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioTest, EffectsOverlapAndKnowTheirLength) {
    const auto click = store.SoundFile("audio/ui/ui_button");
    const auto reward = store.SoundFile("audio/ui/Get_reward");
    ASSERT_TRUE(click && reward);
    const auto first = audio.PlayEffect(*reward, 0.3F);
    // The same file is started twice, so the handles must tell the two apart by channel.
    const auto second = audio.PlayEffect(*reward, 1.0F);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->channel, second->channel);
    EXPECT_TRUE(audio.IsPlaying(*first));
    audio.StopEffect(*first);
    EXPECT_FALSE(audio.IsPlaying(*first));
    // Stopping one leaves the other running.
    EXPECT_TRUE(audio.IsPlaying(*second));
    EXPECT_NEAR(audio.Length(*click), 0.12, 0.02);
}

TEST_F(AudioTest, WhatCannotBePlayedPlaysNothing) {
    const test::LogCapture log;
    EXPECT_FALSE(audio.PlayEffect("/no/such/sound.wav", 1));
    EXPECT_FALSE(audio.PlayMusic("/no/such/music.wav"));
    // A length of 0 stands for a file that cannot be read.
    EXPECT_EQ(audio.Length("/no/such/sound.wav"), 0);
}

TEST(AudioWithoutDevice, SaysSoAndStaysSilent) {
    const test::LogCapture log;
    Audio audio("no-such-driver");
    EXPECT_FALSE(audio.HasDevice());
    EXPECT_THAT(log.Messages(base::LogKind::Warning), ::testing::ElementsAre(::testing::HasSubstr("silence")));
    // This sound exists, so its refusal is due to the device alone.
    const auto click = PackedAssetStore::BuiltIn().SoundFile("audio/ui/ui_button");
    EXPECT_FALSE(audio.PlayEffect(*click, 1));
    EXPECT_FALSE(audio.PlayMusic(*click));
    // Pausing and resuming must be harmless without a device.
    audio.PauseMusic();
    audio.ResumeMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
}

}  // namespace
}  // namespace engine
