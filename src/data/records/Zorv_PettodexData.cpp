/*
 * Keeps the pet book in step with the configuration and counts unlocks. The login check appends a
 * locked entry for each enabled pet that the list lacks; unlocking an entry raises a statistics
 * counter, whose new total then becomes the achievement's value.
 */
#include "data/records/Zorv_PettodexData.h"

#include "data/DataManager.h"
#include "data/Lookup.h"
#include "data/config/Zorv_GameInfomation.h"
#include "data/records/Zorv_AchievementData.h"
#include "data/records/Zorv_GameStatisticData.h"
#include "engine/data/EnumNames.h"

void Zorv_PettodexDetail::Unlock() {
    // A second call returns before the counter moves, so each entry counts once.
    if (isUnlocked) return Log::Error("{} đã unlock rồi", EnumName(nameOfPet));
    isUnlocked = true;
    const std::int64_t count = ++Profile().gameStatisticData().numberOfPetUnlocked;
    Profile().achievementData().SetValueToAchivement(Zorv_IAchievementInfo::Type::UnlockDrone,
                                                     static_cast<float>(count));
}

void Zorv_PettodexData::CheckWhenLogin() {
    for (const Zorv_IPetInfo& info : GameInfo().listPetInfo) {
        if (info.canEnable && !FindEntry(listPettoDexDetail, &Zorv_PettodexDetail::nameOfPet, info.nameOfPet))
            AddNewPetToPettodex(info.nameOfPet);
    }
}

// Doesn't look for an existing entry; CheckWhenLogin does that before it calls.
void Zorv_PettodexData::AddNewPetToPettodex(Zorv_IPetInfo::NameOfPet nameOfPet) {
    listPettoDexDetail.push_back({.nameOfPet = nameOfPet});
}

Zorv_PettodexDetail* Zorv_PettodexData::GetPettodexItemDetail(Zorv_IPetInfo::NameOfPet nameOfPet) {
    return LookUp(listPettoDexDetail, "listPettoDexDetail", &Zorv_PettodexDetail::nameOfPet, nameOfPet);
}
