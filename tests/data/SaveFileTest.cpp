/*
 * Checks the save file from profile to disk and back: the profile becomes JSON text, the text is
 * scrambled with the configured key, and the result replaces PlayerInfo.dat by way of
 * PlayerInfo.tmp. Restart() stands for a new run of the game, so what a test sees afterwards came
 * from the file. The failure tests check the other side: a file that cannot be loaded leaves no
 * profile in memory, and a Save() then must not touch the file.
 */
#include "data/BuildSettings.h"
#include "data/ProfileEvents.h"
#include "data/save/JsonFieldOnlyMapper.h"
#include "data/save/Records.h"
#include "data/save/SaveGameSimpleEncoder.h"
#include "engine/core/Files.h"
#include "support/PlantedFiles.h"
#include "support/ProfileTest.h"

using testing::HasSubstr;

namespace {

// The exact text of an untouched profile, including key order, so adding or moving a saved field
// changes it. The records at the end are null until first used. grantedTransactionIds is absent
// because it is written only when it has entries.
const std::string kFreshText =
    R"({"sensitive":1.5,"lastSaveTime":"01/01/0001 00:00:00","isPayingUser":false,"mineral":0,"diamond":0,)"
    R"("androidLocalNotificationIds":[],"lastCountGamePlayedForRating":0,"tutorialStage":1,)"
    R"("needShowEvolveTutorial":true,"didUpLeague":false,"currentLeague":0,)"
    R"("lastReceivedDailyRewardDate":"01/01/0001 00:00:00","lastLeagueRank":-1,"highScore":0,)"
    R"("didStartIntertitial":false,"gameCountForIntertitial":0,"lastIntertitialShowedTime":"01/01/0001 00:00:00",)"
    R"("needShowGamePlayTutorial":true,"needLoadGamePlayTypeFromRemoteConfig":true,"gamePlayType":0,)"
    R"("cachedBestTeam":null,"weeklyLeaderboardEndDate":"01/01/0001 00:00:00","leaderboardRewardVersion":0,)"
    R"("_shipData":null,"_boostData":null,"_consumableItemData":null,"_gameFunctionData":null,)"
    R"("_achievementData":null,"_missionData":null,"_gameStatisticData":null,"_pettodexData":null,"_petData":null,)"
    R"("_energyData":null,"_dailyReward":null,"_userData":null,"_videoAdData":null})";

// A JSON list of `count` copies of `element`.
std::string ListOf(const std::string& element, std::size_t count) {
    std::string list = "[";
    for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + element;
    return list + "]";
}

class SaveFileTest : public ProfileTest {
protected:
    // XOR with the key undoes itself, so the same call turns text into file bytes and file bytes
    // into text.
    static std::string Scramble(const std::string& text) {
        return SaveGameSimpleEncoder::EncryptDecrypt(text, BuildSettings::Get().encodePassword);
    }

    // Drops the profile without saving it, then loads from disk. The instance is cleared first, so
    // if Init throws there is no old profile left for a later Save to write.
    static void Restart() {
        DataManager::SetInstance(nullptr);
        DataManager::Init();
    }

    std::filesystem::path saveFile = dataFolder / "PlayerInfo.dat";
};

TEST_F(SaveFileTest, FirstStartWritesTheFreshProfileByteForByte) {
    Restart();

    const std::string& key = BuildSettings::Get().encodePassword;
    std::string expected = kFreshText;
    // The scrambling is spelled out here instead of calling Scramble, so a change in the encoder
    // shows up. Nine key characters repeat: byte 9 uses key[0] again.
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] ^= key[i % 9];
    EXPECT_EQ(Files::Read(saveFile), expected);
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "PlayerInfo.tmp"));
    EXPECT_TRUE(Profile().isNewUser());
    EXPECT_EQ(DataManager::GenerateDataJsonString(), kFreshText);
}

