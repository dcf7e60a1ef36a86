/*
 * Records a dropped selection by adding one to a shared counter.
 */
#include "core/GamepadSelectionController.h"

void GamepadSelectionController::Deselect() { ++deselectCount; }
