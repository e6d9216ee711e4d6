/*
 * Checks that the sound manager starts, stops and replaces music and plays effects at the stored
 * volumes, by asking the audio object what is playing after each call. Effects end as the scene is
 * stepped, so their tests advance frames before looking again.
 */
#include <gmock/gmock.h>

#include "base/TemporaryFolder.h"
#include "engine/assets/PackedAssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/store/Preferences.h"
#include "resources/sound/SoundManager.h"
#include "tests/engine/support/EngineFixture.h"

namespace PELQ {
namespace {

class SoundManagerTest : public test::EngineFixture {
protected:
    // Stored volumes have to be written to the preferences before this is called, as the effects
    // test does.
    SoundManager& Manager() {
        SoundManager& sound = Scene().Create("Sound").Add<SoundManager>();
        sound.Init(audio, store, preferences);
        return sound;
    }

    engine::PackedAssetStore store = engine::PackedAssetStore::BuiltIn();
    engine::Audio audio{"dummy"};
    base::TemporaryFolder folder;
    engine::Preferences preferences{folder.Path()};
};

TEST_F(SoundManagerTest, MusicIsNotRestartedAndResumesAfterAStop) {
    SoundManager& sound = Manager();
    EXPECT_EQ(SoundManager::Instance(), &sound);
    sound.PlayBack("audio/back_login");
    EXPECT_TRUE(audio.IsMusicPlaying());
    sound.StopBack();
    EXPECT_FALSE(audio.IsMusicPlaying());
    sound.PlayBack("audio/back_login");
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Music that cannot be found leaves silence; the track that was playing does not go on.
    sound.PlayBack("audio/no_such_music");
    EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(SoundManagerTest, EffectsPlayAtTheStoredVolumeAndEndWithTheirClip) {
    preferences.SetFloat("music", 0.4F);
    preferences.SetFloat("clip", 0.3F);
    SoundManager& sound = Manager();
    EXPECT_FLOAT_EQ(sound.musicVolume(), 0.4F);
    EXPECT_FLOAT_EQ(sound.clipVolume(), 0.3F);
    const auto effect = sound.PlaySourceClip("audio/ui/ui_button");
    ASSERT_TRUE(effect);
    EXPECT_TRUE(audio.IsPlaying(*effect));
    // Ten steps are enough to outlast this short clip.
    Step(10);
    EXPECT_FALSE(audio.IsPlaying(*effect));
    // An unknown clip gives an empty result instead of a handle.
    EXPECT_FALSE(sound.PlaySourceClip("audio/ui/none"));
}

TEST_F(SoundManagerTest, AtTimeScaleZeroASourceEndsAtOnce) {
    SoundManager& sound = Manager();
    // Set before the clip starts, so no scaled time passes for it, yet a single step has to end
    // it.
    App().GetTime().SetScale(0);
    const auto effect = sound.PlaySourceClip("audio/ui/Get_reward");
    ASSERT_TRUE(effect);
    Step(1);
    EXPECT_FALSE(audio.IsPlaying(*effect));
}

}  // namespace
}  // namespace PELQ
