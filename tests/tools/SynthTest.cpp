/*
 * Runs the built synthesiser as a separate program on small recipes and checks what it writes:
 * error text for mistakes, samples for pitch and loop length. Recipe, sound and error text pass
 * through the test's own data folder. The last test renders nothing and measures the music that
 * already lies in the build folder.
 */
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/data/Resources.h"
#include "support/WorldTest.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr size_t kHeaderSize = 44;

std::filesystem::path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::string ReadWhole(const std::filesystem::path& file) {
    std::ostringstream bytes;  // Not through Files: a piece of music is larger than any file the game reads.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

// The first channel.
std::vector<int> ReadSamples(const std::filesystem::path& file, size_t channels) {
    const std::string bytes = ReadWhole(file);
    std::vector<int> samples;
    // Skips the 44 bytes of header, then moves on by one whole frame, which is 4 bytes in stereo.
    for (size_t at = kHeaderSize; at < bytes.size(); at += channels * sizeof(int16_t)) {
        int16_t sample = 0;
        std::memcpy(&sample, bytes.data() + at, sizeof sample);
        samples.push_back(sample);
    }
    return samples;
}

class SynthTest : public WorldTest {
protected:
    // Gives what the synthesiser complained of.
    std::string Synthesise(const std::string& recipe) {
        Files::WriteAtomically(dataFolder / "recipe.yaml", recipe);
        // The path of the instruments is relative, so the tests must run from the folder that
        // holds Resources.
        const int status = std::system(
            fmt::format("'{0}/tessarine-synth' Resources/Audio/Instruments.yaml '{1}/recipe.yaml' '{1}/out.wav' "
                        "2>'{1}/errors'",
                        BuildFolder().string(), dataFolder.string())
                .c_str());
        const std::string errors = Files::Read(dataFolder / "errors").value();
        // The program must exit with zero exactly when it has written nothing to its error stream.
        EXPECT_EQ(status == 0, errors.empty());
        return errors;
    }
};

std::string SongWith(const std::string& line) {
    return "tempo: 120\nlevel: -20\norder: [a]\nparts: {lead: {play: sawLead, reverb: 1}}\npatterns:\n  a:\n"
           "    chords: C | G\n    " +
           line + "\n";
}

}  // namespace

TEST_F(SynthTest, MistakesAreReportedWithFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"level: -20\nlayers:\n  - {wave: sine, decy: 1}", "recipe.yaml:3: unknown field 'decy'"},
        {"level: -20\nlayers:\n  - {wave: sine, decay: -1}", "recipe.yaml:3: -1 is not between"},
        {"level: -20\nlayers: {play: kazoo}", "recipe.yaml:2: unknown instrument 'kazoo'"},
        {"level: -20\nlayers: }", "recipe.yaml:2:"},
        {SongWith("lead: C4:8 D4:4 | E4:16"), "recipe.yaml:8: bar 1 has 12 steps"},
        {SongWith("lead: C4:5"), "recipe.yaml:8: a line of 5 steps"},
        {SongWith("lead: H4"), "recipe.yaml:8: cannot play 'H4'"},
        {SongWith("bass: C4"), "recipe.yaml:8: unknown part 'bass'"},
        {SongWith("like: a"), "recipe.yaml:8: the pattern is like itself"},
    };
    for (const auto& [recipe, error] : cases) EXPECT_THAT(Synthesise(recipe), testing::HasSubstr(error));
}

TEST_F(SynthTest, ANoteHasItsPitch) {
    ASSERT_EQ(Synthesise("level: -10\nlayers: {wave: sine, pitch: Bb3, length: 2}"), "");
    const std::vector<int> samples = ReadSamples(dataFolder / "out.wav", 1);
    int cycles = 0;
    // Counts the upward crossings of zero in one second, which is the frequency: Bb3 lies at about
    // 233 Hz.
    for (int i = 1; i <= kSampleRate; ++i) cycles += samples.at(i - 1) < 0 && samples.at(i) >= 0;
    EXPECT_NEAR(cycles, 233, 1);
}

TEST_F(SynthTest, ALoopIsExactlyItsBarsAndCarriesItsTailOver) {
    ASSERT_EQ(Synthesise(SongWith("lead: r:28 C4:4")), "");
    const std::vector<int> samples = ReadSamples(dataFolder / "out.wav", 2);
    // Two bars of four beats at 120 beats a minute last 8 * 0.5 = 4 seconds.
    ASSERT_EQ(samples.size(), 4u * kSampleRate);
    // The note fills just the last 4 of 32 steps, so sound in the first tenth of a second can only
    // be its reverb, wrapped round to the start.
    EXPECT_GT(*std::max_element(samples.begin(), samples.begin() + kSampleRate / 10), 1000);
}

TEST(BuiltMusicTest, EveryPieceIsLongEnoughAndLeavesHeadroom) {
    for (const std::string& name : Resources::List("Audio/Musics")) {
        const std::vector<int> samples = ReadSamples(BuildFolder() / "Audio/Musics" / (name + ".wav"), 2);
        EXPECT_GE(samples.size(), 30u * kSampleRate) << name;
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(5000), testing::Lt(24000))) << name;
    }
}
