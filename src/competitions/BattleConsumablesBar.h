#pragma once
// Builds the five-slot consumables bar under a race's or a battle's canvas (race: items 1 to 5 at
// the lower left, above the rush prompt; battle: items 6 to 10 at the bottom centre).
namespace eng {
class Object;
}

eng::Object* BuildConsumablesBar(eng::Object* canvas, bool race);
