// The marker of the next rival on the board whose score the battle can overtake. The wave system says whom to show.
#pragma once

#include <string>

#include "core/popups/BaseManager.h"
#include "engine/render/Sprite.h"

class Animator;
class Image;
class Text;

class PassUserController : public Component {
    COMPONENT(PassUserController, Component)

public:
    // Slides the current rival out and this one in, after any earlier change has played.
    RoutineHandle DoShow(const std::string& userName, const std::string& userScore, const std::string& userAvatar);
    RoutineHandle DoBegin();
    RoutineHandle DoEnd();
    // With no picture it shows the default one.
    void DoSetValues(const std::string& score, const std::string& name, Sprite avatar);

private:
    void FitName();
    Routine RoutineShow(RoutineHandle earlier, std::string name, std::string score, std::string avatarUrl);
    Routine RoutineBegin(RoutineHandle earlier);
    Routine RoutineEnd(RoutineHandle earlier);
    void DoSetValues(const std::string& score, const std::string& name, const std::string& avatarUrl);
    void DoRefreshAvatar(Sprite avatar);

    Handle<Text> textScore;
    Handle<Text> textName;
    float maxWidthTextName = 0;  // A longer name is wrapped; 0 for no limit.
    Handle<Image> spriteRendererAvatar;
    Handle<Animator> anim;
    Sprite spriteAvatarDefault;

    RoutineHandle lastChange;
    std::string urlAvatar;
};

class PassUserManager : public BaseManager<PassUserManager, PassUserController> {
public:
    static RoutineHandle DoShow(const std::string& name, const std::string& Score, const std::string& imageAvatar,
                                bool isHigherScore = true);
    static RoutineHandle DoHide();

private:
    SceneObject* GetParent() const override;
};