TEST_F(SaveFileTest, FullProfileSurvivesARestart) {
    Profile().CheckWhenLogin();
    Profile().AddExp(77);
    Profile().userData().myName = "Zoë 🚀";
    Profile().videoAdData().GetOffer(VideoOffer::Kind::Diamond).Earn();
    Profile().consumableItemData().SetNewRandomEffect();
    Profile().achievementData().AddValueToAchivement(Zorv_IAchievementInfo::Type::TimePlayGame, 5);
    // More than 32 bits can hold (at most 2147483647 signed), so the total must stay 64 bits wide
    // in both directions.
    Profile().gameStatisticData().totalTimeRatingApp = 5'000'000'000;
    const auto pet = Profile().petData().AddNewPet(Zorv_IPetInfo::NameOfPet::pet013);
    pet->SetNewAbility(Zorv_IPetAbilityInfo::Type::increaseAttack);
    Profile().petData().EquipPetOnLeft(pet);
    Profile().cachedBestTeam = std::make_shared<WSLeaderboardItem>(Profile().GenerateLeaderboardItem());
    Profile().grantedTransactionIds = {"7f3a", "c01d"};
    const std::string before = DataManager::GenerateDataJsonString();

    DataManager::Save();
    Restart();

    EXPECT_EQ(DataManager::GenerateDataJsonString(), before);
    EXPECT_EQ(Profile().userData().myName, "Zoë 🚀");
    // Compares pointers: after loading, the slot must share the pet object in the list, since with
    // a copy an upgrade of one would not reach the other.
    EXPECT_EQ(Profile().petData().currentPetOnLeftDetail, Profile().petData().listPetDetail.at(0));
    // Text outside ASCII is escaped as UTF-16. The rocket is U+1F680; less 0x10000 that is 0xF680,
    // which splits into the pair D83D and DE80.
    EXPECT_THAT(before,
                HasSubstr(R"("_userData":{"socialId":null,"myName":"Zo\u00EB \uD83D\uDE80","avatarUrl":null,)"));
    EXPECT_THAT(before, HasSubstr(R"("randomEffectItem":{"isRandomEffect":true,"myType":)"));
    EXPECT_THAT(before, HasSubstr(R"("totalTimeRatingApp":5000000000})"));
    EXPECT_THAT(before, HasSubstr(R"("leftDroneType":14,"leftDroneLevel":1,"rightDroneType":0,)"));
    EXPECT_THAT(before, HasSubstr(R"("leaderboardRewardVersion":0,"grantedTransactionIds":["7f3a","c01d"],"_ship)"));
}

TEST_F(SaveFileTest, ValuesHaveTheirExactForms) {
    // Floats are written with up to 15 significant digits of their exact value, which is why 0.1f
    // shows its error. Whole numbers keep a ".0", very small and very large ones take an exponent,
    // and NaN, which JSON lacks, becomes 0.0.
    const std::pair<float, std::string> numbers[] = {{2, "2.0"},
                                                     {-1.5f, "-1.5"},
                                                     {0.1f, "0.100000001490116"},
                                                     {0.00001f, "9.99999974737875E-06"},
                                                     {0x1p50f, "1.12589990684262E+15"},
                                                     {NAN, "0.0"}};
    for (const auto& [value, text] : numbers) EXPECT_EQ(JsonFieldOnlyMapper::ToJson(value), text);

    EXPECT_EQ(JsonText::Quote("a/\"\\\t\v\x7F"), R"("a/\"\\\t\u000B\u007F")");
    // Each malformed run gives one U+FFFD: a stray byte, a surrogate encoded in three bytes, and a
    // lead byte with nothing after it.
    EXPECT_EQ(JsonText::Quote("\xFF-\xED\xA0\x80-\xC3"), R"("\uFFFD-\uFFFD-\uFFFD")");
    EXPECT_EQ(JsonText::Date(Calendar::AddSeconds(At("2026-03-05T14:07:09"), 0.5)), "03/05/2026 14:07:09");
}

TEST_F(SaveFileTest, UnknownKeysAreDroppedAndMissingOnesTakeDefaults) {
    DataManager::SetInstance(
        DataManager::Load(R"({"extra":{"a":[1,{}]},"sensitive":2,"_petData":{"listPetDetail":null,)"
                          R"("currentPetOnLeftDetail":{"nameOfPet":1,"id":7}}})"));

    EXPECT_EQ(Profile().sensitive, 2);
    EXPECT_EQ(Profile().lastLeagueRank, -1);
    EXPECT_TRUE(Profile().shipData().currentShipDetail()->isUnLocked);
    EXPECT_EQ(Profile().petData().currentPetOnLeftDetail, nullptr) << "a slot whose pet is not owned";
    EXPECT_THAT(DataManager::GenerateDataJsonString(), testing::Not(HasSubstr("extra")));
}

TEST_F(SaveFileTest, UnreadableFileThrowsAndIsNeverOverwritten) {
    // Each text breaks a rule of syntax, type, range or consistency. For example, 3000000000
    // exceeds the int maximum of 2147483647, selectedShip 1 points past a list of one, and two
    // empty ships default to the same type. Lists have limits too: 10'001 entries are refused, as
    // is one ship more than is configured.
    const std::string texts[] = {
        "",
        "null",
        "[]",
        kFreshText.substr(0, 300),
        R"({"extra":)" + std::string(100, '[') + std::string(100, ']') + "}",
        R"({"mineral":null})",
        R"({"mineral":1.5})",
        R"({"mineral":-1})",
        R"({"diamond":-1})",
        R"({"mineral":3000000000})",
        R"({"sensitive":1e300})",
        R"({"lastSaveTime":"02/30/2026 00:00:00"})",
        R"({"currentLeague":10})",
        R"({"_shipData":{"listShipDetail":[{}],"selectedShip":1}})",
        R"({"_shipData":{"listShipDetail":[null]}})",
        R"({"_shipData":{"listShipDetail":[{"bulletLevel":9999}]}})",
        R"({"_boostData":{"boostItemDatas":[{"level":0}]}})",
        R"({"_achievementData":{"listAchievementOtherUnCompleted":[{"id":9999}]}})",
        R"({"_petData":{"listPetDetail":[{"nameOfPet":0}]}})",
        R"({"_dailyReward":{"currentIndexReward":1,"listDailyRewardDetail":[{}]}})",
        R"({"_userData":{"level":0}})",
        R"({"androidLocalNotificationIds":)" + ListOf("1", 10'001) + "}",
        R"({"_petData":{"listPetDetail":)" + ListOf(R"({"nameOfPet":1})", 10'001) + "}}",
        R"({"_shipData":{"listShipDetail":)" + ListOf("{}", GameInfo().listShipInfo.size() + 1) + "}}",
        R"({"_shipData":{"listShipDetail":[{},{}]}})",
        R"({"_pettodexData":{"listPettoDexDetail":)" + ListOf(R"({"nameOfPet":1})", GameInfo().listPetInfo.size() + 1) +
            "}}",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Files::WriteAtomically(saveFile, Scramble(text));

        EXPECT_THROW(Restart(), JsonError);
        DataManager::Save();

        EXPECT_EQ(DataManager::Instance(), nullptr);
        EXPECT_EQ(Files::Read(saveFile), Scramble(text));
    }
}

TEST_F(SaveFileTest, AFileThatCannotBeReadIsRefusedWithoutWaitingAndLeftAlone) {
    // The padding is valid JSON whitespace, so this text can be refused only for exceeding the
    // size limit.
    for (const auto& [kind, plant] : RefusedFiles(Scramble(kFreshText + std::string(Files::kLargestFile, ' ')))) {
        SCOPED_TRACE(kind);
        std::filesystem::remove(saveFile);
        plant(saveFile);
        const std::string before = Fingerprint(saveFile);
        ASSERT_TRUE(EndsPromptly([&] {
            EXPECT_THROW(Restart(), std::runtime_error);
            DataManager::Save();
            EXPECT_EQ(DataManager::Instance(), nullptr);
            EXPECT_EQ(Fingerprint(saveFile), before);
        }));
    }
}

TEST_F(SaveFileTest, ASaveNeitherFollowsNorKeepsWhatLiesAtItsTemporaryName) {
    const std::filesystem::path temporary = dataFolder / "PlayerInfo.tmp", other = dataFolder / "other";
    const std::function<void()> plants[] = {[&] { std::filesystem::create_symlink(other, temporary); },
                                            [&] { std::filesystem::create_hard_link(other, temporary); }};
    for (const auto& plant : plants) {
        Files::WriteAtomically(other, "someone else's");
        // Writing through either link would change the other file. Save has to put a new file at
        // the temporary name, so that the finished save is a regular file with a single link.
        plant();

        DataManager::Save();

        EXPECT_EQ(Files::Read(other), "someone else's");
        EXPECT_EQ(std::filesystem::symlink_status(saveFile).type(), std::filesystem::file_type::regular);
        EXPECT_EQ(std::filesystem::hard_link_count(saveFile), 1);
        // symlink_status looks at the link itself, so even a dangling link left behind would be
        // noticed.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        EXPECT_EQ(Files::Read(saveFile), Scramble(DataManager::GenerateDataJsonString()));
    }
}

TEST_F(SaveFileTest, ExtremeValuesAreBroughtBackToWherePlayCanGoOn) {
    std::string transactions = R"("0")";
    for (int id = 1; id < 50; ++id) transactions += fmt::format(R"(,"{}")", id);
    DataManager::SetInstance(DataManager::Load(
        R"({"gameCountForIntertitial":2147483647,"sensitive":0,"grantedTransactionIds":[)" + transactions + "]}"));
    EXPECT_EQ(Profile().sensitive, 0.5f);
    EXPECT_EQ(Profile().grantedTransactionIds.size(), DataManager::kGrantedTransactionsKept);
    EXPECT_EQ(Profile().grantedTransactionIds.back(), "49") << "the latest are kept";
    // Loading must have lowered the stored INT_MAX, or this increment would overflow.
    ++Profile().gameCountForIntertitial;

    EXPECT_GT(DataManager::Load(DataManager::GenerateDataJsonString())->gameCountForIntertitial, 0);
}

TEST_F(SaveFileTest, FailedSaveIsReportedAndLeavesTheOldFileWhole) {
    Restart();
    std::vector<std::string> alerts;
    const Trackable listener;
    ProfileEvents::onSaveFailed.Add({&listener, [&](const std::string& message) { alerts.push_back(message); }});
    // A directory that is not empty can be neither opened for writing nor removed by a plain
    // delete, so the save fails before it reaches the real file.
    std::filesystem::create_directories(dataFolder / "PlayerInfo.tmp" / "in the way");
    Profile().mineral = 5;

    DataManager::Save();

    EXPECT_THAT(alerts, testing::ElementsAre(testing::StartsWith("Error while saving data: ")));
    EXPECT_EQ(Files::Read(saveFile), Scramble(kFreshText));
    EXPECT_EQ(Profile().mineral, 5);
}

}  // namespace
