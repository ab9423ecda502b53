// Two plain summaries of the current battle, for a won boss fight and for a loss. Play shows the boss result and the
// results overlay instead; only the developer scene opens these.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

class WinScreenControler : public Component {
    COMPONENT(WinScreenControler, Component)

public:
    void SetUp();

private:
    std::vector<Sprite> imageRating;  // One for each entry of the rating table.
    Handle<Image> imgRating;
    Handle<Text> tfTotalScore;
    Handle<Text> tfScoreKillBoss;
    Handle<Text> tfScoreRating;
};

class LoseScreenControler : public Component {
    COMPONENT(LoseScreenControler, Component)

public:
    void SetUp();
    void Restart();
    void Home();

private:
    Handle<Text> tfTotalScore;
    Handle<Text> tfKillingScore;
    Handle<Text> tfTravelScore;
    Handle<Text> tfGold;
    Handle<Text> tfHighScore;
};
