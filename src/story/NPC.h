#pragma once
// An NPC of the overworld: it finds its dialogue by id, takes its type from the dialogue's kind,
// wears an icon, turns to the duck next to it and speaks through the big box or a bubble. When it
// opens the big box it hands itself over as the opponent of a race or battle.
#include <string>
#include <vector>

#include "competitions/BattleState.h"
#include "competitions/RaceState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "profile/ItemType.h"
#include "profile/NPCPrize.h"
#include "profile/Skills.h"
#include "profile/VavoStats.h"

namespace eng {
class Animator;
class Object;
class SpriteRenderer;
}  // namespace eng
class Dialogue;
class VavoGraphics;

class NPC : public eng::Behaviour {
    ENG_BEHAVIOUR(NPC)
  public:
    enum class Type : int {
        normal = 0,
        race = 1,
        battle = 2,
        boss = 3,
        quest = 4,
        shop = 5,
        training = 6,
        vozez = 7
    };

    // One reward.
    using Prize = NPCPrize;
    using PrizeType = NPCPrize::Type;

    // The per-skill correction laid over the level the difficulty map gives: level offsets, and no
    // XP at all in a skill the NPC lacks.
    struct StatsAdjustment {
        bool canSwim = true, canFly = true, canJump = true, canSpecial = true;
        int speed = 0, strength = 0, health = 0, endurance = 0, special = 0, jumping = 0, flying = 0,
            swimming = 0;
        ENG_RECORD(canSwim, canFly, canJump, canSpecial, speed, strength, health, endurance, special, jumping,
                   flying, swimming)

        // The adjusted copy: new XP, the level fields of `stats` left as they were.
        VavoStats Apply(VavoStats stats) const;
    };

    // The icon above the head: a challenge marker, a quest preview bubble or the talk prompt,
    // grown and shrunk on real time as `state` changes.
    struct Icon {
        eng::Object* gameObject = nullptr;
        eng::Object* competitor = nullptr;
        eng::Object* speech = nullptr;
        eng::Object* click = nullptr;
        eng::SpriteRenderer* icon = nullptr;
        std::string battleIcon = "Npc/Battle", raceIcon = "Npc/Race", questIcon = "Npc/Quest",
                    bossIcon = "Npc/Boss", grandDojoIcon = "Npc/Master";
        eng::Color lowColour{0.45f, 0.85f, 0.45f, 1}, midColour{1.0f, 0.78f, 0.25f, 1},
            highColour{0.95f, 0.3f, 0.3f, 1};
        std::string state = "none";  // none, competitor, speech or click

        // Makes the icon 3.5 above the parent once and sets it up for the NPC there.
        void Instantiate(eng::Object& parent, NPC& npc);
        void Init(NPC& npc);
        void SetUpNoIcon();
        void SetUpMasterIcon();
        void SetupTrainingIcon(Skills::Skill skill);
        void HideClickVariations();
        // The preview bubble's width follows its text.
        void FitSpeech();
        // The challenge scale: 0 far weaker than the duck, 1 far stronger.
        eng::Color ColourAt(float t) const;
        eng::Routine Animate();
        eng::Object* Element(const std::string& name) const;
    };

    Icon icon;
    VavoGraphics* vavoGraphics = nullptr;
    eng::Animator* animator = nullptr;
    bool turning = false;
    int id = 0;
    eng::AssetPtr<Dialogue> dialogue;
    bool readyToSpeak = true;
    bool interruptCurrentDialogue = false;
    bool overrideName = false;
    std::string npcName;
    Type type = Type::normal;
    VavoStats stats;
    StatsAdjustment statsAdjustment;
    std::vector<Prize> prizes;
    bool moveAfterBeaten = false;
    eng::Vec3 amountToMove;
    BattleState::ArenaType battleArena = BattleState::ArenaType::grasslands;
    RaceState::AreaType raceArea = RaceState::AreaType::grasslands;
    bool interactable = true;
    bool autoSpeak = false;
    bool onScreen = false;
    float i = 0;

    // Every dialogue asset, read from the folder on the first miss and kept for the whole run.
    static inline std::vector<eng::AssetPtr<Dialogue>> dialogues;
    static inline bool dialoguesLoaded = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    // Decides between the big box and the bubble and speaks.
    virtual void SetupAndSpeak();
    // Opens the big box for this NPC a frame later, and hands the NPC over as the opponent.
    virtual void Speak(const eng::AssetPtr<Dialogue>& dialogue);
    // Says one line in the bubble, only while on screen.
    void Speak(const std::string& text, bool playSFX);
    // The neighbour test of the four tiles round the NPC.
    void Turn();
    void Turn(int direction);
    void UpdateNPCInfo();
    static void UpdateAllNPCInfos();
    // Copies this NPC's looks into the big box's portrait.
    void UpdateBigDialogueDG();
    float GetAverageLevelDifferenceIndex() const;
    bool beatenEnemy() const;
    std::string DisplayName() const;
    // The hand-over into the race and battle statics and the prize list.
    void HandOver() const;
    void PlayVoice() const;

    static eng::AssetPtr<Dialogue> GetDialogue(int id);
    // One of the sixteen voices: "NPC " and (id mod 16) + 1.
    static std::string VoiceName(int id);
    // Whether the NPC only says its bubble line rather than opening the big box.
    static bool SpeaksSmall(const Dialogue& dialogue, int id);

  private:
    bool OnScreen(float left, float right, float below, float above) const;
    void TurnDucks(int vavoDirection, int npcDirection);
    int progress() const;
    eng::Routine PrepareToSpeak(int vavoDirection);
    eng::Routine SpeakIfNotMoving(eng::AssetPtr<Dialogue> dialogue);
    eng::Routine SpeakSmallIfNotMoving(std::string text, bool playSFX);
    eng::Routine ChangeDirection(int direction);
    eng::RoutineRef iconRoutine_;
};
