#include "devtools/ranges/TestPhysic.h"

#include "engine/input/Input.h"
#include "engine/physics/Body.h"
#include "engine/scene/Registration.h"
#include "gameplay/field/StaticObj.h"

REGISTER_COMPONENT(TestPhysic, FIELDS(velocity));

void TestPhysic::OnStart() {
    constexpr int kColumns = 5;
    StaticObj::ReCalculateGamePlayRect();
    const Rect& field = StaticObj::gamePlayRect;
    for (int i = 0; i < kColumns; ++i) Log::Info("{}", field.x + field.width / kColumns * (i + 0.5f));
    StartRoutine(ThrowOnPress());
}

Routine TestPhysic::ThrowOnPress() {
    co_await Until([] { return Input::PointerHeld(); });
    Require<Body>().velocity = velocity;
}
