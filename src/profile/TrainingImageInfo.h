#pragma once
// The look of one skill: its icon, colour and sign, one asset per skill in the folder "Training".
#include "engine/data/Asset.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "profile/Skills.h"

class TrainingImageInfo : public eng::Asset {
    ENG_ASSET(TrainingImageInfo)
  public:
    eng::Color colour = eng::Color::White();
    eng::SpriteRef sprite;
    eng::SpriteRef sign;
    Skills::Skill skill = Skills::Skill::speed;
    ENG_RECORD_EXTENDS(eng::Asset, colour, sprite, sign, skill)
};
