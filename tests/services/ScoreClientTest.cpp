// The score client and the picture cache against a real server.
#include <fmt/format.h>

#include "data/BuildSettings.h"
#include "engine/core/Files.h"
#include "engine/render/art/Bitmap.h"
#include "platform/Platform.h"
#include "platform/http/CurlTransfers.h"
#include "services/scores/WebserviceHelper.h"
#include "support/Analytics.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace ::testing;

class ScoreClientTest : public GameTest, public Trackable {
protected:
    void SetUp() override {
        // The settings are changed before Start, so the game comes up with the test server's
        // address. The space in the version shows how queries are encoded, and the salt followed
        // by a score of 56 reads 123456, whose digest is easy to look up.
        BuildSettings::Get().scoreServiceUrl = server.Address() + "/api";
        BuildSettings::Get().scoreSalt = "1234";
        BuildSettings::Get().version = "1.2 b";
        Start("Dev/Empty");
    }

    static WebserviceHelper& Client() { return WebserviceHelper::Instance(); }

    // Notes each call as "ok 7 result".
    template <class Result>
    WSCallback<Result> Noting() {
        // A missing error is noted as 0 and a null result as "nothing", so "failed 9002 nothing"
        // means an error without any data.
        return {this, [this](bool success, const WSError* error, const Result* result) {
                    calls.push_back(fmt::format("{} {} {}", success ? "ok" : "failed", error ? error->code : 0,
                                                result ? "result" : "nothing"));
                }};
    }

    static void Await(Handle<HttpRequest> request) {
        // The handle turns false once its request is gone. An empty handle is false from the
        // start, so calls that begin no download can be awaited too. The frames afterwards leave
        // time for callbacks and decoding.
        LoopbackServer::RunUntil([&] { return !request; });
        RunFrames(3);
    }

    std::vector<std::string> LoadBoard() {
        Await(Client().LoadLeaderboard("d", "", 3, Noting<WSLeaderBoardResponse>()));
        // Hands over the notes and empties the list, so that the next load starts afresh.
        return std::exchange(calls, {});
    }

    LoopbackServer server;
    std::vector<std::string> calls;
};

TEST_F(ScoreClientTest, SendsTheExactQueriesAndForm) {
    // The time is part of the query, so each value is taken immediately before its request;
    // waiting for the first reply may move the clock. Both sides of the comparison use the same
    // calendar, and the check of the leading digits below ties it to an absolute value.
    const auto ticks = [] { return std::to_string((Calendar::Now() - kMinDate).count() * 10); };
    const std::string boardTime = ticks();
    LoadBoard();
    const std::string rewardTime = ticks();
    // The ampersand and equals sign inside the device id must arrive escaped, or the id would add
    // a league parameter of its own.
    Await(Client().LoadReward("d&league=9", "s é", 12, {}));
    WSLeaderboardItem team;
    team.fullName = "A&B";
    team.score = 56;
    Await(Client().submitScore("d", "s", 3, team, {}));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_THAT(boardTime, StartsWith("6390822240"));
    // An empty social id is left out of the query altogether.
    EXPECT_EQ(requests[0].target, "/api/board?device=d&league=3&v=1.2%20b&t=" + boardTime);
    EXPECT_EQ(requests[1].target, "/api/reward?device=d%26league%3D9&social=s%20%C3%A9&version=12&t=" + rewardTime);
    EXPECT_EQ(requests[2].method + requests[2].target, "POST/api/game");
    EXPECT_EQ(requests[2].headers.at("Content-Type"), "application/x-www-form-urlencoded");
    // The checksum is the well-known digest of "123456".
    EXPECT_THAT(
        requests[2].body,
        AllOf(StartsWith("device=d&social=s&league=3&team=%7B%22userId%22%3Anull%2C%22fullName%22%3A%22A%26B%22"),
              EndsWith("%7D&score=56&checksum=e10adc3949ba59abbe56e057f20f883e&v=1.2%20b")));
}

