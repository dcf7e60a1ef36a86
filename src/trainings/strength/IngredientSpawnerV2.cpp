// The kitchen's spawner: draws recipes, sends ingredients (and now and then a coin) across, forces
// the needed one after a few wrong ones, handles right cuts, throws the finished dish to the waiter
// and keeps the recipe display (icon row, progress ring, the waiter's speech bubble) up to date.
#include <algorithm>
#include <cmath>

#include "core/tween/MultiAnimate.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "training/Coin.h"
#include "training/TrainingGame.h"
#include "trainings/strength/StrengthPro.h"

namespace ingredient_spawner {
// One row per stage from 0 to 4. Only the last sets the flag that makes Spawn use Stage4Spawn, and
// balls occur in stages 1 and 3.
const StrengthProStage kStages[5] = {
    {3, false, 3, 4, StrengthProStage::Balls::none}, {4, false, 3, 4, StrengthProStage::Balls::floor},
    {5, false, 4, 5, StrengthProStage::Balls::none}, {6, false, 4, 5, StrengthProStage::Balls::mixed},
    {7, true, 5, 6, StrengthProStage::Balls::none},
};
// Serves interface images and world sprites alike by setting whichever component the object has;
// an unset link does nothing.
void ShowSprite(eng::ObjectLink& link, const std::string& sprite) {
    eng::Object* o = link.Get();
    if (!o) return;
    if (auto* image = o->Get<eng::Image>()) image->sprite = eng::Sprites::Load(sprite);
    if (auto* r = o->Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(sprite);
}
void Show(eng::ObjectLink& link, bool on) {
    if (eng::Object* o = link.Get()) o->SetActive(on);
}
}  // namespace ingredient_spawner

// Out of range stages use the nearest row, so 7 gives the last and -1 the first.
const StrengthProStage& StrengthProStageFor(int stage) {
    return ingredient_spawner::kStages[std::clamp(stage, 0, 4)];
}

// Keeps what follows the last slash: "a/b/Carrot" gives "Carrot", and a name without a slash is
// returned whole.
std::string IngredientName(const std::string& sprite) {
    const size_t slash = sprite.find_last_of('/');
    return slash == std::string::npos ? sprite : sprite.substr(slash + 1);
}

// Clears all the static state of the kitchen, including the link to a thrown dish, which would
// otherwise outlive its scene.
void IngredientSpawnerV2::ResetStatics() {
    objectToCut.clear();
    ingredientCut = false;
    currentFruit.clear();
    spikeSpawn = false;
    standing = true;
    canDie = false;
    LookAtIngredient::recipeTarget = {};
}

// The smaller reset: it leaves the needed ingredient and the list of spawned ones as they are.
void IngredientSpawnerV2::ResetVariables() {
    ingredientCut = false;
    standing = true;
    canDie = false;
}

void IngredientSpawnerV2::Start() {
    // A run left from the pause menu never reached an end-of-run reset: start clean, including a
    // spike ball request left from a stage that has none.
    ingredientCut = false;
    currentFruit.clear();
    spikeSpawn = false;
    standing = true;
    canDie = false;
    if (eng::Camera* cam = CameraFinder::camera(); cam && cam->Aspect() <= 1.4f)
        cam->GetObject().Translate({1, 0, 0});
    // The level must be known before NewRecipe, which uses it to limit the length of the recipe.
    levelcode = TrainingGame::GetLevel();
    NewRecipe();
    // The book is empty when no recipe fits the stage, so the first entry is read only after a
    // check.
    if (!cookBook.empty()) SetObjectToCut(cookBook[0]);
    if (!recipes.empty())
        ingredient_spawner::ShowSprite(recipeUISprite, recipes[currentRecipe].finishedRecipe);
    if (eng::Object* w = waiter.Get()) {
        // This is the spot WaiterMovement walks back to when there is no dish to catch.
        waiterPos = w->Position();
        waiterRB = w->Get<eng::Rigidbody2D>();
    }
    // At least 1, so an empty book does not count as finished in Spinner with no cut made.
    cutTotal = std::max(1, static_cast<int>(cookBook.size()));
    // The card and the bubble show the first recipe behind the start panel already.
    IconRow();
    ingredient_spawner::ShowSprite(trainerIngredientIcon, objectToCut);
    // SetObjectToCut above began a bubble swap; the icon is already in place, so the animation is
    // cancelled.
    swapProgress_ = -1;
}

// Draws evenly among the recipes that are not empty and short enough for the stage, and copies up
// to five ingredients into cookBook. If none fits, cookBook stays empty, and Spawn and HandleCut
// then do nothing with it.
void IngredientSpawnerV2::NewRecipe() {
    cookBook.clear();
    const int most = StrengthProStageFor(levelcode).mostIngredients;
    std::vector<int> fit;
    for (size_t i = 0; i < recipes.size(); ++i)
        if (static_cast<int>(recipes[i].ingredientSprite.size()) <= most &&
            !recipes[i].ingredientSprite.empty())
            fit.push_back(static_cast<int>(i));
    if (fit.empty()) {
        eng::Log::Warning("Strength Pro: no recipe of at most " + std::to_string(most) + " ingredients");
        return;
    }
    currentRecipe = fit[eng::GlobalRandom().Range(0, static_cast<int>(fit.size()))];
    const auto& list = recipes[currentRecipe].ingredientSprite;
    cookBook.assign(list.begin(), list.begin() + std::min<size_t>(list.size(), 5));
}

// Changes the needed ingredient and its sign at once. The waiter's bubble follows later: the
// sprite is kept in swapSprite_ until Bubble has shrunk to nothing.
void IngredientSpawnerV2::SetObjectToCut(const std::string& sprite) {
    objectToCut = sprite;
    ingredient_spawner::ShowSprite(ingredientUISprite, sprite);
    swapSprite_ = sprite;
    swapProgress_ = 0;
}

// A finished cut is handled before spawning, so an ingredient made in the same frame already
// follows the new order. The display steps come last and show the result of both.
void IngredientSpawnerV2::Update() {
    if (eng::Time::timeScale() < 0.5f) return;
    const float dt = eng::Time::deltaTime();
    // Takes the waiter's resting place again, once, when the first dish is thrown.
    if (!doonce && recipeToCatch) {
        doonce = true;
        if (eng::Object* w = waiter.Get()) waiterPos = w->Position();
    }
    // A factor on the spawn delays: it falls by 0.1 per 30 seconds down to about 0.5, so
    // ingredients come up to twice as often as at 1.
    if (increaseSpeeds > 0.5f) increaseSpeeds -= dt / 300;
    if (standing) neededArmed_ = true;
    if (ingredientCut) HandleCut();
    timerToSpawn -= dt;
    if (timerToSpawn <= 0) Spawn();
    WaiterMovement();
    Spinner();
    IconRow();
    Bubble();
}

// Moves on by one ingredient, or on the last one throws the dish, pays a coin and double XP and
// draws the next recipe. The flag is cleared first, so one cut is counted once.
void IngredientSpawnerV2::HandleCut() {
    ingredientCut = false;
    if (cookBook.empty()) return;
    cutCount += 1;
    const float xp = xpMultipliers[std::clamp(levelcode, 0, static_cast<int>(xpMultipliers.size()) - 1)];
    if (currentIngredientID + 1 < static_cast<int>(cookBook.size())) {
        currentIngredientID += 1;
        TrainingGame::AddXP(xp);
    } else {
        auto& random = eng::GlobalRandom();
        const eng::Vec3 from = vavo ? vavo.Get()->Position() : GetObject().Position();
        if (eng::Object* dish = eng::Templates::Instantiate(dishTemplate, from + eng::Vec3{1, 1, 0})) {
            // WaiterMovement chases whatever is bound here, and goes home when the link is empty.
            recipeToCatch.Bind(dish);
            LookAtIngredient::recipeTarget = eng::ObjectRef(dish);
            // The picture must be taken before NewRecipe below replaces currentRecipe.
            if (auto* r = dish->Get<eng::SpriteRenderer>())
                r->sprite = eng::Sprites::Load(recipes[currentRecipe].finishedRecipe);
            if (auto* rb = dish->Get<eng::Rigidbody2D>()) {
                rb->SetAngularVelocity(static_cast<float>(random.Range(50, 300)));
                rb->SetVelocity(
                    {static_cast<float>(random.Range(2, 4)), static_cast<float>(random.Range(8, 12))});
            }
        }
        TrainingGame::CollectCoin(1, GetObject().Position());
        TrainingGame::AddXP(2 * xp);
        // Back to the start before the new book is drawn, since the old index could lie beyond a
        // shorter recipe.
        currentIngredientID = 0;
        NewRecipe();
    }
    // The charged-jump duck clears `standing` while in the air: the needed one then changes once a jump.
    if (!standing && !neededArmed_) return;
    // The first cut of a jump uses this up, and Update sets it again once the duck is standing.
    if (!standing) neededArmed_ = false;
    if (currentIngredientID < static_cast<int>(cookBook.size()))
        SetObjectToCut(cookBook[currentIngredientID]);
}

void IngredientSpawnerV2::Spawn() {
    if (cookBook.empty()) {
        // Without a recipe there is nothing to send, so it looks again after a second.
        timerToSpawn = 1;
        return;
    }
    if (StrengthProStageFor(levelcode).mustNotEscape)
        Stage4Spawn();
    else
        NormalSpawn();
}

// Picks a random index but forces the needed one after threshold calls: with 3, three picks are
// random and the fourth is certain. It counts calls, not misses, so a lucky pick does not restart
// the count. The book must not be empty.
int IngredientSpawnerV2::NextCount(int threshold) {
    wrongFruitCount += 1;
    if (wrongFruitCount > threshold) {
        wrongFruitCount = 0;
        return currentIngredientID;
    }
    return eng::GlobalRandom().Range(0, static_cast<int>(cookBook.size()));
}

// Creates one ingredient with its sprite and its name, which carries the cutting rule. It returns
// null when the template gives no object.
eng::Object* IngredientSpawnerV2::MakeIngredient(const std::string& sprite, eng::Vec3 at) {
    eng::Object* o = eng::Templates::Instantiate(ingredientTemplate, at);
    if (!o) return nullptr;
    if (auto* r = o->Get<eng::SpriteRenderer>()) r->sprite = eng::Sprites::Load(sprite);
    CanYouCut(*o, sprite);
    return o;
}

// Sends a coin one time in ten; otherwise a single ingredient three times in four, or else a pair,
// which comes to 67.5 and 22.5 percent overall. The next delay is set for all three cases.
void IngredientSpawnerV2::NormalSpawn() {
    auto& random = eng::GlobalRandom();
    const eng::Vec3 at = GetObject().Position();
    // Rolled separately, so a spike ball request can come along with a coin or with ingredients.
    if (random.Value() < 0.075f) spikeSpawn = true;
    if (random.Value() < 0.1f) {
        eng::Object* coin =
            eng::Templates::Instantiate(coinTemplate, at + eng::Vec3{0, random.Range(-2.0f, 1.0f), 0});
        if (coin) {
            if (auto* c = coin->Get<Coin>()) {
                c->autoValue = true;
                c->floating = false;
            }
            auto* rb = coin->Get<eng::Rigidbody2D>();
            // The template may have no body, and the velocity below needs one.
            if (!rb) rb = coin->AddBehaviour<eng::Rigidbody2D>();
            // Kinematic: it keeps its height (the frozen y) and its speed.
            rb->SetKinematic(true);
            rb->SetVelocity({-10 * StrengthProVavoV3::gameSpeed, 0});
        }
    } else if (random.Value() < 0.75f) {
        // Whole-number division: levels 0 and 1 use a threshold of 3, levels 2 and 3 use 4.
        const int pick = NextCount(levelcode / 2 + 3);
        MakeIngredient(cookBook[pick],
                       at + eng::Vec3{random.Range(0.0f, 2.0f), random.Range(-2.0f, 1.8f), 0});
    } else {
        for (float y : {-1.5f, 1.5f}) {
            // A pair counts twice per spawn, so its threshold is one higher.
            const int pick = NextCount(levelcode / 2 + 4);
            MakeIngredient(cookBook[pick], at + eng::Vec3{random.Range(-0.5f, 2.0f), y, 0});
        }
    }
    // With increaseSpeeds at 0.5 the next spawn follows in 0.25 to 0.5 seconds.
    timerToSpawn = random.Range(0.5f, 1.0f) * increaseSpeeds;
}

// Draws evenly from the recipe with no forced pick, sends one ingredient at a fixed height and
// records it in currentFruit. The gaps are longer than in NormalSpawn, and there are no coins.
void IngredientSpawnerV2::Stage4Spawn() {
    auto& random = eng::GlobalRandom();
    const std::string& sprite = cookBook[random.Range(0, static_cast<int>(cookBook.size()))];
    // Ingredients already gone off the left edge need no disarming.
    std::erase_if(currentFruit, [](const eng::ObjectRef& ref) { return ref.Get() == nullptr; });
    if (eng::Object* o =
            MakeIngredient(sprite, GetObject().Position() + eng::Vec3{random.Range(0.0f, 2.0f), 0.5f, 0}))
        currentFruit.emplace_back(o);
    timerToSpawn = random.Range(0.75f, 2.0f) * increaseSpeeds;
}

// Puts the rule into the object's name: from level 4 the needed ingredient gets " KILLS" at its
// end. It compares the full sprite path, not the shortened name, and judges by what is needed at
// the moment of spawning.
void IngredientSpawnerV2::CanYouCut(eng::Object& ingredient, const std::string& sprite) {
    ingredient.name = IngredientName(sprite);
    if (levelcode >= 4 && sprite == objectToCut) ingredient.name += " KILLS";
}

// Follows the bound dish sideways, or returns to waiterPos and waits there facing west. Both
// movements cover a fortieth of the distance per frame, so the waiter slows down as he gets near.
void IngredientSpawnerV2::WaiterMovement() {
    eng::Object* w = waiter.Get();
    if (!w) return;
    auto* look = waiterDG.Get() ? waiterDG.Get()->GetInChildren<VavoGraphics>() : nullptr;
    using A = VavoGraphics::AnimationName;
    eng::Object* dish = recipeToCatch.Get();
    const eng::Vec3 at = w->Position();
    if (!dish) {
        // The eased walk gets ever slower near its goal, so within 0.3 units it counts as arrived.
        if (std::abs(at.x - waiterPos.x) < 0.3f) {
            if (look) {
                look->direction = VavoGraphics::Direction::west;
                look->currentAnimation = A::standingSide;
            }
        } else {
            if (look) {
                look->direction = VavoGraphics::Direction::east;
                look->currentAnimation = A::runningSide;
            }
            w->SetPosition({at.x + (waiterPos.x - at.x) / 40, at.y, -1});
        }
        return;
    }
    const float dx = dish->Position().x - at.x;
    if (look) {
        look->currentAnimation = A::runningSide;
        // Between -1.5 and 1.5 the direction is kept, so the waiter does not flip back and forth
        // under the dish.
        if (dx < -1.5f) look->direction = VavoGraphics::Direction::west;
        if (dx > 1.5f) look->direction = VavoGraphics::Direction::east;
    }
    if (waiterRB)
        waiterRB->MovePosition({at.x + dx / 40, at.y});
    else
        w->SetPosition({at.x + dx / 40, at.y, at.z});
}

// Fills the ring towards the share of cuts made, so 2 of 4 aims at one half, and closes a quarter
// of the gap per frame. A full count schedules the change to the next recipe's picture.
void IngredientSpawnerV2::Spinner() {
    auto* ring = spinner.Get() ? spinner.Get()->Get<eng::Image>() : nullptr;
    const float target = static_cast<float>(cutCount) / static_cast<float>(std::max(1, cutTotal));
    if (ring) ring->fillAmount += (target - ring->fillAmount) * 0.25f;
    // The quarter second lets the ring be seen filling up. doOnce3 keeps the following frames from
    // pushing the time further back.
    if (cutCount >= cutTotal && !doOnce3) {
        doOnce3 = true;
        recipeChangeAt_ = eng::Time::time() + 0.25f;
    }
    if (recipeChangeAt_ >= 0 && eng::Time::time() >= recipeChangeAt_) {
        recipeChangeAt_ = -1;
        doOnce3 = false;
        cutCount = 0;
        // HandleCut has already drawn the next recipe by now, so the size and the picture below
        // belong to the new one.
        cutTotal = std::max(1, static_cast<int>(cookBook.size()));
        if (ring) ring->fillAmount = 0;
        if (!recipes.empty())
            ingredient_spawner::ShowSprite(recipeUISprite, recipes[currentRecipe].finishedRecipe);
        if (eng::Object* pic = recipeUISprite.Get())
            if (auto* anim = pic->Get<MultiAnimate>()) anim->Play(true);
    }
}

// Shows progress by position: with currentIngredientID at 1 of three, the first icon is ticked,
// the second is in full colour and the third is a black shape with a question mark. Slots beyond
// the recipe's length are hidden.
void IngredientSpawnerV2::IconRow() {
    for (size_t i = 0; i < ingredientIcons.size(); ++i) {
        IngredientIcon& slot = ingredientIcons[i];
        const bool shown = i < cookBook.size();
        ingredient_spawner::Show(slot.icon, shown);
        // The card frames each icon in a slot of its own, which goes with it.
        if (eng::Object* icon = slot.icon.Get();
            icon && icon->Parent() && icon->Parent()->name == "Ingredient Slot")
            icon->Parent()->SetActive(shown);
        if (!shown) continue;
        ingredient_spawner::ShowSprite(slot.icon, cookBook[i]);
        const int id = static_cast<int>(i);
        ingredient_spawner::Show(slot.tick, id < currentIngredientID);
        ingredient_spawner::Show(slot.questionMark, id > currentIngredientID);
        if (auto* image = slot.icon.Get()->Get<eng::Image>())
            image->color = id > currentIngredientID ? eng::Color{0, 0, 0, 1} : eng::Color{1, 1, 1, 1};
    }
}

// Makes the speech bubble float beside the waiter's head and plays the icon swap. The three angles
// advance at different rates, so the sideways, vertical and turning motions do not fall into step.
void IngredientSpawnerV2::Bubble() {
    const float dt = eng::Time::deltaTime();
    a += 2 * dt;
    b += 0.85f * dt;
    c += 3 * dt;
    eng::Object* bubble = trainerSpeech.Get();
    if (!bubble) return;
    eng::Object* drawing = waiterDG.Get();
    // Takes the first child of the drawing's first child as the head, and falls back to the
    // drawing itself when the tree is not that deep.
    eng::Object* head = drawing && !drawing->Children().empty() && !drawing->Children()[0]->Children().empty()
                            ? drawing->Children()[0]->Children()[0]
                            : drawing;
    if (head) {
        const eng::Vec3 p = head->Position();
        bubble->SetPosition(
            {p.x - 0.3f + 0.05f * std::sin(a), p.y + 0.7f + 0.05f * std::sin(b), bubble->Position().z});
    }
    bubble->SetRotation(2 * std::sin(c));
    // The swap runs from 0 to 2 in about 0.4 seconds; -1 means none is running. The scale shrinks
    // to 0 at 1 and grows back: 0.5 and 1.5 both give half size.
    if (swapProgress_ >= 0) {
        swapProgress_ += 5 * dt;
        // The picture changes when the bubble is at its smallest, so the switch is not seen.
        // Clearing the name makes it happen once per swap.
        if (swapProgress_ >= 1 && !swapSprite_.empty()) {
            ingredient_spawner::ShowSprite(trainerIngredientIcon, swapSprite_);
            swapSprite_.clear();
        }
        const float s = swapProgress_ < 1 ? 1 - swapProgress_ : std::min(1.0f, swapProgress_ - 1);
        // Ends after the scale has been worked out, so the last frame still sets it to exactly 1.
        if (swapProgress_ >= 2) swapProgress_ = -1;
        const eng::Vec3 scale = bubble->LocalScale();
        bubble->SetLocalScale({std::max(0.0f, s), std::max(0.0f, s), scale.z});
    }
}

// Throws one random ingredient from every fourth recipe, so nine recipes give up to three pieces,
// from indexes 0, 4 and 8. It borrows the dish template and adds the body, if there is none, and
// the collider.
void IngredientSpawnerV2::SpewTrash() {
    auto& random = eng::GlobalRandom();
    for (size_t i = 0; i < recipes.size(); i += 4) {
        const auto& list = recipes[i].ingredientSprite;
        if (list.empty()) continue;
        eng::Object* dish = eng::Templates::Instantiate(dishTemplate, eng::Vec3{-7, -1, -1});
        if (!dish) continue;
        if (auto* r = dish->Get<eng::SpriteRenderer>())
            r->sprite = eng::Sprites::Load(list[random.Range(0, static_cast<int>(list.size()))]);
        auto* rb = dish->Get<eng::Rigidbody2D>();
        if (!rb) rb = dish->AddBehaviour<eng::Rigidbody2D>();
        rb->SetVelocity({random.Range(3.0f, 10.0f), random.Range(0.0f, 13.0f)});
        dish->AddBehaviour<eng::CircleCollider2D>()->SetRadius(0.4f);
        dish->layer = 9;
    }
}

ENG_REGISTER(IngredientSpawnerV2, void, [](eng::TypeBuilder<IngredientSpawnerV2>& t) {
    t.Field("recipes", &IngredientSpawnerV2::recipes);
    t.Field("ingredientIcons", &IngredientSpawnerV2::ingredientIcons);
    t.Field("ingredientTemplate", &IngredientSpawnerV2::ingredientTemplate);
    t.Field("coinTemplate", &IngredientSpawnerV2::coinTemplate);
    t.Field("dishTemplate", &IngredientSpawnerV2::dishTemplate);
    t.Field("recipeUISprite", &IngredientSpawnerV2::recipeUISprite);
    t.Field("ingredientUISprite", &IngredientSpawnerV2::ingredientUISprite);
    t.Field("vavo", &IngredientSpawnerV2::vavo);
    t.Field("waiter", &IngredientSpawnerV2::waiter);
    t.Field("waiterDG", &IngredientSpawnerV2::waiterDG);
    t.Field("spinner", &IngredientSpawnerV2::spinner);
    t.Field("trainerSpeech", &IngredientSpawnerV2::trainerSpeech);
    t.Field("trainerIngredientIcon", &IngredientSpawnerV2::trainerIngredientIcon);
    t.Field("xpMultipliers", &IngredientSpawnerV2::xpMultipliers);
    t.Field("timerToSpawn", &IngredientSpawnerV2::timerToSpawn);
    t.Method("SpewTrash", &IngredientSpawnerV2::SpewTrash);
    t.Method("ResetVariables", &IngredientSpawnerV2::ResetVariables);
})

ENG_SCENE_STATE_RESET("Strength Pro", "Strength Pro kitchen", [] { IngredientSpawnerV2::ResetStatics(); });
// The same reset is registered a second time under the program scope, apart from the one tied to
// the scene.
ENG_STATE_RESET(program, "Strength Pro kitchen statics", [] { IngredientSpawnerV2::ResetStatics(); });
