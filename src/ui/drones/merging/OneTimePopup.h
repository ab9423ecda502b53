// Makes an AnimatedPopup for a single showing: hidden, over the whole canvas, and destroyed once it has closed.
#pragma once

#include "core/helpers/ComponentExtension.h"

template <class Popup>
Popup& MakeOneTimePopup(const Template& source) {
    Popup& popup = ComponentExtension::InstantiateAdvance<Popup>(source, SceneObject::FindInScene("Canvas"));
    popup.onClosed.Add({&popup, [&popup] { popup.Object().Destroy(); }});
    return popup;
}