TEST_F(ScoreClientTest, EveryReplyGivesItsOneCallback) {
    // The body decides, not the HTTP status: a 503 with a good body succeeds. Numbers may come as
    // strings, but 4294967496 is 2^32 + 200 and would pass for 200 if cut to 32 bits. A bad
    // envelope gives 9002 with a result; a good envelope around unusable data gives 9002 with
    // nothing and its own event. A body one byte over the limit and a redirect both count as
    // connection failures.
    const struct {
        LoopbackServer::Reply reply;
        const char* call;
        const char* event = "";
    } cases[] = {
        {{R"({"s":200})"}, "ok 0 result"},
        {{R"({"s":"200","code":null,"data":{"boards":[{"x":1}],"y":2}})", 503}, "ok 0 result"},
        {{R"({"s":500,"code":"7"})"}, "failed 7 result"},
        {{"<html>Welcome</html>"}, "failed 9002 result", "bug_9002_server_error"},
        {{""}, "failed 9002 result", "bug_9002_server_error"},
        {{"[200]"}, "failed 9002 result", "bug_9002_server_error"},
        {{R"({"data":{}})"}, "failed 9002 result", "bug_9002_server_error"},
        {{R"({"s":4294967496})"}, "failed 9002 result", "bug_9002_server_error"},
        {{R"({"s":200,"code":1.5})"}, "failed 9002 result", "bug_9002_server_error"},
        {{std::string(500'000, '[')}, "failed 9002 result", "bug_9002_server_error"},
        {{R"({"s":200,"data":{"boards":4}})"}, "failed 9002 nothing", "bug_9003_data_error"},
        {{R"({"s":200,"data":{"boards":[{"score":1e99}]}})"}, "failed 9002 nothing", "bug_9003_data_error"},
        {{R"({"s":200,"data":"x"})"}, "failed 9002 nothing", "bug_9003_data_error"},
        {{std::string(CurlTransfers::kLargestBody + 1, ' ')}, "failed 9001 result", "bug_9001_connection_error"},
        {{"", 302, "/again"}, "failed 9001 result", "bug_9001_connection_error"},
    };
    Play("wait 1");
    for (const auto& [reply, call, event] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 80));
        // Events add up in this file, so it is removed to leave just those of the current case.
        LocalFiles::Remove(LocalAnalytics::kFile);
        server.SetReply(reply);
        EXPECT_THAT(LoadBoard(), ElementsAre(call));
        // Joining the events makes the comparison fail for a second event as well as for a wrong
        // one.
        EXPECT_EQ(fmt::format("{}", fmt::join(ReportedEvents(), ",")), event);
    }
}

TEST_F(ScoreClientTest, ARefusedConnectionAndATimeOutAreNoAnswer) {
    server.SetReply({.body = R"({"s":200})", .delayMs = 1000});
    // The client gives up after 50 milliseconds, long before the reply that is held back for 1000.
    Platform::Get().http->options.requestTimeout = std::chrono::milliseconds(50);
    EXPECT_THAT(LoadBoard(), ElementsAre("failed 9001 result"));
    Client().serviceCheckVersionURL = LoopbackServer::DeadAddress();
    EXPECT_THAT(LoadBoard(), ElementsAre("failed 9001 result"));
}

TEST_F(ScoreClientTest, WithRetryThePlayerDecides) {
    server.SetReply({R"({"s":200})"});
    Play("offline");
    // Both requests are made offline and fail. Cancel passes the failure on, while Again repeats
    // the request once the connection is back.
    for (const char* choice : {"tap \"Cancel\"", "online\ntap \"Again\""}) {
        Await(Client().GetWS(server.Address() + "/x", Noting<WSBaseDataResponse>(), true));
        Play(std::string("wait 1\nexpect \"Can't connect to server\"\n") + choice);
    }
    // The second callback arrives only after the repeated request has been answered, so the test
    // waits for the notes and not for a handle.
    LoopbackServer::RunUntil([&] { return calls.size() == 2; });
    EXPECT_THAT(calls, ElementsAre("failed 9001 nothing", "ok 0 result"));
    // The repeat adds a time to an address that already carries one, which is why t appears twice.
    EXPECT_THAT(server.Requests().at(0).target, MatchesRegex(R"(/x\?t=[0-9]+&t=[0-9]+)"));
}

class PictureCacheTest : public ScoreClientTest {
protected:
    // Notes the picture's width.
    Handle<HttpRequest> Ask(const std::string& uri, const std::string& who, const Trackable* target = nullptr) {
        // The name is copied into the callback, which may run long after Ask has returned. Without
        // a picture the width is 0, so "row 0" stands for a refusal.
        const auto note = [this, who](Sprite picture) { calls.push_back(fmt::format("{} {}", who, picture.Size().x)); };
        return Client().GetImage(uri, target, {this, note});
    }

    // The server belongs to the base class and is therefore constructed before this address is
    // read from it.
    const std::string address = server.Address() + "/face.png";
};

TEST_F(PictureCacheTest, OneDownloadServesAllWhoStillWait) {
    // The width of 512 comes back as 256 because large pictures are scaled down; one 8 pixels wide
    // keeps its size.
    server.SetReply({Bitmap(512, 512).EncodePng()});
    const Trackable reusedRow;
    const Handle<HttpRequest> download = Ask(address, "reused", &reusedRow);
    // An empty handle means that no new download began: this caller joins the one already running.
    EXPECT_FALSE(Ask(address, "first"));
    Ask(address, "second");
    Ask("", "empty");
    // Withdraws the callback bound to this row. The next call, with no target, must leave "first"
    // and "second" in place, although they have no target either.
    Client().DeleteImageOnFinishedAction(address, &reusedRow);
    Client().DeleteImageOnFinishedAction(address, nullptr);
    LoopbackServer::RunUntil([&] { return !download; });
    // Downloaded, and still being decoded.
    EXPECT_FALSE(Ask(address, "decoding"));
    RunFrames(3);

    // No frame runs before the notes are compared, so a cached picture must be delivered within
    // the call itself.
    EXPECT_FALSE(Ask(address, "cached"));
    EXPECT_THAT(calls, ElementsAre("first 256", "second 256", "decoding 256", "cached 256"));
    EXPECT_EQ(server.Requests().size(), 1);

    Client().ClearImageCache();
    const Handle<HttpRequest> aborted = Ask(address, "dropped");
    ASSERT_TRUE(aborted);
    // Clearing aborts a running download, and its caller hears nothing.
    Client().ClearImageCache();
    EXPECT_FALSE(aborted);
    const Handle<HttpRequest> decoding = Ask(address, "cleared");
    LoopbackServer::RunUntil([&] { return !decoding; });
    // The bytes have arrived but the picture is unfinished. Clearing now must also discard the
    // result of the decoding, or it would turn up in the store afterwards.
    Client().ClearImageCache();
    RunFrames(3);
    EXPECT_FALSE(Client().imageLoader.GetImageFromStore(address));
    Await(Ask(address, "again"));
    // Four earlier notes and one new one, so neither "dropped" nor "cleared" was called.
    EXPECT_THAT(calls, ElementsAre(_, _, _, _, "again 256"));
}

TEST_F(PictureCacheTest, APictureThatTheWorldDroppedInDecodingIsDownloadedAgain) {
    server.SetReply({Bitmap(8, 8).EncodePng()});
    const Handle<HttpRequest> download = Ask(address, "waiting");
    LoopbackServer::RunUntil([&] { return !download; });
    // Resetting the world ends the decoding before it has delivered. The next request must start a
    // new download instead of joining one that can no longer finish, and it serves the first
    // caller too.
    World::Reset();
    Await(Ask(address, "again"));
    EXPECT_THAT(calls, ElementsAre("waiting 8", "again 8"));
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(PictureCacheTest, APictureIsRefusedUnreadForTheSizeThatItStates) {
    const std::string png = Bitmap(8, 8).EncodePng();
    // A side of 1024 pixels is accepted and 1025 is not. The fourth picture stops right after the
    // width and height in its header, so it can be refused for its size only if that is read
    // before decoding. The last is a valid small picture followed by 5 MiB of padding, refused for
    // its length in bytes.
    const struct {
        std::string picture;
        const char* call;
        const char* log;
    } cases[] = {
        {Bitmap(1024, 16).EncodePng(), "row 256", ""},
        {Bitmap(16, 1025).EncodePng(), "row 0", "a picture of 16x1025 pixels is too large"},
        {Bitmap(2048, 2048).EncodePng(), "row 0", "a picture of 2048x2048 pixels is too large"},
        // Its header is all there is of it.
        {png.substr(0, 16) + std::string("\0\0\x10\0\0\0\x10\0", 8), "row 0", "4096x4096 pixels is too large"},
        {png + std::string(5 << 20, '\0'), "row 0", "bytes is too large"},
    };
    for (const auto& [picture, call, log] : cases) {
        SCOPED_TRACE(log);
        // The address is the same in each case, so a cached picture would hide the new reply.
        Client().ClearImageCache();
        server.SetReply({picture});
        logLines.clear();
        Await(Ask(address, "row"));
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre(call));
        // A line about a broken picture would mean that decoding had been tried.
        EXPECT_THAT(logLines, Each(Not(HasSubstr("broken"))));
        if (*log) {
            EXPECT_THAT(logLines, Contains(EndsWith(log)));
        }
    }
}

TEST_F(PictureCacheTest, HostileAvatarsGiveNothingAndAreNotKept) {
    const std::string png = Bitmap(8, 8).EncodePng();
    const std::string localFile = (dataFolder / "secret.png").string();
    // The file holds a valid picture, so a width of 0 means that the path was refused and not that
    // the reading failed.
    Files::WriteAtomically(localFile, png);
    for (const std::string& uri :
         std::vector<std::string>{"file://" + localFile, localFile, "art://Kit/Button", "art://Avatars/../Kit/Button",
                                  "art://Avatars/Nobody", "local://scores/api/board", "http://"}) {
        Await(Ask(uri, "row"));
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("row 0")) << uri;
    }

    // A PNG keeps its width and height in bytes 16 to 23. Overwriting them makes a small picture
    // claim a huge size.
    const std::string giant = std::string(png).replace(16, 8, std::string("\0\1\0\0\0\1\0\0", 8));
    for (const LoopbackServer::Reply& reply : std::vector<LoopbackServer::Reply>{{"<html>"},
                                                                                 {png.substr(0, 40)},
                                                                                 {giant},
                                                                                 {"<svg width='9' height='9'/>"},
                                                                                 {"", 302, "file://" + localFile}}) {
        server.SetReply(reply);
        Await(Ask(address, "row"));
        EXPECT_THAT(std::exchange(calls, {}), ElementsAre("row 0")) << reply.body;
    }
    // One request for each of the five replies: a failure is not remembered for the address, and
    // no entry of the first list reached the server.
    EXPECT_EQ(server.Requests().size(), 5);

    // The counterpart to the refusals: a picture from the game's own avatars is delivered at once.
    Ask("art://Avatars/Pilot03", "own");
    EXPECT_THAT(calls, ElementsAre("own 160"));
}

}  // namespace
