/*
 * Checks sound from the lookup of clips in data to the samples that reach the device. PeakOf has
 * SDL write its output to a file and measures the loudest sample, so volumes and the limiter are
 * judged by what would be heard. Audio is global and keeps its volumes and music clip while no
 * device is open, which lets a test change them between two measurements. VoicePool is tested
 * alone, with times passed in by hand.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <cstring>
#include <thread>

#include "app/Folders.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/VoicePool.h"
#include "engine/core/Files.h"
#include "engine/data/Reader.h"
#include "support/WorldTest.h"

using testing::Contains;
using testing::HasSubstr;

namespace {

class AudioTest : public WorldTest {
protected:
    // Closes the device also when a test ends early, since Audio outlives the fixture.
    ~AudioTest() override { Audio::Close(); }

    // Opens a device that writes its output to a file, and gives the loudest sample mixed after `play`.
    float PeakOf(const std::function<void()>& play) {
        constexpr size_t kBytesToHear = 100'000;
        const std::filesystem::path file = dataFolder / "output.raw";
        // Both variables must be set before Audio::Open, because SDL reads them when it opens the
        // device.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        if (!Audio::Open(FindAudioFolder())) throw std::runtime_error("no device");
        play();
        // Measured after `play`, so that 100,000 more bytes, or 25,000 float samples, are written
        // once the sound has been asked for.
        const size_t end = std::filesystem::file_size(file) + kBytesToHear;
        while (std::filesystem::file_size(file) < end) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Audio::Music().Stop();
        Audio::Close();

        const std::string bytes = Files::Read(file).value();
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        // The wave swings both ways, so the peak is the larger of the highest sample and the
        // negated lowest.
        return std::max(std::ranges::max(samples), -std::ranges::min(samples));
    }
};

}  // namespace

TEST_F(AudioTest, AClipInDataMustHaveARecipe) {
    const DataNode data = DataNode::Parse("shot: hit\nmusic: Home\nnone: ~\ntypo: hitt\n", "Gun.yaml");
    EXPECT_EQ(data.Get<AudioClip>("shot"), AudioClip::FindSound("hit"));
    EXPECT_EQ(data.Get<AudioClip>("music").Path(), "Musics/Home");
    EXPECT_FALSE(data.Get<AudioClip>("none"));
    // The unknown name is on the fourth line of the data, and the error points there. An explicit
    // null, as above, is allowed and gives an empty clip.
    EXPECT_THAT(DataErrorOf([&] { data.Get<AudioClip>("typo"); }), HasSubstr("Gun.yaml:4"));
}

TEST_F(AudioTest, WithoutADeviceTheStateIsStillKept) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_FALSE(Audio::Open(FindAudioFolder()));

    MusicSource& music = Audio::Music();
    music.Resume();
    EXPECT_FALSE(music.IsPlaying()) << "there is no clip yet";
    music.SetClip(AudioClip::FindMusic("Home"));
    music.Resume();
    // Setting the clip that is already playing must not interrupt it; a different clip, further
    // down, stops the music.
    music.SetClip(AudioClip::FindMusic("Home"));
    EXPECT_TRUE(music.IsPlaying());
    music.Pause();
    EXPECT_FALSE(music.IsPlaying());
    music.Resume();
    EXPECT_TRUE(music.IsPlaying());
    music.SetClip(AudioClip::FindMusic("Title"));
    EXPECT_FALSE(music.IsPlaying());

    Audio::Play("hit");
    Audio::Play("hitt");
    // The play is counted although no device is open, and the unknown "hitt" is logged instead of
    // throwing.
    EXPECT_EQ(Audio::PlayCount("hit"), 1);
    EXPECT_THAT(logLines, Contains(HasSubstr("hitt")));
}

TEST_F(AudioTest, TheDeviceFollowsTheVolumes) {
    const auto playEffect = [] { Audio::Play("explosion"); };
    const float full = PeakOf(playEffect);
    EXPECT_GT(full, 0.1f);
    Audio::SetCategoryVolume("SFX", 0.5f);
    EXPECT_NEAR(PeakOf(playEffect), full / 2, 0.01f);

    Audio::Music().SetClip(AudioClip::FindMusic("Home"));
    const auto playMusic = [] { Audio::Music().Play(); };
    EXPECT_GT(PeakOf(playMusic), 0.05f);
    Audio::Music().SetVolume(0);
    EXPECT_EQ(PeakOf(playMusic), 0);
}

TEST_F(AudioTest, EveryEffectAtOnceDoesNotClip) {
    const float peak = PeakOf([] {
        for (const std::string& name : Resources::List("Audio/Sounds")) Audio::Play(name);
    });
    // Together the effects are loud enough to reach the ceiling, and the limiter holds the peak
    // there.
    EXPECT_NEAR(peak, Limiter::kCeiling, 0.001f);
    // An unknown effect would leave a log line, so an empty log shows that the listed names were
    // found.
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST(VoicePoolTest, AnEffectKeepsToItsIntervalAndItsVoices) {
    const AudioClip shot = AudioClip::FindSound("playerAttack");
    const VoiceLimits limits{.voices = 2, .interval = 0.1f};
    VoicePool pool;
    const auto first = pool.Claim(shot, limits, 0, 1);
    // Only 0.05 s after the first shot, within the interval of 0.1 s. The claim for "hit" at the
    // same moment succeeds because the interval is kept per effect.
    EXPECT_FALSE(pool.Claim(shot, limits, 0.05, 1));
    const auto other = pool.Claim(AudioClip::FindSound("hit"), limits, 0.05, 1);
    const auto second = pool.Claim(shot, limits, 0.2, 1);
    EXPECT_EQ((std::set{first.value(), other.value(), second.value()}).size(), 3u);
    // Both voices of the shot are still sounding at 0.4 s, so the one that started first is taken
    // over. At 0.6 s the other has become the older one.
    EXPECT_EQ(pool.Claim(shot, limits, 0.4, 1), first);
    EXPECT_EQ(pool.Claim(shot, limits, 0.6, 1), second);

    EXPECT_TRUE(pool.Claim(shot, limits, 5, 0.01));
    EXPECT_FALSE(pool.Claim(shot, limits, 5.05, 0.01)) << "the interval outlasts a short effect";
}
