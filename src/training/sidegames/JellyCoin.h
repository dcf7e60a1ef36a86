#pragma once
// The jelly coin machine: the player throws the profile's jelly coins, one at a time, into a board of
// pegs; a coin that drops out right of the centre line pays the prize of the nearest prize point
// (coins, tickets, a jelly coin back, a shop item or three levels of a skill), and the profile is
// saved after every prize. A coin that drops out on the left, or sticks, is given back.
#include <memory>
#include <string>
#include <vector>

#include "core/ui/MessageInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"
#include "engine/physics/Contacts.h"
#include "profile/Items.h"
#include "profile/Skills.h"

class MultiAnimate;
class SoftCoin;
namespace eng {
class Camera;
class ParticleSystem;
class SpriteRenderer;
class Text;
class TrailRenderer;
}  // namespace eng

class JellyWinPoint : public eng::Behaviour {
    ENG_BEHAVIOUR(JellyWinPoint)
  public:
    std::shared_ptr<MessageInfo> messageInfo;
    // The first flag set, in this order, decides the prize.
    bool random3Levels = false, coins = false, jellyCoin = false, item = false, tickets = false;
    int coinAmount = 0, ticketAmount = 0;
    Skills::Skill skill = Skills::Skill::speed;  // the skill last raised here
    eng::AssetPtr<Items::Item> prizeItem;        // the item last chosen here

    // Three levels of one skill below 100, or a jelly coin when none is left.
    void RandomSkill();
    // A buyable item near the duck's tier; false when the catalogue has none left to give.
    bool GetPrizeItem();
    // Whether this point's level prize must be paid as a jelly coin instead.
    static bool LevelsRunOut();

    void Start() override;
};

class JellyCoin : public eng::Behaviour, public eng::ContactHandler {
    ENG_BEHAVIOUR(JellyCoin)
  public:
    struct Level {
        eng::ObjectRef gameObject, bg;
    };

    static constexpr eng::Vec2 kHandPosition{-5.05f, -0.39f};
    static constexpr float kBottom = -5.4f;
    static constexpr float kMaxPull = 2.9f, kMinPull = 2, kThrowSpeed = 6;

    std::vector<Level> levels;
    eng::Vec3 mouseStart{};
    eng::Ref<eng::SpriteRenderer> guide;
    eng::Ref<eng::ParticleSystem> confetti;
    eng::ObjectRef holding, released;
    std::string jellySplat = "Jelly Splat";  // template made at every contact point
    bool thrown = false;
    bool firstShot = true;
    float delay = 0;
    eng::Ref<eng::Text> coinCount, title;
    std::vector<eng::Ref<JellyWinPoint>> winPoints;
    std::shared_ptr<MessageInfo> coinLostMessage, coinStuckMessage;
    float stuckTime = 0;
    eng::Ref<MultiAnimate> instructions;
    bool aiming = false;
    // Set while a new coin is on its way to the hand; aiming waits for it so no throw is undone.
    bool resetPending = false;
    // The keyboard's aim, nudged by the arrow keys and kept between throws.
    eng::Vec2 keyAim{1.9f, 1.9f};
    eng::Camera* camera = nullptr;

    static inline eng::Ref<JellyCoin> instance;
    // The seeded source of the prize draws (skills, items, the prize tune).
    static eng::Random& Rng();

    // Which board the overworld position y opens: below 57 the first, below 108 the second.
    static int BoardFor(float overworldY);
    // The slingshot pull as a throw: absolute components, at most kMaxPull long; false (and no
    // throw) when a component is below 0.1. A pull shorter than kMinPull throws at kMinPull.
    static bool ThrowVector(eng::Vec2 pull, eng::Vec2& launch);
    // The active point nearest `at`; ties go to the one that joined first.
    JellyWinPoint* NearestPoint(eng::Vec2 at) const;

    void GivePrize(JellyWinPoint& point);
    void Reset();
    void HideArms();
    // The coin's body and its parts.
    SoftCoin* Soft() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionBegin(const eng::Collision2D& c) override;

  private:
    void Aim();
    void Fly();
    void Throw(eng::Vec2 launch);
    void WinPrize(eng::Vec2 at);
    void ScheduleReset(float seconds);
    void ParkOffScreen();
    eng::Routine PrizeTune(std::string clip);
};

class JellyCamera : public eng::Behaviour {
    ENG_BEHAVIOUR(JellyCamera)
  public:
    eng::ObjectRef coin;
    std::vector<eng::ObjectRef> levelWinPoints, ticketLevelWinPoints;
    std::vector<eng::ObjectRef> itemWinPoints, ticketItemWinPoints;

    static inline eng::Ref<JellyCamera> instance;
    // Whether the catalogue still holds an item the machine may give.
    static bool AnyPrizeItemLeft();
    // Leaves for the overworld, giving back a coin in flight once.
    void Quit();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
