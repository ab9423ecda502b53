// Declares and registers, in a source file, a component that is only another name for its base.
#pragma once

#include "engine/scene/Registration.h"

#define PLAIN_COMPONENT(Class, Parent) \
    class Class : public Parent {      \
        COMPONENT(Class, Parent)       \
    };                                 \
    REGISTER_COMPONENT(Class)
