// Building a search: the tier's modifiers, the kind and its point set, the crowd's looks and motion,
// the backdrop and the WANTED poster.
#include <algorithm>
#include <cmath>

#include "core/audio/SFX.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "trainings/special/SpecialPro.h"

namespace {
eng::Random& Rng() {
    return eng::GlobalRandom();
}
// An empty or dead link is skipped, so callers can toggle optional scenery without checking it
// first.
void ShowLink(const eng::ObjectLink& link, bool shown) {
    if (eng::Object* o = link.Get()) o->SetActive(shown);
}
void SetCameraSize(float size) {
    if (eng::Camera* cam = CameraFinder::main()) cam->orthographicSize = size;
}
// Costume and hat ids 6, 9 and 12 are left out of crowds (they hide the face); the one below stands in.
int CrowdClothes() {
    // A left-out id gives way to the one below it, so a draw of 9 returns 8. As a result 5, 8 and
    // 11 come up twice as often as the other ids.
    int id = Rng().RangeInclusive(0, 19);
    return id == 6 || id == 9 || id == 12 ? id - 1 : id;
}
const int kSortStep = 25;  // sorting orders per crowd duck, so overlapping ducks never interleave
}  // namespace

// Builds one search, called by Transition after the old ducks are destroyed. The flags are cleared
// first because the tier methods only switch them on. DifficultySelecter has to run before
// GetScene, which reads the crowd-size flags it sets.
void SpecialVavoSpawn::NewScene() {
    ShowLink(extender1, false);
    ShowLink(extender2, false);
    SFX::Play("Whistle 1");
    largeBool = hugeBool = hugeBool2 = false;
    eyesBool = bodyBool = hairBool = false;
    clothed = hatted = costumeMatters = blinking = false;
    doOnce = true;
    DifficultySelecter();
    const Position& set = GetScene();
    // The points are copied because GetScene returns a reference to shared storage: a stored set,
    // largePos or an empty constant. The fallback point below is then added to the copy alone.
    std::vector<eng::Vec3> points = set.vavoPos;
    if (points.empty()) {
        eng::Log::Error("Find the duck: the search's point set is empty; using one point");
        points.push_back({0, -3, 0});
    }
    // PlaceDuck reads the count for its sorting orders and compares its index with both picks, so
    // these are settled before the first duck is placed.
    vavoCount = static_cast<int>(points.size());
    whichVavo = static_cast<int>(Rng().PickIndex(points.size()));
    randomNumber = Rng().Value();
    // One point is enough even for twins: the two share a name, and RightTap marks both of them in
    // a single tap.
    amountNeededToPass = 1;
    if (state == State::twinVavo) {
        whichVavoTwin = static_cast<int>(Rng().PickIndex(points.size()));
        // Picks again until the twin differs from the wanted duck. A crowd of one point has no
        // second duck to offer, so the size test skips the loop there.
        for (int tries = 0; whichVavoTwin == whichVavo && tries < 999 && points.size() > 1; ++tries)
            whichVavoTwin = static_cast<int>(Rng().PickIndex(points.size()));
    }
    for (int i = 0; i < vavoCount; ++i) PlaceDuck(i, points[i]);
}

