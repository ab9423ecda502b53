// The modal panel that sells the current ship another bullet element. The ability panel presents it.
#pragma once

#include <vector>

#include "ui/navigation/ClosablePanel.h"

class Button;
class Image;
class Text;

// One entry of the element shop.
class ElementOffer : public Component {
    COMPONENT(ElementOffer, Component)

public:
    Handle<Image> imgElement, iconPrice;
    Handle<Text> txtName, txtDescription, txtPrice;
    Handle<Button> btnChange;
};

class ElementChangeController : public ClosablePanel {
    COMPONENT(ElementChangeController, ClosablePanel)

public:
    void PanelWillAppear() override;
    void OnButtonChangeAtIndexClicked(int index);

    Callback<> DidChangeElement;

private:
    void UpdateUI();
    void Buy(int index);

    std::vector<Handle<ElementOffer>> btnChanges;  // Offer i sells entry i of the shop, the element of value i.
};
