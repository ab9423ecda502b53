// The profile's way to and from its file: DataManager's loading and saving, kept apart because only they need JSON.
#include "data/BuildSettings.h"
#include "data/DataManager.h"
#include "data/ProfileEvents.h"
#include "data/save/JsonFieldOnlyMapper.h"
#include "data/save/ProfileCheck.h"
#include "data/save/Records.h"
#include "data/save/SaveGameSimpleEncoder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

std::filesystem::path SavePath() { return DataManager::GetApplicationPersistentPath() / "PlayerInfo.dat"; }

std::string ToggleScrambling(std::string text) {
    return SaveGameSimpleEncoder::EncryptDecrypt(std::move(text), BuildSettings::Get().encodePassword);
}

}  // namespace

std::filesystem::path DataManager::GetApplicationPersistentPath() { return Files::DataFolder(); }

void DataManager::Init() {
    if (!Instance()) Load();
}

void DataManager::Load() {
    if (Instance()) return Log::Info("Already loaded");
    // Only a file that is not there is missing: a new profile must not be written over one that cannot be read.
    Files::Reading file = Files::ReadFile(SavePath());
    if (file.outcome == Files::Reading::Outcome::Missing) return ResetToDefault();

    try {
        if (file.outcome == Files::Reading::Outcome::Refused)
            throw std::runtime_error("cannot read " + SavePath().string() + ": " + file.problem);
        SetInstance(Load(ToggleScrambling(std::move(file.content))));
    } catch (const std::exception& error) {
        Log::Error("Error loading file:{}", error.what());
        throw;
    }
}

std::shared_ptr<DataManager> DataManager::Load(std::string_view data) {
    auto profile = std::make_shared<DataManager>(JsonFieldOnlyMapper::ToObject<DataManager>(data));
    ProfileCheck::Accept(*profile);
    return profile;
}

void DataManager::Save() {
    if (!Instance()) return;
    // A profile is installed only when it was read, or when the player chose it over a file that could not be (a
    // reset or a restored backup), so it may always take the file's place.
    Files::AllowReplacing(SavePath());
    try {
        Files::WriteAtomically(SavePath(), ToggleScrambling(GenerateDataJsonString()));
    } catch (const std::exception& error) {
        const std::string message = std::string("Error while saving data: ") + error.what();
        Log::Error("{}", message);
        ProfileEvents::onSaveFailed(message);
    }
}

void DataManager::ResetToDefault() {
    auto profile = std::make_shared<DataManager>();
    profile->tutorialStage = TutorialStage::Play1stGame;
    profile->needShowEvolveTutorial = true;
    profile->needShowGamePlayTutorial = true;
    profile->needLoadGamePlayTypeFromRemoteConfig = true;
    SetInstance(std::move(profile));
    Save();
}

void DataManager::Restore(std::shared_ptr<DataManager> profile) {
    SetInstance(std::move(profile));
    Save();
}

std::string DataManager::GenerateDataJsonString() { return JsonFieldOnlyMapper::ToJson(Profile()); }