// Creates duck i, dresses it, sets it moving as the kind demands and, if it is the wanted duck or
// its twin, ties the look to the poster. The name "vavo i" is its identity: Hover searches for
// "vavo" and IsWantedName compares the whole name.
void SpecialVavoSpawn::PlaceDuck(int i, const eng::Vec3& at) {
    eng::Object* duck = eng::Templates::Instantiate(findMeVavo, at);
    if (!duck) return;
    duck->name = "vavo " + std::to_string(i);
    // Lower indexes draw in front. In a crowd of 10, duck 0 is raised by 250 and duck 9 by 25,
    // which leaves every duck a band of 25 orders for its own sprites.
    for (auto* r : duck->GetAllInChildren<eng::SpriteRenderer>(true))
        r->sortingOrder += kSortStep * (vavoCount - i);
    auto* g = duck->GetInChildren<VavoGraphics>(true);
    auto* rb = duck->Get<eng::Rigidbody2D>();
    if (!g) {
        eng::Log::Error("Find the duck: the crowd duck template has no duck drawing");
        // Even without a drawing the duck joins the list, because Transition destroys old crowds
        // by walking it.
        ducks.emplace_back(duck);
        return;
    }
    VavoAppearance& look = g->appearance;
    // Randomise comes first so that the tier's shared traits overwrite its choices; the other way
    // round they would be lost.
    look.Randomise(true);
    GiveClothes(*g);
    // Unless the tier fixed one body colour, ids run from 0 to the scale minus one: 40 gives 0 to
    // 39, 10 gives 0 to 9. The max keeps the range valid if the scale is ever zero or less.
    look.bodyColourID = bodyBool ? body : Rng().RangeInclusive(0, std::max(colourDifficultyScale, 1) - 1);
    look.eyeID = eyesBool ? eyes : Rng().RangeInclusive(0, 19);
    look.hairID = hairBool ? hair : Rng().RangeInclusive(0, 20);
    // In a blinking search the wanted duck is the one that doesn't blink; in other searches the
    // whole crowd blinks.
    g->blink = blinking ? i != whichVavo : true;

    // The order of the names matters: runners and flyers draw from the first three, which keeps
    // "sunset" for the standing kinds. Every duck placed draws again, so the last one decides the
    // sky.
    static const char* const kSkies[] = {"grey", "sunny", "night", "sunset"};
    if (state == State::singleVavo || state == State::twinVavo)
        SetBackground(kSkies[Rng().PickIndex(4)]);
    else if (state == State::runningVavo || state == State::flyingVavo)
        SetBackground(kSkies[Rng().PickIndex(3)]);
    else
        SetBackground("space");

    auto* move = duck->Get<FindMeVavo>();
    switch (state) {
        case State::spaceVavo: {
            SetScaleProportionately(*duck, 0.5f);
            if (rb) {
                rb->SetBodyType(eng::BodyType::Dynamic);
                rb->SetGravityScale(0);
                rb->SetAngularVelocity(static_cast<float>(Rng().Range(-200, 200)));
                rb->SetVelocity({Rng().Range(-3.0f, 3.0f), Rng().Range(-3.0f, 3.0f)});
            }
            g->currentAnimation = VavoGraphics::AnimationName::standingSide;
            // The second test makes its own draw, so the shares are 33% east, about 22% west (0.67
            // times 0.33) and about 45% south.
            if (Rng().Value() < 0.33f)
                g->ChangeDirection(VavoGraphics::Direction::east);
            else if (Rng().Value() < 0.33f)
                g->ChangeDirection(VavoGraphics::Direction::west);
            else
                g->ChangeDirection(VavoGraphics::Direction::south);
            break;
        }
        case State::flyingVavo: {
            SetScaleProportionately(*duck, 0.5f);
            g->stats.SetLevels(Rng().Range(60, 99));
            g->currentAnimation = VavoGraphics::AnimationName::flyingSide;
            eng::Vec2 v{Rng().Range(-5.0f, 5.0f), Rng().Range(-5.0f, 5.0f)};
            // A near-still flyer would hardly move and its angle would mean little, so a speed
            // under 1 is replaced by 2 to 5 on both axes with the same sign, at least about 2.8 in
            // total.
            if (v.Length() < 1) {
                if (Rng().Value() < 0.5f)
                    v = {Rng().Range(2.0f, 5.0f), Rng().Range(2.0f, 5.0f)};
                else
                    v = {-Rng().Range(2.0f, 5.0f), -Rng().Range(2.0f, 5.0f)};
            }
            if (rb) {
                rb->SetBodyType(eng::BodyType::Dynamic);
                rb->SetGravityScale(0);
                rb->SetFreezeRotation(true);
                rb->SetVelocity(v);
            }
            g->ChangeDirection(VavoGraphics::Direction::east);
            // The drawing faces east and is then turned to its heading, with 57.29578 converting
            // radians to degrees. A velocity of (-3, 0) gives 180 degrees, which would leave the
            // duck upside down without the negative y scale.
            float angle = std::atan2(v.y, v.x) * 57.29578f;
            duck->SetLocalRotation(angle);
            // Heading left the duck is mirrored upright, whichever way round it turned.
            if (std::abs(angle) > 90) duck->SetLocalScale({0.5f, -0.5f, 1});
            break;
        }
        case State::runningVavo: {
            SetScaleProportionately(*duck, 0.5f);
            float s = Rng().Range(2.0f, 5.0f);
            float vx = Rng().Value() < 0.5f ? s : -s;
            if (rb) {
                rb->SetBodyType(eng::BodyType::Dynamic);
                // The runners keep to their stand's row rather than falling between floors.
                rb->SetGravityScale(0);
                rb->SetFreezeRotation(true);
                rb->SetVelocity({vx, 0});
            }
            g->currentAnimation = VavoGraphics::AnimationName::runningSide;
            g->ChangeDirection(vx > 0 ? VavoGraphics::Direction::east : VavoGraphics::Direction::west);
            // Leg speed follows ground speed: a runner at 4 animates at 1.0, one at 2 at half
            // that.
            g->animationSpeed = s * 0.25f;
            break;
        }
        // The standing kinds, single and twin. Their 0.7 scale and the 0.5 used above must agree
        // with ResetScaleOfOldObject, which restores these sizes after a hover.
        default:
            SetScaleProportionately(*duck, 0.7f);
            if (rb) rb->SetBodyType(eng::BodyType::Kinematic);
            g->currentAnimation = VavoGraphics::AnimationName::standingSide;
            break;
    }
    if (move && rb) move->vel = rb->Velocity();

    // Whichever of the pair is placed first becomes randomVavoGraphics, and the later one copies
    // its look. With whichVavo 5 and whichVavoTwin 2, duck 2 is stored and renamed "vavo 5", then
    // duck 5 takes over its appearance. updateDucks asks Update to redraw the poster.
    if (state == State::twinVavo && i == whichVavoTwin) {
        if (whichVavo < whichVavoTwin) {
            if (auto* wanted = randomVavoGraphics.Get()) look = wanted->appearance;
        } else {
            randomVavoGraphics = g;
            updateDucks = true;
        }
        duck->name = "vavo " + std::to_string(whichVavo);
    }
    if (i == whichVavo) {
        if (state == State::twinVavo && whichVavoTwin < whichVavo) {
            if (auto* twin = randomVavoGraphics.Get()) look = twin->appearance;
        } else {
            randomVavoGraphics = g;
            updateDucks = true;
        }
    }
    ducks.emplace_back(duck);
    // Redrawn last, after the twin's look may have replaced the duck's own.
    g->UpdateGraphics(false);
}

