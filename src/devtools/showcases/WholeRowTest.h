// A button of the scene Dev/Effects that shows the whole-row banner.
#pragma once

#include "engine/scene/Component.h"

class WholeRowTest : public Component {
    COMPONENT(WholeRowTest, Component)

public:
    void OnClickShow();
};
