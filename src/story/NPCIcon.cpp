// The marker above an NPC's head: a challenge sign tinted by how strong the NPC is, a quest
// preview bubble, or the talk prompt. Its elements grow and shrink on real time, so they also
// move while the game is paused.
#include <algorithm>

#include "core/ui/Palette.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "overworld/DoorState.h"
#include "profile/SaveData.h"
#include "profile/TrainingImageInfo.h"
#include "story/Dialogue.h"
#include "story/NPC.h"
#include "story/TrainingNPC.h"
#include "story/WorldLabel.h"
#include "training/TrainingInfo.h"

namespace {
// Progress per real second: growing or shrinking takes 1 / 5 = 0.2 s, about 12 frames at 60 a
// second.
constexpr float kSpeed = 5;
constexpr float kCompetitorSize = 1.58f;
// The icon sits under the NPC's drawing, which the overworld draws at 0.3.
constexpr float kHeight = 3.5f;

float FullSize(const std::string& state) {
    return state == "competitor" ? kCompetitorSize : 1;
}

// Only x and y change, and z keeps its value. A null object is skipped, so callers may pass an
// element that was not built.
void ScaleXY(eng::Object* o, float s) {
    if (!o) return;
    eng::Vec3 scale = o->LocalScale();
    o->SetLocalScale({s, s, scale.z});
}

eng::SpriteRenderer* AddSprite(eng::Object* parent, const char* name, const std::string& sprite, int order) {
    eng::Object* o = eng::Engine::Current().CreateObject(name, parent);
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(sprite);
    r->sortingOrder = order;
    r->SetSortingLayer("Foreground");  // over roofs and trees of the rows in front
    return r;
}
}  // namespace

// Two straight blends meet at the middle colour. A t of 0.25 lies halfway from low to middle and
// 0.75 halfway from middle to high; values outside 0 to 1 take the end colours.
eng::Color NPC::Icon::ColourAt(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t < 0.5f) return lowColour + (midColour - lowColour) * (t * 2);
    return midColour + (highColour - midColour) * ((t - 0.5f) * 2);
}

// The state "none", like any unknown name, gives null, which Animate takes as nothing to shrink or
// grow.
eng::Object* NPC::Icon::Element(const std::string& name) const {
    if (name == "competitor") return competitor;
    if (name == "speech") return speech;
    if (name == "click") return click;
    return nullptr;
}

void NPC::Icon::Instantiate(eng::Object& parent, NPC& npc) {
    // A second call leaves the existing icon alone, so neither the objects nor the animation
    // routine are doubled.
    if (gameObject) return;
    eng::Engine& e = eng::Engine::Current();
    eng::Object* holder = &parent;
    // The icon becomes a sibling of the graphics object if that has a parent; otherwise it hangs
    // from the object passed in.
    if (npc.vavoGraphics && npc.vavoGraphics->GetObject().Parent())
        holder = npc.vavoGraphics->GetObject().Parent();
    gameObject = e.CreateObject("Icon", holder);
    gameObject->SetLocalPosition({0, kHeight, 0});

    competitor = e.CreateObject("Competitor", gameObject);
    icon = AddSprite(competitor, "Marker", questIcon, 400);
    auto* sparkle = e.CreateObject("Particles", competitor)->AddBehaviour<eng::ParticleSystem>();
    sparkle->rateOverTime = 3;
    sparkle->startLifetime = {0.6f, 1.0f};
    sparkle->startSpeed = {0.2f, 0.5f};
    sparkle->startSize = {0.05f, 0.12f};
    // Orders within the icon: sparkles at 399 stay behind the marker and bubble at 400, and the
    // preview text at 401 lies over the bubble.
    sparkle->sortingOrder = 399;
    sparkle->SetSortingLayer("Foreground");

    speech = e.CreateObject("Speech", gameObject);
    AddSprite(speech, "Bubble", "Npc/Bubble", 400);
    eng::Text* label = story::WorldLabel(speech, "Preview", {300, 80}, 40, 401);
    label->bold = true;
    label->wrap = false;

    click = e.CreateObject("Click", gameObject);
    AddSprite(click, "Tap", "Npc/Tap", 400)->GetObject().name = "Tap";
    // Init comes last because it uses the marker, the label and all three elements without
    // creating any of them.
    Init(npc);
}

void NPC::Icon::HideClickVariations() {
    if (!click) return;
    const auto& children = click->Children();
    // Counting starts at 1 because child 0 is the "Tap" sprite, the first one Instantiate adds
    // under this element.
    for (size_t n = 1; n < children.size(); ++n) children[n]->SetActive(false);
}

void NPC::Icon::FitSpeech() {
    if (!speech) return;
    eng::Text* label = speech->GetInChildren<eng::Text>(true);
    eng::Object* bubble = speech->FindChild("Bubble");
    if (!label || !bubble) return;
    // The text is measured in canvas units at a hundredth of a world unit; the bubble is 3 wide.
    const float width = label->TextBounds().width * 0.01f;
    const eng::Vec3 scale = bubble->LocalScale();
    // The extra 0.1 of scale adds 0.3 units of margin to a bubble 3 wide. Text 260 canvas units
    // wide is 2.6 units, so the scale becomes 2.6 / 3 + 0.1, about 0.97.
    bubble->SetLocalScale({width / 3 + 0.1f, scale.y, scale.z});
}

