#pragma once
// The race scene's controller. The starting scene writes the opponent's fields below, then loads
// "Race"; the race reads them once when it starts, builds the course and the field, and runs the
// energy, rush, end timer and finish.
#include <functional>
#include <string>
#include <vector>

#include "competitions/GuideLessons.h"
#include "competitions/RaceState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "profile/VavoAppearance.h"
#include "profile/VavoStats.h"

class RaceData;
class RaceVavo;
class RaceCameraFollowGroup;
class VavoGraphics;
namespace eng {
class Image;
class Text;
class VirtualCamera;
class SpriteRenderer;
}  // namespace eng

// How a course's ground looks: textures under assets/.
struct CourseLook {
    std::string fillTexture = "Sprites/Terrain/Soil";
    std::string edgeTexture = "Sprites/Terrain/Grass";
};

class Race : public eng::Behaviour, public RaceState {
    ENG_BEHAVIOUR(Race)
  public:
    // One duck over the line, kept by value so the results never point into the unloaded race.
    struct Finisher {
        int id = -1;  // the NPC id of a rival, -1 for the player
        bool isPlayer = false;
        std::string name;
        VavoAppearance appearance;
        int racerId = 0;  // the racer's number: 0 the player, 1 upwards the rivals in field order
        ENG_RECORD(id, isPlayer, name, appearance, racerId)
    };

    // A screen rectangle (viewport units) over an on-screen button where a click is no rush.
    struct ClickArea {
        eng::Vec2 bottomLeft;
        eng::Vec2 topRight;
        ENG_RECORD(bottomLeft, topRight)
    };

    // The look of one area: pictures by sprite name, objects switched on, the results' terrain.
    struct Area {
        AreaType type = AreaType::grasslands;
        std::string bg;
        std::string mg;
        std::vector<eng::ObjectRef> extras;
        std::string resultsTerrain;
        std::string far;  // the farthest parallax picture
        CourseLook look;
        eng::Color sky{0.6f, 0.85f, 1, 1};
    };

    // The course chosen for the rival, kept for the next race that names none.
    static inline eng::AssetPtr<RaceData> raceToLoad;

    // The order in which the ducks crossed the line in the last race.
    static inline std::vector<Finisher> finishers;

    // The area's pictures and terrain for the results screen, by sprite and texture name.
    static inline std::string resultsBackgroundSprite, resultsMidgroundSprite, resultsTerrainMaterial;

    static inline eng::Ref<Race> instance;
    static inline float energy = 1;
    static inline float boost = 1;
    static inline bool boosting = false;
    static inline bool coffeeBoost = false;
    static inline bool sleeping = false;

    // Scene fields.
    eng::Ref<eng::Text> tapToRush, raceEnding, position;
    std::vector<eng::Ref<eng::Text>> hudCaptions;
    // The colour the words over the course take: ink, or white under a dark sky.
    static eng::Color HudInk(eng::Color sky);
    eng::ObjectRef raceEndingObject;
    eng::Ref<eng::Image> energyBar, energyBar2, energyBarB, energyBarB2;
    eng::ObjectRef consumables;
    std::vector<ClickArea> bannedClickAreas;
    eng::TemplateRef bananaPrefab;
    eng::TemplateRef npcPrefab;
    eng::Ref<eng::VirtualCamera> cam;
    bool confiner = true;  // the camera keeps inside the course's bounds
    eng::Ref<RaceCameraFollowGroup> raceCameraFollowGroup;
    eng::Ref<RaceVavo> player;
    std::vector<Area> areas;
    eng::Ref<eng::SpriteRenderer> background, midground, farground;
    CourseLook look;
    eng::ObjectRef quitButton, countdown;
    float raceEndTimer = 10;
    bool asleep = false;
    bool lowEnergy = false;
    bool giveEnergyBarWhenTimeRestarts = false;
    bool finished = false;
    bool tutorial = false;
    bool started = false;  // a course was chosen and placed
    eng::ObjectRef race;
    std::vector<eng::ObjectRef> npcObjects;
    int npcID = 1;
    // The guide's lessons of the tutorial race, shown in the big box, which counts them.
    GuideLessons lessons;
    bool tutorialDone = false;
    int TutorialStep() const;
    void ShowTutorialStep();
    // The scene picked at the end of the race (for the log and tests).
    std::string nextScene;

    // Set-up (RaceSetup.cpp).
    void SetAreaGraphics();
    // Picks `raceToLoad` by the NPC, the chosen course or the remembered one; false when none.
    static bool ChooseCourse();
    void LoadRace();
    static eng::Vec3 GetLocalStartPosition(eng::Object& course);
    void LoadNPC(const RaceDataNPC& npc);
    void LoadNPC(const VavoAppearance& appearance, const VavoStats& stats);
    static void LoadAuxillaryNPC(RaceVavo& npc);
    // The drawn XP of a similar rival, from two factors (upper 0..0.2, lower -0.2..0) and a draw per
    // skill in 0..1.
    static VavoStats DrawSimilarStats(const VavoStats& main, float upper, float lower,
                                      const std::function<float()>& unit);

    // Running (RaceRun.cpp).
    bool BoostClicked();
    void UpdateEnergyBars();
    // Below this much energy the rush prompt stays dim: a rush would bring sleep nearer.
    static constexpr float kRushPromptEnergy = 0.3f;
    // Brightens the rush prompt when a rush pays and dims it while one runs or the energy is low.
    void UpdateRushPrompt(float dt);
    static float Lerp100(float min, float max, float value);
    void Finish();
    bool PlayerHasFinished() const;
    std::vector<eng::Object*> allRacers() const;
    eng::Vec3 playerStartPosition() const;
    void Pause();
    void Retry();
    void Quit();
    eng::Routine Coffee();
    void Lasso();
    void Banana();
    void FrostBite();
    // Which scene follows the end of the race (the finish table).
    static std::string FinishScene(bool bossFight, bool playerFirst, bool tutorialRace);
    // Whether the finish rule holds for this many finishers.
    static bool FinishRuleHolds(int finisherCount, int courseRivals, bool inTournament, bool facingChampion);
    // Clears the statics of one race run; registered to run as the "Race" scene loads.
    static void ResetRunStatics();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void RecordFinisher(RaceVavo& racer);
    friend class FlagPole;
};
