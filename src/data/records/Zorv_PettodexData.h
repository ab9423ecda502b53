// The collection book: which pets the player has ever owned.
#pragma once

#include <vector>

#include "data/config/Zorv_IPetInfo.h"

struct Zorv_PettodexDetail {
    Zorv_IPetInfo::NameOfPet nameOfPet = Zorv_IPetInfo::NameOfPet::unknown;
    // Set by Unlock, which also does the counting, so setting the flag directly would leave the
    // statistics behind.
    bool isUnlocked = false;

    void Unlock();
};
BOOST_DESCRIBE_STRUCT(Zorv_PettodexDetail, (), (nameOfPet, isUnlocked))

struct Zorv_PettodexData {
    // Entries are held by value, so adding one may move the rest and leave pointers to them
    // dangling.
    std::vector<Zorv_PettodexDetail> listPettoDexDetail;

    void InitData() { CheckWhenLogin(); }
    void CheckWhenLogin();
    void AddNewPetToPettodex(Zorv_IPetInfo::NameOfPet nameOfPet);
    Zorv_PettodexDetail* GetPettodexItemDetail(Zorv_IPetInfo::NameOfPet nameOfPet);
};
BOOST_DESCRIBE_STRUCT(Zorv_PettodexData, (), (listPettoDexDetail))
