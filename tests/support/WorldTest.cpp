/*
 * Sets up the temporary data folder, the log sink and the random seed that the tests share, and
 * steps the world in fixed sixtieths. The destructor undoes this and then judges the exceptions
 * left unclaimed.
 */
#include "support/WorldTest.h"

#include <cstdlib>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"

WorldTest::WorldTest() {
    std::string pattern = std::filesystem::temp_directory_path() / "tessarine-test-XXXXXX";
    dataFolder = mkdtemp(pattern.data());
    Files::SetDataFolder(dataFolder);
    Random::Seed(1);
    Log::SetSink([this](Log::Level level, std::string_view message) {
        logLines.emplace_back(message);
        if (level == Log::Level::Exception) exceptions.emplace_back(message);
    });
}

WorldTest::~WorldTest() {
    // The world goes while the sink is still attached, so an exception logged during its teardown
    // also fails the test.
    World::Reset();
    Log::SetSink({});
    EXPECT_THAT(exceptions, testing::IsEmpty());
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) World::Step(1.0 / 60);
}

void WorldTest::RunSeconds(double seconds) { RunFrames(RoundToInt(seconds * 60)); }

Template WorldTest::Define(const std::string& yaml) {
    static int count = 0;
    const std::string path = "Test" + std::to_string(++count);
    Resources::Define("Templates", path, yaml);
    return Template(path);
}
