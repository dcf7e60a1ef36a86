#pragma once
// Builds the rock field or the zen garden of a layout (assets/Puzzles) into the scene: walls, rocks
// or sand tiles, and the keeper with the lines of the layout. Returns the root, or null (logged)
// for a layout that is not a puzzle this knows.
#include "engine/core/Engine.h"
#include "overworld/props/PuzzleLayout.h"

namespace puzzles {
eng::Object* PlacePuzzle(eng::Engine& engine, const PuzzleLayout& layout);
}  // namespace puzzles
