// Shows the stock of power shots on their button.
#pragma once

#include "engine/scene/Component.h"

class Text;

class Btn_PowerShotController : public Component {
    COMPONENT(Btn_PowerShotController, Component)

public:
    void SetShowQuantity(int quantity);

private:
    Handle<Text> txt_CountItem;
};
