/*
 * Plays through the developer scenes as a user would, from the menu that opens them to the tools
 * inside. Start loads a scene, Play runs driver steps in it, and World::Find fetches the component
 * whose fields and texts are then set or compared. The two network tools talk to a LoopbackServer
 * in the same process, which supplies the reply and records the requests. The two arranging
 * components need no scene and are built directly from YAML.
 */
#include "devtools/menu/DevMenu.h"
#include "devtools/network/GoogleSheetToObjectMapper.h"
#include "devtools/network/TestPerformanceSceneController.h"
#include "devtools/tools/LayoutTools.h"
#include "devtools/tools/ScreenshotRuntime.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/core/Files.h"
#include "engine/render/art/Bitmap.h"
#include "engine/scene/Scenes.h"
#include "gameplay/effects/popups/ScorePopupController.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace ::testing;
using DeveloperScenesTest = GameTest;

TEST_F(DeveloperScenesTest, TheMenuOpensEachAndItRunsForSomeSeconds) {
    Start(DevMenu::kScene);
    const std::vector<std::string> scenes = DevMenu::SceneNames();
    // Guards the loop below, which would pass without checking anything if the list were empty.
    ASSERT_THAT(scenes, Contains("Dev/Mailbox"));
    for (std::size_t index = 0; index < scenes.size(); ++index) {
        SCOPED_TRACE(scenes[index]);
        // The order of the menu's buttons must match that of SceneNames, since one index serves
        // both. The menu is looked up again on each pass because the walk leaves its scene and
        // comes back.
        World::Root().GetAllInChildren<DevMenu>().at(0)->Object().GetAllInChildren<Button>().at(index)->clicked();
        Play("wait 3\nmeasure 0.02 drawn");
        EXPECT_EQ(Scenes::ActiveName(), scenes[index]);
        EXPECT_THAT(ClaimExceptions(), IsEmpty());
        Play("tap /WayBack/Home\nwait-scene Dev/Menu 1");
    }
}

TEST_F(DeveloperScenesTest, TheLoadTesterIsDoneOnlyAtTheLastReply) {
    LoopbackServer server;
    server.SetReply({"pong"});
    Start("Dev/HttpLoad");
    const Handle<TestPerformanceSceneController> tester = World::Find<TestPerformanceSceneController>();
    tester->inputUrl->SetText(server.Address() + "/ping");
    tester->inputField1->SetText("");
    tester->inputField2->SetText("b");
    tester->inputFieldValue2->SetText("2 3");
    tester->inputHeader->SetText("X-Test");
    tester->inputHeaderValue->SetText("yes");
    Play("tap \"Start\"\nbackground");
    LoopbackServer::RunUntil([&] { return tester->txtStatus->text == "Done!"; });

    // Counted as soon as the status reads "Done!", so a status set before the last reply came in
    // would leave fewer than five lines here.
    EXPECT_THAT(logLines, Contains(HasSubstr("RESPONSE:pong")).Times(5));
    // The first pair has an empty name and is left out of the query, while the space in "2 3" is
    // escaped as %20. Index 4 is the fifth request, so the fields hold for the last one too.
    EXPECT_EQ(server.Requests().at(4).target, "/ping?b=2%203");
    EXPECT_EQ(server.Requests().at(4).headers.at("X-Test"), "yes");
}

