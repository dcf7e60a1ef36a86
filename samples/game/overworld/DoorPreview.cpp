// A developer aid for looking at the rooms: DUCK_SETTING_DOORS_PREVIEW=<door id> walks the duck
// through that door a moment after the overworld loads and holds the camera on the room behind
// it, so `game --scene Overworld --screenshot` shows the dressed room; DUCK_SETTING_DOORS_TALK=1
// also opens the room trainer's training list. Off unless set.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Settings.h"
#include "engine/render/Camera.h"
#include "overworld/DoorPlan.h"
#include "overworld/OverworldHelpers.h"
#include "overworld/OverworldParts.h"
#include "overworld/OverworldVavo.h"
#include "overworld/SmoothFollowHardBoundaries.h"
#include "profile/Transition.h"
#include "story/TrainingNPC.h"
#include "training/ProTrainingUI.h"

namespace {
class DoorPreview : public eng::Behaviour {
    ENG_BEHAVIOUR(DoorPreview)
  public:
    eng::Ref<Door> door;
    bool entered = false;
    bool talk = false;
    bool proCard = false;  // DUCK_SETTING_DOORS_TALK=2: the pro card instead of the list

    void Update() override {
        Door* d = door.Get();
        OverworldVavo* duck = OverworldVavo::instance.Get();
        if (entered || !d || !duck || eng::Time::timeSinceLevelLoad() < 1.2f) return;
        entered = true;
        duck->TeleportToPosition(d->GetObject().Position().xy(), false);
        d->vavo = &duck->GetObject();
        d->EnterDoor();
    }
    void LateUpdate() override {
        Door* d = door.Get();
        eng::Camera* cam = eng::Camera::Main();
        if (!entered || !d || !cam || Transition::isTransitioning) return;
        if (static_cast<int>(d->location) > static_cast<int>(Door::Location::proTraining)) return;
        if (auto* follow = cam->GetObject().Get<SmoothFollowHardBoundaries>()) follow->SetEnabled(false);
        eng::Vec3 room = Door::RoomCameraPosition(d->location);
        cam->GetObject().SetPosition({room.x, room.y, -20});
        cam->orthographicSize = 2.5f;
        if (!talk) return;
        talk = false;
        TrainingNPC* trainer = d->location == Door::Location::proTraining ? TrainingNPC::proTrainer.Get()
                                                                          : TrainingNPC::instance.Get();
        if (trainer && !proCard) trainer->OpenUI();
        if (!proCard) return;
        // The dojo's pro card for its own training.
        eng::Object* card = eng::Templates::Instantiate(ProTrainingUI::kTemplate);
        eng::Object* button = GetEngine().CreateObject("Pro Button");
        auto* select = button->AddBehaviour<ProTrainingSelect>();
        select->training = eng::GetAssets().Load<TrainingInfo>("Training/EndurancePro");
        if (card) card->Get<ProTrainingUI>()->SetTraining(select);
    }
};

void BuildPreview(eng::Engine& engine) {
    const std::string id = eng::Settings::Get().String("doors.preview");
    if (id.empty()) return;
    for (const doors::DoorPlacement& p : doors::Plan()) {
        if (id != p.id) continue;
        eng::Object* building = doors::PlaceDoor(engine, p);
        auto* preview = engine.CreateObject("Door Preview")->AddBehaviour<DoorPreview>();
        preview->door = building->GetInChildren<Door>(true);
        preview->talk = eng::Settings::Get().Number("doors.talk", 0) > 0;
        preview->proCard = eng::Settings::Get().Number("doors.talk", 0) > 1;
        return;
    }
    eng::Log::Warning("Door preview: no door \"" + id + "\" in the plan");
}
}  // namespace

ENG_REGISTER(DoorPreview, void, [](eng::TypeBuilder<DoorPreview>&) {})
ENG_OVERWORLD_PART("Door Preview", BuildPreview);