// Chooses the tier and applies its modifiers. doOnce, which NewScene raises, limits this to one
// pass per search. Tier none leaves the flags cleared, so only the colour range shapes the crowd.
void SpecialVavoSpawn::DifficultySelecter() {
    if (!doOnce) return;
    doOnce = false;
    lastTier = TierFor(difficultyTimer, Rng().Value());
    switch (lastTier) {
        case Tier::medium:
            MediumLevels();
            break;
        case Tier::hard:
            HardLevels();
            break;
        case Tier::insane:
            InsaneLevels();
            break;
        case Tier::impossible:
            ImpossibleLevels();
            break;
        case Tier::none:
            break;
    }
}

// Below 0.5 nothing changes, up to 0.75 the whole crowd shares one eye id, and above that one hair
// id. A shared trait no longer tells the wanted duck from the rest.
void SpecialVavoSpawn::MediumLevels() {
    const float r = randomNumber;
    if (r < 0.5f) return;
    if (r < 0.75f) {
        eyesBool = true;
        eyes = Rng().RangeInclusive(0, 19);
    } else {
        hairBool = true;
        hair = Rng().RangeInclusive(0, 20);
    }
}

// Costumes go with r below 0.5 and hats with the rest. Only in the middle, between 0.25 and 0.75,
// does the poster show them: at 0.3 the costume is a clue, at 0.1 the poster leaves it off.
void SpecialVavoSpawn::HardLevels() {
    const float r = randomNumber;
    costumeMatters = r > 0.25f && r < 0.75f;
    hatted = r >= 0.5f;
    clothed = r < 0.5f;
    if (Rng().Value() < 0.5f) {
        largeBool = true;
        ShowLink(extender1, true);
        ShowLink(extender2, true);
    }
}

void SpecialVavoSpawn::InsaneLevels() {
    const float r = randomNumber;
    if (r < 0.4f || r >= 0.8f) clothed = hatted = true;
    if (r >= 0.4f) {
        bodyBool = true;
        body = Rng().RangeInclusive(0, 39);
    }
    if (Rng().Value() < 0.5f) {
        hugeBool = true;
        ShowLink(extender1, true);
        ShowLink(extender2, true);
    }
}

