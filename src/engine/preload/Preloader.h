// Put on an object of a scene that must not stutter. As the scene's first frames are drawn, behind the loading screen,
// the atlas is emptied, all that is listed is read and rasterised, and the sound effects are loaded. None of it costs
// anything while no frame is drawn, as in the driver.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Template.h"

class DrawList;

class Preloader : public Component {
    COMPONENT(Preloader, Component)

public:
    // For what the game chooses as the scene starts: the world art of these templates and of all that they name.
    static void PreloadWorldArt(std::vector<Template> roots);

    // Files and folders of Resources/Art, for a world camera. An actor is prepared part by part. With any, the art
    // of every object in the scene is prepared too, active or not.
    std::vector<std::string> world;
    // The same, for pictures that code puts into images, at about their native size.
    std::vector<std::string> canvas;
    // Folders of Resources/Templates.
    std::vector<std::string> templates;
    // Templates to rehearse (see Rehearsal.h), each with the names of its objects whose text may be any words.
    std::map<std::string, std::vector<std::string>> rehearsed;

    void Validate() const override;
    void OnWake() override;
    void OnDestroy() override;

private:
    void PreloadWorld(DrawList& list);
    void PreloadInterface(DrawList& list) const;
};
