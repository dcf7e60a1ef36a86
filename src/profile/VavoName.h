#pragma once
// One half of a duck's name (the asset's own name is the text) and the look it fits. The name
// parts lie in the folder "Names"; their sorted order decides every seeded name, so renaming or
// adding a part changes the names NPCs are given.
#include "engine/data/Asset.h"
#include "engine/data/Record.h"

class VavoName : public eng::Asset {
    ENG_ASSET(VavoName)
  public:
    enum class Type : int { firstName = 0, lastName = 1 };
    enum class Reference : int { colour = 0, hair = 1, eyes = 2, hat = 3, costume = 4, eyeColour = 5 };

    Type type = Type::firstName;
    Reference reference = Reference::colour;
    int id = 0;     // the hair, eye (counted from 1), hat or costume id that fits
    int minId = 0;  // the body colours that fit, both ends included
    int maxId = 0;
    float minHue = 0;
    float maxHue = 0;
    ENG_RECORD_EXTENDS(eng::Asset, type, reference, id, minId, maxId, minHue, maxHue)
};
