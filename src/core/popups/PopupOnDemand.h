// For a screen that holds a popup's template and keeps the popup, where others have a manager:
//     PopupOnDemand(changeName, changeNamePrefab).DoShow();
#pragma once

#include "core/helpers/ComponentExtension.h"

// The popup in `kept`. While there is none, it is made there first, hidden, under "Canvas".
template <class T>
T& PopupOnDemand(Handle<T>& kept, const Template& source) {
    if (!kept) kept = &ComponentExtension::InstantiateAdvance<T>(source, SceneObject::FindInScene("Canvas"));
    return *kept;
}
