/*
 * Sorts configured functions into a locked and an unlocked list. A new function enters as locked,
 * and UnlockGameFunctions moves over those whose level the player has reached.
 */
#include "data/records/Zorv_GameFunctionData.h"

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_UserData.h"
#include "engine/data/EnumNames.h"

const Zorv_IGameFunctionInfo* Zorv_GameFunctionDetail::myInfo() const { return GameInfo().GetGameFunctionInfo(myType); }

void Zorv_GameFunctionData::InitData() {
    // Must come first: UnlockGameFunctions takes its candidates only from the locked list that
    // this fills.
    CheckWhenLogin();
    UnlockGameFunctions();
}

void Zorv_GameFunctionData::CheckWhenLogin() {
    for (const Zorv_IGameFunctionInfo& info : GameInfo().listGameFunctionInfo) {
        // IsUnlockFunction is true for whatever is not in the locked list, new functions included,
        // so a function is known only if it stands in one of the two lists.
        const bool isKnown =
            std::ranges::count(unlockedNameFunctions, info.myType) > 0 || !IsUnlockFunction(info.myType);
        if (info.canEnable && !isKnown) AddNewGameFunction(info.myType);
    }
}

void Zorv_GameFunctionData::AddNewGameFunction(Zorv_IGameFunctionInfo::Type myType) {
    lockedFunctions.push_back({myType});
}

std::vector<Zorv_GameFunctionDetail> Zorv_GameFunctionData::GetGameFunctionCanUnlockAtLevel(int level) const {
    std::vector<Zorv_GameFunctionDetail> due;
    for (const Zorv_GameFunctionDetail& function : lockedFunctions) {
        if (function.myInfo()->levelUnlock <= level) due.push_back(function);
    }
    return due;
}

void Zorv_GameFunctionData::UnlockGameFunction(Zorv_IGameFunctionInfo::Type functionType) {
    // A function unlocked before is reported, and both lists stay as they are.
    if (std::ranges::count(unlockedNameFunctions, functionType) > 0) {
        return Log::Error("Có sự trùng lập hoặc nhập nhằng trong list Unlock và list Locked: {}",
                          EnumName(functionType));
    }
    unlockedNameFunctions.push_back(functionType);
    std::erase_if(lockedFunctions, [=](const auto& function) { return function.myType == functionType; });
}

void Zorv_GameFunctionData::UnlockGameFunctions() {
    if (lockedFunctions.empty()) return;
    // The loop runs over copies, so UnlockGameFunction can erase from lockedFunctions meanwhile.
    for (const Zorv_GameFunctionDetail& function : GetGameFunctionCanUnlockAtLevel(Profile().userData().level)) {
        UnlockGameFunction(function.myType);
    }
}

bool Zorv_GameFunctionData::IsUnlockFunction(Zorv_IGameFunctionInfo::Type functionType) const {
    // A function in neither list, such as one disabled in the configuration, also counts as
    // unlocked.
    return !FindEntry(lockedFunctions, &Zorv_GameFunctionDetail::myType, functionType);
}