void SpecialVavoSpawn::ImpossibleLevels() {
    const float r = randomNumber;
    // Decided before the blink test, which reads hugeBool2: a blinking search is never combined
    // with the largest crowd.
    if (Rng().Value() < 0.5f) {
        hugeBool2 = true;
        ShowLink(extender1, true);
        ShowLink(extender2, true);
    }
    if (r < 0.4f) {
        clothed = true;
        clothes = CrowdClothes();
    } else if (r < 0.8f && !hugeBool2) {
        blinking = true;
    }
}

// One id serves as both hat and costume, so a duck wearing both has a matching set. With
// sameClothes the crowd shares the id in clothes, which ImpossibleLevels draws.
void SpecialVavoSpawn::GiveClothes(VavoGraphics& g) {
    if (!hatted && !clothed) return;
    int id = sameClothes ? clothes : CrowdClothes();
    if (clothed) g.appearance.costumeID = id;
    if (hatted) g.appearance.hatID = id;
}

// Shows the stands for point set c: 4 has the first floor alone, 0 and 6 add the second, 1 and 7
// the third, and 2 has all four with a wider view. From 9 up there are none. The camera size is
// set on both paths because an earlier LargeSpawn may have changed it.
void SpecialVavoSpawn::ShowFloors(int c) {
    if (c == 2) {
        ShowLink(floor4, true);
        SetCameraSize(6.3f);
    } else {
        ShowLink(floor4, false);
        ShowLink(extender1, false);
        ShowLink(extender2, false);
        SetCameraSize(5.4f);
    }
    ShowLink(floor1, c <= 8);
    ShowLink(floor2, c <= 3 || (c >= 6 && c <= 8));
    bool third = c == 1 || c == 2 || c == 7 || c == 8;
    ShowLink(floor3, third);
    if (!third) {
        ShowLink(extender1, false);
        ShowLink(extender2, false);
    }
}

const SpecialVavoSpawn::Position& SpecialVavoSpawn::GetScene() {
    // Stage 0 gives the first kind; later stages draw among the kinds unlocked so far. Stage 2
    // draws 0 to 2, and from stage 4 on the range stays 0 to 4.
    levelInt = levelCode <= 0 ? 0 : Rng().RangeInclusive(0, std::min(levelCode, 4));
    state = static_cast<State>(levelInt);
    int c = 0;
    switch (state) {
        case State::singleVavo:
            if (levelTime < 90) {
                c = Rng().RangeInclusive(0, 2);
            } else {
                float p = Rng().Value();
                // After 90 seconds the even three-way draw shifts to 60% set 1, 20% set 2 and 20%
                // set 0.
                c = p < 0.6f ? 1 : p < 0.8f ? 2 : 0;
            }
            break;
        case State::runningVavo:
            c = 4;
            break;
        case State::twinVavo:
            c = Rng().Value() < 0.5f ? 6 : 7;
            break;
        default:
            c = 9 + Rng().RangeInclusive(0, 2);
            break;
    }
    ShowFloors(c);
    // Size modifiers take effect only for standing kinds, whose stored points are then replaced by
    // a generated stack. This follows ShowFloors because it turns back on floors and extenders
    // that call may have hidden.
    bool crowdFlag = largeBool || hugeBool || hugeBool2;
    if (c <= 8 && (state == State::singleVavo || state == State::twinVavo) && crowdFlag) {
        int rows = Rng().Value() < 0.5f ? 3 : 4;
        ShowLink(floor3, true);
        ShowLink(floor4, true);
        if (largeBool) {
            ShowLink(extender1, true);
            return LargeSpawn(Rng().Value() < 0.5f ? 6 : 7, rows, 6);
        }
        ShowLink(extender1, true);
        ShowLink(extender2, true);
        if (hugeBool) return LargeSpawn(Rng().Value() < 0.5f ? 7 : 8, rows, 7);
        return LargeSpawn(Rng().RangeInclusive(8, 10), rows, 8);
    }
    // Static, so the returned reference outlives the call. Being empty, it sends NewScene to its
    // single fallback point.
    static const Position kNone;
    if (c < 0 || c >= static_cast<int>(positions.size())) {
        eng::Log::Error(eng::LogText("Find the duck: no point set ", c));
        return kNone;
    }
    return positions[c];
}

