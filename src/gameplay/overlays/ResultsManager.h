// Opens the results overlay, for the settlement.
#pragma once

#include <optional>
#include <string>

#include "core/popups/BaseManager.h"
#include "engine/scene/Template.h"
#include "gameplay/overlays/ResultsController.h"

class ResultsManager : public BaseManager<ResultsManager, ResultsController> {
public:
    // What the battle did for one pet. The fractions are its progress within the level.
    struct PetInformation {
        Template PetSprite;
        int LevelBefore = 0;
        float ExpBefore = 0;
        int LevelAfter = 0;
        float ExpAfter = 0;
    };

    // The overlay shows the gold, the total and the new-best celebration.
    struct Results {
        Template templatePlayer;
        std::optional<PetInformation> petA;
        std::optional<PetInformation> petB;
        std::string travelScore;
        std::string killingScore;
        std::string coinsCollected;
        std::string totalScore;
        std::string bestScore;
        bool isNewBest = false;
    };

    static void DoShow(const Results& results);

private:
    SceneObject* GetParent() const override;
};
