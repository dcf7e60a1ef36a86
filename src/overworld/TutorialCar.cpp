#include "overworld/TutorialCar.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "profile/SaveData.h"

void TutorialCar::Update() {
    i += eng::Time::deltaTime() * speed;
    if (i > 1) {
        i = 0;
        if (!sprites.empty())
            if (auto* r = GetObject().Get<eng::SpriteRenderer>())
                r->sprite = eng::Sprites::Load(
                    sprites[eng::GlobalRandom().Range(0, static_cast<int>(sprites.size()))]);
    }
    GetObject().SetLocalPosition(startPosition + (endPosition - startPosition) * i);
}

ENG_REGISTER(TutorialCar, void, [](eng::TypeBuilder<TutorialCar>& t) {
    t.Field("startPosition", &TutorialCar::startPosition)
        .Field("endPosition", &TutorialCar::endPosition)
        .Field("i", &TutorialCar::i)
        .Field("speed", &TutorialCar::speed)
        .Field("sprites", &TutorialCar::sprites);
})

namespace tutorial_car {
// The near lane of the road along the foot of the Nest's yard, west to east, from past one edge
// of the view to past the other, so the car never pops in or out in sight; its wheels sit high
// enough on the lane to show whole on a wide screen too.
constexpr eng::Vec3 kRoadWest{-22, -19.55f, 0};
constexpr eng::Vec3 kRoadEast{22, -19.55f, 0};

void BuildTutorialCar(eng::Engine& e) {
    // Nothing below Egg Island is seen again once the tutorial is done.
    if (SaveData::currentSaveProfile.completedTutorial) return;
    eng::Object* o = e.CreateObject("Tutorial Car");
    o->SetActive(false);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    auto* car = o->AddBehaviour<TutorialCar>();
    car->startPosition = kRoadWest;
    car->endPosition = kRoadEast;
    car->speed = 0.1f;  // ten seconds a crossing: an unhurried Sunday drive
    car->sprites = {"Overworld/CarRed", "Overworld/CarBlue", "Overworld/CarYellow"};
    r->sprite = eng::Sprites::Load(car->sprites.front());
    r->sortingOrder = overworld::RowOrder(kRoadWest.y) + 60;
    o->SetPosition(kRoadWest);
    o->SetActive(true);
}
}  // namespace tutorial_car

ENG_OVERWORLD_PART("Tutorial Car", tutorial_car::BuildTutorialCar);
