// The real window, on a private X server, clicked from outside.
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "app/GameHost.h"
#include "engine/Engine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/core/Screen.h"
#include "engine/data/Resources.h"
#include "support/WorldTest.h"

namespace {

// A shell command that runs beside the test and ends with it.
class ChildProcess {
public:
    // Both processes return from fork here. The parent keeps the child's id and goes on, while the
    // child either becomes the shell or exits, and so never runs any of the test.
    explicit ChildProcess(const std::string& command) : id(fork()) {
        if (id != 0) return;
        // The kernel then ends the child even if the test crashes before the destructor can run;
        // the setting survives execl.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
        // Reached only if execl fails. Unlike exit, it does not flush stdio buffers or run exit
        // handlers copied from the parent.
        _exit(127);
    }
    ~ChildProcess() {
        // A failed fork leaves -1, and kill(-1) would signal every process it may reach.
        if (id <= 0) return;
        kill(id, SIGTERM);
        // Collects the ended child, which would otherwise remain as a zombie.
        waitpid(id, nullptr, 0);
    }

private:
    pid_t id;
};

class WindowTest : public WorldTest {
protected:
    void SetUp() override {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        // The server picks a free display and writes its number into the pipe. The "exec" replaces
        // the shell, so the destructor's signal reaches the server itself.
        server.emplace(fmt::format("exec Xvfb -displayfd {} -screen 0 1280x1024x24 -nolisten tcp -noreset", ends[1]));
        // With this copy of the writing end open, fgets would wait forever for a server that died
        // without a word.
        close(ends[1]);
        const std::unique_ptr<FILE, int (*)(FILE*)> announcement(fdopen(ends[0], "r"), fclose);
        char display[16] = "";
        ASSERT_TRUE(std::fgets(display, sizeof display, announcement.get())) << "Xvfb did not start";
        setenv("DISPLAY", fmt::format(":{}", std::atoi(display)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // Filled in SetUp, since the command needs the pipe's number. As a fixture member it outlives
    // the GameHost local to each test.
    std::optional<ChildProcess> server;
};

TEST_F(WindowTest, AResizedWindowTakesAClickAndASignalQuits) {
    Resources::Define("Scenes", "Test", R"(
children:
  Canvas:
    extends: Kit/Canvas
    children:
      Button: {extends: Kit/Button, rect: {position: [-270, 480], size: [200, 100]}}
)");
    GameHost game({.windowed = true, .dataFolder = dataFolder, .scene = "Test"});
    EXPECT_EQ(Screen::Size(), Vec2(540, 960));

    bool clicked = false;
    Button& button = *World::Find<Button>();
    button.clicked.Add({&button, [&] {
                            clicked = true;
                            raise(SIGTERM);
                        }});
    // A way out if no click arrives. It leaves WantsToQuit set, which tells it apart from the
    // signal below.
    button.CallAfter(30, {&button, [] { Engine::RequestQuit(); }});
    // The game keeps its shape: 270 x 480 in the middle of the wider window.
    const ChildProcess hand(
        "exec xdotool search --sync --name Tessarine windowsize --sync %1 670 480 sleep 1 "
        "mousemove --window %1 267 120 click --repeat 20 --delay 1000 1");
    // The bars are (670 - 270) / 2 = 200 wide, so the click at 267, 120 lands 67 pixels into the
    // game, a quarter of its width and height.
    game.Play();

    EXPECT_TRUE(clicked);
    EXPECT_FALSE(Engine::WantsToQuit()) << "the signal did not end the loop";
    EXPECT_EQ(Screen::Size(), Vec2(270, 480));
}

// As at the start, rather than leave the player with a game that has lost a part of itself.
TEST_F(WindowTest, AnExceptionInPlayEndsTheGameWithItsMessage) {
    Resources::Define("Scenes", "Test",
                      "children: {Canvas: {extends: Kit/Canvas, children: {Button: {extends: Kit/Button}}}}");
    GameHost game({.windowed = true, .dataFolder = dataFolder, .scene = "Test"});
    Button& button = *World::Find<Button>();
    button.CallAfter(0.5f, {&button, [] { throw std::runtime_error("a mistake met in play"); }});
    // Ends the loop if the exception is swallowed, so that the test fails and does not hang.
    button.CallAfter(10, {&button, [] { Engine::RequestQuit(); }});
    // EXPECT_THROW looks only at the type, so the inner catch compares the message and throws the
    // exception on.
    EXPECT_THROW(
        try { game.Play(); } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "a mistake met in play");
            throw;
        },
        std::runtime_error);
}

}  // namespace
