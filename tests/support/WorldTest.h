// Fixture for tests that run frames. It gives each test an empty world and a data folder of its own, collects the log,
// and fails the test if an exception was logged that the test did not claim.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

class WorldTest : public ::testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    // Frames are a sixtieth of a second long.
    static void RunFrames(int count = 1);
    static void RunSeconds(double seconds);

    // A template, or an object made from one, written in the test.
    static Template Define(const std::string& yaml);
    static SceneObject& Make(const std::string& yaml) { return Define(yaml).Make(); }

    // The exceptions logged so far, which then no longer fail the test.
    std::vector<std::string> ClaimExceptions() { return std::exchange(exceptions, {}); }

    std::filesystem::path dataFolder;
    std::vector<std::string> logLines;

private:
    std::vector<std::string> exceptions;
};

// The message of the DataError that `work` throws, or an empty text.
template <class Work>
std::string DataErrorOf(Work work) {
    try {
        work();
    } catch (const DataError& error) {
        return error.what();
    }
    return "";
}
