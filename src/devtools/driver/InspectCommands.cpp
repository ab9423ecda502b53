// The driver's commands for looking at the game: pictures and the object tree.
#include <fmt/core.h>

#include <fstream>
#include <ostream>

#include "devtools/driver/Driver.h"
#include "devtools/driver/ObjectPath.h"
#include "engine/render/Graphics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace {

void Shoot(Driver&, const Arguments& arguments) {
    std::ofstream file(arguments.Text(0), std::ios::binary);
    // The flush belongs inside the test: without it, an error in writing the last buffered bytes
    // would show only when the file closes, unnoticed. A file that did not open fails here too.
    if (!(file << Graphics::CapturePng() << std::flush)) throw std::runtime_error("cannot write the file");
}

void PrintTree(std::ostream& output, const SceneObject& object, int depth) {
    output << std::string(2 * depth, ' ') << object.name;
    if (!object.IsActive()) {
        // An inactive object ends its branch: its position, components and children are left out.
        output << " (inactive)\n";
        return;
    }
    const Vec3 position = object.Position();
    output << fmt::format("  at {:.1f} {:.1f} {:.1f} ", position.x, position.y, position.z);
    for (int i = 0; i < object.ComponentCount(); ++i) output << ' ' << object.ComponentAt(i).Type().name;
    output << '\n';
    for (int i = 0; i < object.ChildCount(); ++i) PrintTree(output, object.Child(i), depth + 1);
}

// With a path, prints that object and what is below it; without one, each child of the root as a
// tree of its own.
void PrintTrees(Driver& driver, const Arguments& arguments) {
    if (arguments.Count() > 0) return PrintTree(driver.Output(), RequireObjectAt(arguments.Text(0)), 0);
    for (const SceneObject* object : World::Root().Children()) PrintTree(driver.Output(), *object, 0);
}

// Building the array registers the commands; nothing reads it afterwards. Each usage is a single
// word, so both take at most one argument.
const Driver::Command kCommands[] = {
    {"shot", "FILE.png", Shoot},
    {"tree", "[/PATH]", PrintTrees},
};

}  // namespace