void NPC::Icon::Init(NPC& npc) {
    const Dialogue* d = npc.dialogue.get();
    std::string sprite = questIcon;
    // The tests are not exclusive: if a dialogue passes more than one, the last match decides the
    // sprite. No dialogue, or one that passes none, keeps the quest sprite.
    if (d && d->Is<BattleDialogue>()) sprite = battleIcon;
    if (d && d->Is<RaceDialogue>()) sprite = raceIcon;
    if (d && d->Is<BossDialogue>()) sprite = bossIcon;
    if (icon) icon->sprite = eng::Sprites::Load(sprite);

    if (auto* qd = dynamic_cast<const QuestDialogue*>(d)) {
        competitor->SetActive(false);
        if (auto* label = speech->GetInChildren<eng::Text>(true)) label->text = qd->preview;
    } else if (d && d->Is<TrainingDialogue>()) {
        const auto& training = DoorState::currentTraining;
        // The skill's marker needs a current training and an id other than 148; id 129 also has to
        // wait until trainingsChosen is set. All other cases get the plain marker.
        if (training && npc.id != 148 && (SaveData::currentSaveProfile.trainingsChosen || npc.id != 129))
            SetupTrainingIcon(training->skill);
        else
            SetUpNoIcon();
    } else {
        // Every remaining kind of dialogue, and none at all, ends here: the marker and its
        // sparkles take the colour of the level difference, the sparkles at half opacity.
        speech->SetActive(false);
        const eng::Color c = ColourAt(npc.GetAverageLevelDifferenceIndex());
        if (icon) icon->color = c;
        if (auto* p = competitor->GetInChildren<eng::ParticleSystem>(true))
            p->startColor = eng::MinMaxColor(c.WithAlpha(0.5f));
    }
    // All elements start at zero size, as Animate grows them from nothing. It takes the state it
    // finds at its start as already shown, so an element first appears when the state changes
    // after that.
    for (eng::Object* o : {competitor, speech, click}) ScaleXY(o, 0);
    npc.iconRoutine_ = npc.StartRoutine(Animate());
}

void NPC::Icon::SetUpNoIcon() {
    if (!icon) {
        eng::Log::Info("icon null");
        return;
    }
    icon->color = eng::Color::White();
    icon->sprite = eng::Sprites::Load(questIcon);
    // This scales the marker sprite and not its parent, which Animate resizes. The two multiply:
    // at full size 0.6 * 1.58 is about 0.95.
    ScaleXY(&icon->GetObject(), 0.6f);
}

void NPC::Icon::SetUpMasterIcon() {
    if (!icon) {
        eng::Log::Info("something went wrong with the master icon");
        return;
    }
    icon->color = eng::Color::White();
    icon->sprite = eng::Sprites::Load(grandDojoIcon);
    ScaleXY(&icon->GetObject(), 0.6f);
    if (auto* p = competitor->GetInChildren<eng::ParticleSystem>(true))
        p->startColor = eng::MinMaxColor(eng::Color{1, 0, 1, 1});
}

void NPC::Icon::SetupTrainingIcon(Skills::Skill skill) {
    // Instantiate sets gameObject before it calls Init, so a call that comes from there skips this
    // step and cannot build in a circle.
    if (!gameObject)
        if (TrainingNPC* trainer = TrainingNPC::instance.Get())
            trainer->icon.Instantiate(trainer->GetObject(), *trainer);
    eng::Log::Info(eng::LogText("Trying to get icon for ", static_cast<int>(skill)));
    for (const auto& info : eng::GetAssets().LoadAll<TrainingImageInfo>("Training")) {
        // The first entry for the skill wins. If none matches, the marker keeps the sprite, colour
        // and scale it had.
        if (info->skill != skill) continue;
        if (!icon) return;
        icon->color = info->colour;
        icon->sprite = eng::Sprites::Load(info->sprite.Name());
        ScaleXY(&icon->GetObject(), 0.15f);
        if (auto* p = competitor->GetInChildren<eng::ParticleSystem>(true))
            p->startColor = eng::MinMaxColor(info->colour);
        return;
    }
}

// Runs endlessly and compares the wanted state with the one on screen; on a difference it shrinks
// the old element fully and then grows the new one, so the two never overlap.
eng::Routine NPC::Icon::Animate() {
    std::string shown = state;
    const eng::AnimationCurve easeIn = ExtensionMethods::EaseIn();
    const eng::AnimationCurve easeOut = ExtensionMethods::EaseOut();
    for (;;) {
        if (state == shown) {
            // This wait gives the frame back while nothing changes; without it the loop would spin
            // and never return.
            co_await eng::NextFrame();
            continue;
        }
        if (eng::Object* o = Element(shown)) {
            for (float t = 0; t < 1;) {
                // The clamp makes the last step land on exactly 1 however long the frame was, so
                // the element does not stop short of its final size.
                t = std::min(1.0f, t + kSpeed * eng::Time::unscaledDeltaTime());
                ScaleXY(o, FullSize(shown) * (1 - easeIn.Evaluate(t)));
                co_await eng::NextFrame();
            }
            o->SetActive(false);
        }
        // The state is read again after the shrinking, so of several changes made meanwhile only
        // the latest counts. A change during the growing waits until that has finished.
        shown = state;
        if (eng::Object* o = Element(shown)) {
            // The prompt always comes up with "Tap" alone, whichever variation was visible before.
            if (o == click) {
                HideClickVariations();
                if (eng::Object* tap = click->FindChild("Tap")) tap->SetActive(true);
            }
            o->SetActive(true);
            for (float t = 0; t < 1;) {
                t = std::min(1.0f, t + kSpeed * eng::Time::unscaledDeltaTime());
                ScaleXY(o, FullSize(shown) * easeOut.Evaluate(t));
                co_await eng::NextFrame();
            }
        }
        co_await eng::NextFrame();
    }
}
