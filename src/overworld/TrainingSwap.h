#pragma once
// A training building's sign: which training the building offers on each route or choice.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "profile/TrainingImageInfo.h"
#include "training/TrainingInfo.h"

class TrainingSwap : public eng::Behaviour {
    ENG_BEHAVIOUR(TrainingSwap)
  public:
    eng::AssetPtr<TrainingImageInfo> main, secondary;
    eng::AssetPtr<TrainingInfo> normal, variable;
    bool playerChoosesTraining = false;
    bool done = false, done2 = false;

    // Whether the bridge at the path split still stands (until then the sign keeps its art).
    static bool BridgeNotBroken();

    void SetIcons();
    // Enters the door beside this sign.
    void EnterDoor();

    void Start() override;
    void Update() override;

  private:
    void ShowSign(const eng::AssetPtr<TrainingImageInfo>& info);
};
