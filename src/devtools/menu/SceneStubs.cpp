#include "devtools/menu/SceneStubs.h"

#include "engine/scene/Registration.h"

REGISTER_COMPONENT(Scene1Canvas, ACTIONS(OnInitCompleted));
REGISTER_COMPONENT(SceneMultipleCanvas);
REGISTER_COMPONENT(TestWall);
