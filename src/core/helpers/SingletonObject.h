// Describes an object of which there is one: what it is made from, where it goes, and the instance once it exists.
#pragma once

#include "engine/scene/Template.h"

template <class T>
struct ISingletonObjectDetail {
    Handle<T> singletonObjectCreatedOnScene;
    Template objectTemplate;
    Handle<SceneObject> parent;
    bool createOnAwake = true;
};

using SingletonObject = ISingletonObjectDetail<SceneObject>;
