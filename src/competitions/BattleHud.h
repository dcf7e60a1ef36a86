#pragma once
// Builders of the battle scene's interface; they wire what they build into the controller.
class Battle;
namespace eng {
class Object;
}

void BuildBattleHud(Battle& battle, eng::Object* canvas);
void BuildOpeningPanel(Battle& battle, eng::Object* canvas);
