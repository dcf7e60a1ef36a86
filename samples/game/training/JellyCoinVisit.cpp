// "JellyCoin Visit": the jelly coin machine with five jelly coins in the pocket and a hand that
// throws one by itself a second in, to look at a coin in flight. "JellyCoin Visit Heights" shows
// the city heights' board.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "profile/SaveData.h"
#include "training/sidegames/JellyCoin.h"
#include "training/sidegames/SoftCoin.h"

namespace jelly_visit {
class AutoThrow : public eng::Behaviour {
    ENG_BEHAVIOUR(AutoThrow)
  public:
    int frames = 0;
    void Update() override {
        JellyCoin* m = JellyCoin::instance.Get();
        if (!m || ++frames != 60 || m->thrown) return;
        SoftCoin* soft = m->Soft();
        if (!soft) return;
        soft->SetKinematic(false);
        soft->SetVelocity(eng::Vec2{1.6f, 2.2f} * JellyCoin::kThrowSpeed);
        m->thrown = true;
        SaveData::currentSaveProfile.jellyCoins -= 1;
    }
};

void Build(eng::Engine& e, float overworldY) {
    SaveData::currentSaveProfile.jellyCoins = 5;
    SaveData::currentSaveProfile.overworldPosition.y = overworldY;
    if (const eng::SceneInfo* machine = eng::SceneRegistry::Get().Find("JellyCoin")) machine->build(e);
    e.CreateObject("Auto Throw")->AddBehaviour<AutoThrow>();
}
ENG_REGISTER(AutoThrow, void, [](eng::TypeBuilder<AutoThrow>&) {})
}  // namespace jelly_visit

ENG_SCENE("JellyCoin Visit", -1, [](eng::Engine& e) { jelly_visit::Build(e, 0); })
ENG_SCENE("JellyCoin Visit Heights", -1, [](eng::Engine& e) { jelly_visit::Build(e, 130); })