TEST_F(DeveloperScenesTest, TheSpreadsheetReaderGivesValuesOrAnErrorAndKeepsItsKeySecret) {
    LoopbackServer server;
    Start("Dev/Spreadsheet");
    const Handle<GoogleSheetToObjectMapper> import = World::Find<GoogleSheetToObjectMapper>();
    import->serviceUrl = server.Address() + "/";
    import->apiKey = "s3cret";
    import->spreadSheetID = "doc";
    // Gives the text that Preview ends with for one reply. The wait relies on Preview showing
    // "Loading" before the condition is first tested; otherwise the text of the previous call
    // would be returned.
    const auto preview = [&](const std::string& reply) {
        server.SetReply({reply});
        import->StartRoutine(import->Preview());
        LoopbackServer::RunUntil([&] { return import->txtPreview->text != "Loading"; });
        return import->txtPreview->text;
    };

    // Cells are joined by " | " and a row ends in a newline; the second row has one cell and gets
    // no trailing separator.
    EXPECT_EQ(preview(R"({"values":[["level","hp"],["1"]]})"), "level | hp\n1\n");
    EXPECT_EQ(server.Requests().at(0).target,
              "/v4/spreadsheets/doc/values/'Export'!A1:I100?key=s3cret&majorDimension=ROWS");
    EXPECT_EQ(preview(R"({"error":{"code":403,"message":"No","status":"DENIED"}})"), "Error 403 - DENIED: No");
    // A body that is not JSON has no error code of its own, so the message falls back to 200, the
    // status of the HTTP reply.
    EXPECT_THAT(preview("<html>"), StartsWith("Error 200"));
    import->serviceUrl = LoopbackServer::DeadAddress() + "/";
    // With nobody answering, the code is 0. The key is part of the request's address, so an error
    // text that quoted the address would show it.
    EXPECT_THAT(preview(""), AllOf(StartsWith("Error 0"), Not(HasSubstr("s3cret"))));
    EXPECT_THAT(logLines, Each(Not(HasSubstr("s3cret"))));
}

TEST_F(DeveloperScenesTest, ThePopupBenchmarkCatchesUpAfterALongFrame) {
    Start("Dev/ScorePopups");
    Play("wait 0.1");
    World::Find<InputField>()->SetText("0.03");
    SceneObject::FindInScene("Rich")->Require<Button>().OnPointerClick();
    RunFrames(1);
    // One long step spans several intervals of 0.03 s: popups fall due at 0, 0.03, 0.06 and 0.09,
    // which makes the four expected below. Spawning at most one popup per frame would fall short.
    World::Step(0.1);
    const auto popups = World::Root().GetAllInChildren<ScorePopupController>();
    EXPECT_EQ(std::ranges::count_if(popups, [](const auto& popup) { return popup->IsActive(); }), 4);
}

TEST_F(DeveloperScenesTest, ASingleChildRowOrColumnIsPutAtTheStartOfItsRange) {
    SceneObject& line = Make("{ArrangeChildren: {xRange: [2, 8]}, children: {A: {}}}");
    line.Require<ArrangeChildren>().Arrange();
    // A lone child has no neighbour to share the range with, and spacing by the child count minus
    // one would divide by zero. It goes to the start, x = 2.
    EXPECT_EQ(line.Child(0).LocalPosition(), Vec3(2, 0, 0));

    // The spacing follows the number of columns, not of children. With one column, B starts a
    // second row at x = 2 and the far z = 3; with two it ends the first row at x = 8; with three
    // it takes the middle, 2 + (8 - 2) / 2 = 5. A single row stays at z = 1.
    for (const auto& [columns, second] : {std::pair{1, Vec3(2, 5, 3)}, {2, Vec3(8, 5, 1)}, {3, Vec3(5, 5, 1)}}) {
        SceneObject& grid = Make(fmt::format(
            "ArrangeChildren2: {{xRange: [2, 8], zRange: [1, 3], y: 5, column: {}}}\nchildren: {{A: {{}}, B: {{}}}}",
            columns));
        grid.Require<ArrangeChildren2>().Arrange();
        EXPECT_EQ(grid.Child(1).LocalPosition(), second) << columns;
    }
}

TEST_F(DeveloperScenesTest, TheScreenshotToolWritesALargeTransparentPicture) {
    options.size = {135, 240};
    Start("Dev/Tools");
    Play("wait 0.1\ntap \"Screenshot\"\nwait 0.1");
    const std::filesystem::path file = World::Find<ScreenshotRuntime>()->lastScreenshot;
    // The picture is four times the window's 135x240 in each direction, and its name carries that
    // size and the game's calendar time.
    EXPECT_EQ(file, dataFolder / "screenshots/screen_540x960_2026-03-04_12-00-00.png");
    // Something was drawn, yet it covers less than the full 540 pixels, so the surroundings stayed
    // transparent.
    EXPECT_THAT(Bitmap::Decode(Files::Read(file).value()).value().InkBounds().width, AllOf(Gt(100), Lt(500)));
}

}  // namespace
