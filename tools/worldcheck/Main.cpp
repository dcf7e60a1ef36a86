#include "Checks.h"

#include <iostream>

// Checks the world plan tables: every id unique, every reference resolved, every fact the game
// fixes at its value, and every route walkable from the tutorial to the credits.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: worldcheck <folder of world tables>\n";
        return 2;
    }
    worldcheck::World world;
    worldcheck::Problems problems;
    worldcheck::LoadWorld(argv[1], world, problems);
    worldcheck::CheckZones(world, problems);
    worldcheck::CheckNpcs(world, problems);
    worldcheck::CheckQuestsAndObjectives(world, problems);
    worldcheck::CheckItemsAndVenues(world, problems);
    worldcheck::CheckPlacesAndPickups(world, problems);
    worldcheck::CheckPinned(world, problems);
    worldcheck::CheckWalks(world, problems);

    if (problems.Empty()) {
        std::cout << "worldcheck: " << world.zones.size() << " zones, " << world.npcs.size() << " NPCs, "
                  << world.quests.size() << " quests, " << world.objectives.size() << " objectives, "
                  << world.doors.size() << " doors: no problems\n";
        return 0;
    }
    for (const std::string& p : problems.List()) std::cout << "worldcheck: " << p << "\n";
    std::cout << "worldcheck: " << problems.List().size() << " problem(s)\n";
    return 1;
}
