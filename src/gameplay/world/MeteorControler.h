// A wave member that waits above the field, marks its lane, and then hurtles down it faster than the waves. The
// dash's aura and some of the player's fire destroy it; it kills the survivors it touches. The ship handles its own
// contact with one, by the tag "Meteor".
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Template.h"
#include "gameplay/field/FieldDrift.h"
#include "gameplay/waves/IWaveController.h"

class MeteorControler : public Component, public IWaveController {
    COMPONENT(MeteorControler, Component)

public:
    enum class TypeSpawn { posFixed, posRandom, posOfPlayer };
    BOOST_DESCRIBE_NESTED_ENUM(TypeSpawn, posFixed, posRandom, posOfPlayer)
    enum class State { none, intro, move, wait };

    void Install(int hpLevel, int atkLevel) override;
    void Run() override;
    std::string_view PoolName() const override { return "Meteors"; }

    void DestroyMeteor();
    // Spares one that is already falling.
    void StopActiveAndDestroy();
    void ResetData();

    void OnWake() override { ResetData(); }
    void OnDespawned() override { ResetData(); }
    void OnContact(Shape& other) override;
    void OnParticleContact(ParticleEmitter& emitter, Vec3 point) override;

    State state = State::none;
    float xActive = 0;  // its lane

private:
    Routine SetUpIntro();
    Routine SetUpWait();
    void SetUpMove();
    Routine Hop(float fallSeconds);
    void SetLane(float x);
    void RemoveNotice();
    void ShowDestruction() const;
    void Shatter();

    TypeSpawn typeSpawn = TypeSpawn::posFixed;
    bool isFolowPC = false;  // creeps towards the ship during the warning
    Template effDie;
    Handle<SceneObject> placeEffDestroy;
    Handle<SceneObject> body;
    Template noticeObjectTemplate;
    AudioClip shootSfx;
    float speedBasedOnBackground = 36;  // in excess of the waves' speed

    Handle<SceneObject> alertNotice;
    FieldDrift fall;
};
