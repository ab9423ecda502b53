/*
 * Plays the mailbox and social scenes by driver script on the local social network. The checks
 * compare what callbacks deliver, what the panels show and what the local network writes to its
 * files. LogIn needs a running scene, so Start comes first. Answers may take some frames, which is
 * why time passes between a question and its check.
 */
#include "engine/core/Files.h"
#include "engine/data/Resources.h"
#include "platform/local/LocalSharing.h"
#include "platform/local/LocalSocialNetwork.h"
#include "platform/local/support/LocalFiles.h"
#include "services/mailbox/MailBoxManagerController.h"
#include "services/mailbox/UserInfo.h"
#include "services/social/FacebookAPI.h"
#include "support/GameTest.h"

namespace {

using namespace ::testing;

class SocialTest : public GameTest, public Trackable {
protected:
    void LogIn(const std::string& name = "Mira Voss") {
        // The name is awaited before it is tapped, as the list of accounts takes a moment to
        // appear after "Log in".
        Play(fmt::format("wait 0.2\ntap \"Log in\"\nwait-for \"{0}\"\ntap \"{0}\"\nwait 0.2", name));
    }
};

TEST_F(SocialTest, TheFirstNameIsCachedUntilTheAccountChanges) {
    std::vector<std::string> names;
    // An unknown name is noted as "?", so one list shows the number, order and outcome of the
    // answers.
    const auto ask = [&] {
        FacebookAPI::LoadFBFirstName(
            {this, [&](bool known, const std::string& name) { names.push_back(known ? name : "?"); }});
    };
    Start("Dev/Mailbox");
    LogIn();
    ask();
    ask();
    RunFrames(2);
    ask();
    EXPECT_THAT(names, ElementsAre("Mira", "Mira"));

    // Logging out must drop the cached "Mira": the next question yields "?", and the one after the
    // second login yields "Teo".
    FacebookAPI::LogOut();
    ask();
    LogIn("Teo Brandt");
    ask();
    RunFrames(2);
    EXPECT_THAT(names, ElementsAre(_, _, "?", "Teo"));
}

TEST_F(SocialTest, TheTestPanelInvitesSendsAndSharesWithoutLoggingTheToken) {
    Start("Dev/Social");
    LogIn();
    Play(R"(tap "Invite a friend"
            tap "Omar Reed"
            tap "Send energy"
            tap "Lena Hart"
            tap "Share the screen"
            wait-for "Some Test")");
    // Omar Reed is 110002 and Lena Hart 110001, so the ids show that each message went to the
    // friend who was tapped.
    EXPECT_THAT(LocalFiles::ReadText(LocalSocialNetwork::kSentFile),
                AllOf(HasSubstr("Invite a friend to 110002"), HasSubstr("to 110001: I send you an Energy!")));
    EXPECT_THAT(logLines, Each(Not(HasSubstr(FacebookAPI::AccessTokenString()))));
    const auto shared = *std::filesystem::directory_iterator(LocalFiles::Path(LocalSharing::kFolder));
    // The shared picture has the size of the whole screen, which GameTest sets to 540 by 960.
    EXPECT_EQ(Sprite::Decode(Files::Read(shared).value()).Size(), Vec2(540, 960));
}

TEST_F(SocialTest, FriendsAreListedNamedAndAskedForHelp) {
    Start("Dev/Mailbox");
    LogIn();
    std::string friends, name;
    UserInfo user;
    user.Init("110001", "");
    user.LoadName({this, [&](const std::string& loaded) { name = loaded; }});
    FacebookAPI::GetFriendList("me", {this, [&](const SocialResult& result) { friends = result.text; }});
    // The ids in the third argument are left out of the friends on offer: Lena is 110001, so the
    // script finds only Omar to tap.
    FacebookAPI::AskForHelp("A ship, please", "ship", {user.id}, {});
    Play("wait 0.2\nexpect-no \"Lena Hart\"\ntap \"Omar Reed\"\nwait 0.2");

    EXPECT_EQ(name, "Lena Hart");
    EXPECT_THAT(friends, HasSubstr("Omar Reed"));
    EXPECT_THAT(LocalFiles::ReadText(LocalSocialNetwork::kSentFile), HasSubstr("to 110002: A ship, please"));
}

TEST_F(SocialTest, TheMailboxListsAnswersAndDeletesRequests) {
    // The sender of r2 is not among the friends and is therefore shown as "Unknown". r3 has
    // neither type nor object and is not counted, hence two requests waiting out of three.
    Resources::Define("Data", "LocalFriends", R"(
        friends: [{id: a, name: Lena, avatar: Avatars/Pilot03}]
        requests:
          - {id: r1, from: a, type: askfor, object: ship}
          - {id: r2, from: stranger, type: send, object: ship}
          - {id: r3, from: a})");
    Start("Dev/Mailbox");
    Play("wait 0.2\ntap \"Open the mailbox\"\nwait 0.5");
    EXPECT_FALSE(MailBoxManagerController::Instance().IsShowing()) << "nobody is logged in";

    LogIn();
    // Cancelling the choice of a friend keeps the request, and so does accepting while the network
    // fails. Only an answer that gets through removes one, which takes the count from 2 to 1 and
    // then to none.
    Play(R"(expect "Requests waiting: 2"
            tap "Open the mailbox"
            wait 0.5
            expect "Unknown has sent you a ship."
            expect-no "No requests"
            tap "Send"
            tap "Cancel"
            wait 0.2
            expect "Lena has asked you for a ship!"
            tap "Send"
            tap "Lena"
            wait-gone "Lena has asked you" 1
            fail social
            tap "Accept"
            wait 0.2
            expect "Unknown has sent you a ship."
            mend social
            tap /Mailbox/Close
            wait 0.5
            expect "Requests waiting: 1"
            tap "Open the mailbox"
            wait 0.5
            tap "Accept"
            wait-for "No requests" 1)");
    EXPECT_THAT(LocalFiles::ReadText(LocalSocialNetwork::kSentFile), HasSubstr("to a: I send you a ship!"));
    // Deleting answered requests must leave the others in the file alone, even one the mailbox
    // does not show.
    EXPECT_THAT(LocalFiles::ReadText("requests.json"), HasSubstr("r3"));
}

}  // namespace
