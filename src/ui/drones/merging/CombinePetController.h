// Combination, which rolls a new skill for a drone by sacrificing another of its kind: its list of candidates and its
// confirmation. The price and the food are spent whether or not the player takes the skill.
#pragma once

#include "ui/drones/merging/FoodConfirmPopup.h"
#include "ui/drones/merging/FoodListPopup.h"

class CombinePetController : public FoodListPopup {
    COMPONENT(CombinePetController, FoodListPopup)

public:
    void OnClickButtonSkillList();

private:
    bool IsCandidate(const Zorv_PetDetail& food) const override { return food.nameOfPet == petMainDetail->nameOfPet; }

    Template petSkillPanelPrefabs;
};

class CombinePetConfirmController : public FoodConfirmPopup {
    COMPONENT(CombinePetConfirmController, FoodConfirmPopup)

public:
    void DoRefresh() override;
    void OnClickButtonCombine() { Confirm("Gold"); }

private:
    PriceInfo Price() const override;
    bool Merge() override;
    Routine ShowResult() override;
    void ShowCurrentSkill();

    Template petSkillConfirmPrefab;
    Handle<Image> buttonSkill;
    Zorv_PetAbilityDetail rolledSkill;
};
