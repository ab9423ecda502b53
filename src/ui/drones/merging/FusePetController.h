// Fusion, which raises a drone past the levels that battles give by sacrificing another of the same level: its list of
// candidates and its confirmation.
#pragma once

#include "ui/drones/merging/FoodConfirmPopup.h"
#include "ui/drones/merging/FoodListPopup.h"

class FusePetController : public FoodListPopup {
    COMPONENT(FusePetController, FoodListPopup)

public:
    static constexpr int kFirstLevel = 10;
    static constexpr int kLastLevel = 19;
    static bool IsFusableLevel(int level) { return level >= kFirstLevel && level <= kLastLevel; }

private:
    bool IsCandidate(const Zorv_PetDetail& food) const override;
};

class FusePetConfirmController : public FoodConfirmPopup {
    COMPONENT(FusePetConfirmController, FoodConfirmPopup)

public:
    void OnClickButtonFuse() { Confirm("Mineral"); }

private:
    PriceInfo Price() const override;
    bool Merge() override;
    Routine ShowResult() override;
};
