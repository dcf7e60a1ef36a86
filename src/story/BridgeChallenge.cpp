// The guide's scene at the path split: once the bridge the duck crossed has given way behind it,
// her figure at that bridge challenges the duck on the spot: a battle after the left bridge (she
// hands over the Twig Sword for it), a race after the right one.
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "overworld/OverworldParts.h"
#include "overworld/props/BreakBridge.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "story/Dialogue.h"
#include "story/DialogueModel.h"
#include "story/NPC.h"
#include "story/Vozez.h"

namespace bridge_challenge {
constexpr const char* kBattle = "Tutorials/Bridge Battle";
constexpr const char* kRace = "Tutorials/Bridge Race";
constexpr int kTwigSword = 1;
// The bridge gives way a second after the duck steps on it; she speaks once the splash has settled.
constexpr float kDelaySeconds = 1.6f;

// Shown by the breaking bridge; speaks once, through the guide figure nearest the bridge.
class GuideAtTheBridge : public eng::Behaviour {
    ENG_BEHAVIOUR(GuideAtTheBridge)
  public:
    eng::Vec2 bridge;
    float waited = 0;
    bool spoken = false;

    void Update() override {
        if (spoken) return;
        waited += eng::Time::unscaledDeltaTime();
        if (waited < kDelaySeconds || !SaveData::currentSaveProfile.bridgeBroken) return;
        spoken = true;
        NPC* guide = nullptr;
        float nearest = 1e9f;
        for (NPC* npc : GetEngine().FindAll<NPC>()) {
            if (npc->id != Vozez::kNpcId) continue;
            const eng::Vec2 p = npc->GetObject().Position().xy();
            const float d = std::abs(p.x - bridge.x) + std::abs(p.y - bridge.y);
            if (d < nearest) nearest = d, guide = npc;
        }
        const bool left = SaveData::currentSaveProfile.wentLeft;
        const char* path = left ? kBattle : kRace;
        auto challenge = eng::GetAssets().Load<Dialogue>(path);
        if (!guide || nearest > 6 || !challenge) {
            eng::Log::Error(eng::LogText("Bridge scene: expected the guide at the bridge and \"", path,
                                         "\", found ", guide && nearest <= 6 ? "the guide" : "no guide",
                                         " and ", challenge ? "the talk" : "no talk",
                                         "; she does not challenge"));
            return;
        }
        if (left) {
            Items::AddToInventory<Weapon>(kTwigSword);
            SaveData::currentSaveProfile.appearance.weaponID = kTwigSword;
        }
        // Her own talk is the challenge from now on, so a duck that closes it can ask her again.
        guide->dialogue = challenge;
        guide->type = dialogue::TypeOf(challenge.get());
        guide->Speak(challenge);
    }
};

void BuildBridgeScenes(eng::Engine& e) {
    for (BreakBridge* bridge : e.FindAll<BreakBridge>(true)) {
        eng::Object* scene = e.CreateObject("Guide's Bridge Scene", &bridge->GetObject());
        scene->SetActive(false);
        scene->AddBehaviour<GuideAtTheBridge>()->bridge = bridge->GetObject().Position().xy();
        bridge->vozez = eng::ObjectRef(scene);
    }
}

ENG_REGISTER(GuideAtTheBridge, void, nullptr)
}  // namespace bridge_challenge

// After the bridges themselves ("Ways").
ENG_OVERWORLD_PART("Ways Bridge Scenes", bridge_challenge::BuildBridgeScenes);
