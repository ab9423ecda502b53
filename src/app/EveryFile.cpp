/*
 * Loads the data and animation documents, runs the readers, then checks the keys of templates and
 * scenes; an exception from a step ends the start.
 */
#include "app/EveryFile.h"

#include "engine/data/Resources.h"
#include "engine/scene/ObjectBuilder.h"

void CheckEveryFile() {
    for (const char* folder : {"Data", "Animations"}) {
        for (const std::string& name : Resources::List(folder)) Resources::Document(folder, name);
    }
    Resources::RunReaders();
    for (const char* folder : {"Templates", "Scenes"}) {
        for (const std::string& name : Resources::List(folder))
            ObjectBuilder::CheckKeys(Resources::Document(folder, name));
    }
}