// Stacks the crowd as a pyramid, each row one duck shorter and one unit further in. With n 6 and 3
// rows that is 6 + 5 + 4 = 15 ducks. The result lives in largePos and is overwritten by the next
// call.
const SpecialVavoSpawn::Position& SpecialVavoSpawn::LargeSpawn(int n, int rows, float camSize) {
    SetCameraSize(camSize);
    float right = 9.6f;
    if (eng::Camera* cam = CameraFinder::main())
        right = cam->GetObject().Position().x + camSize * cam->Aspect();
    // With right at 9.6, row 0 starts at x 6.6 and steps left by 2, at y -3; row 1 starts at 5.6,
    // y -1. z grows by 0.25 a row, so Hover prefers the lower row where two overlap.
    largePos.vavoPos.clear();
    for (int i = 0; i < rows; ++i)
        for (int k = 0; k < n - i; ++k)
            largePos.vavoPos.push_back(
                {right - 3 - static_cast<float>(i) - 2 * static_cast<float>(k), 2.0f * i - 3, 0.25f * i});
    return largePos;
}

// Applies the first backdrop with this name: sky colour, hills, rain and stars. The hills are
// hidden in space. An unknown name changes nothing and logs a warning.
void SpecialVavoSpawn::SetBackground(const std::string& name) {
    for (const Background& b : backgrounds) {
        if (b.name != name) continue;
        if (eng::Camera* cam = CameraFinder::main()) cam->backgroundColor = b.sky;
        if (eng::SpriteRenderer* r = background.Get()) {
            r->color = b.hills;
            r->GetObject().SetActive(name != "space");
        }
        ShowLink(rain, b.rain);
        ShowLink(stars, name == "space" || name == "night");
        return;
    }
    eng::Log::Warning(eng::LogText("Find the duck: no backdrop named ", name));
}

// Redraws the poster for the new search. Update calls it once updateDucks is set, when the wanted
// duck has its final look. Whatever an earlier blinking or twin search showed is reset here.
void SpecialVavoSpawn::SetUIVavo() {
    ShowLink(eyeTask, false);
    ShowLink(UIEyeSprite, false);
    ShowLink(UIVavoSprite, true);
    VavoGraphics* poster = UIVavoGraphics.Get();
    eng::Text* title = UItext.Get();
    if (state == State::twinVavo) {
        ShowLink(UITwinSprite, true);
        ShowLink(twinTask, true);
        ShowLink(vavoTask, false);
        ShowLink(UIVavoSprite, false);
        if (title) title->text = "WANTED - Twin Ducks";
        if (poster) poster->GetObject().SetActive(false);
    } else {
        ShowLink(UITwinSprite, false);
        ShowLink(twinTask, false);
        ShowLink(vavoTask, true);
        correctVavoGraphics = randomVavoGraphics;
        if (poster) {
            poster->GetObject().SetActive(true);
            if (VavoGraphics* wanted = correctVavoGraphics.Get()) {
                VavoAppearance& p = poster->appearance;
                const VavoAppearance& w = wanted->appearance;
                p.hairID = w.hairID;
                p.eyeID = w.eyeID;
                p.bodyColourID = w.bodyColourID;
                p.eyeHue = w.eyeHue;
                // Id 0 stands in when clothing is no clue, so the poster doesn't reveal what the
                // wanted duck wears.
                p.hatID = costumeMatters ? w.hatID : 0;
                p.hatColourID = costumeMatters ? w.hatColourID : 0;
                p.costumeID = costumeMatters ? w.costumeID : 0;
                p.costumeColourID = costumeMatters ? w.costumeColourID : 0;
                poster->UpdateGraphics(false);
            }
        }
        if (title) title->text = "WANTED";
    }
    // Runs after both branches because it hides the tasks and pictures they have just shown; a
    // blinking search gives no portrait.
    if (blinking) {
        if (title) title->text = "Find the duck that can't blink";
        ShowLink(twinTask, false);
        ShowLink(vavoTask, false);
        ShowLink(UIVavoSprite, false);
        ShowLink(UIEyeSprite, true);
        ShowLink(eyeTask, true);
        if (poster) poster->GetObject().SetActive(false);
    }
}
