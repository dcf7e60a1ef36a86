/*
 * Dresses a stand-alone icon once, as a quest's preview bubble or as a tinted sign, and then keeps
 * it current each frame. questID links the two stages: Init sets it only for a quest dialogue, and
 * Update reads a negative value as the sign and any other as the bubble. A bubble shrinks while
 * the big dialogue box is showing, and its object is destroyed once the quest is complete.
 */
#include "story/EventIcon.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/AssetStore.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "profile/SaveData.h"
#include "profile/TrainingImageInfo.h"
#include "story/BigDialogueState.h"
#include "story/Dialogue.h"
#include "training/TrainingInfo.h"

namespace {
// At this rate a full bubble shrinks away in a quarter of a second.
constexpr float kGrowSpeed = 4;  // per second of real time

void Tint(eng::ParticleSystem* p, eng::Color c) {
    if (p) p->startColor = eng::MinMaxColor(c);
}
}  // namespace

void NPCIcon::Init(const Dialogue* dialogue, float color, int id) {
    const eng::Color c = colours.Evaluate(std::clamp(color, 0.0f, 1.0f));
    // A quest returns early: the bubble replaces the sign, so the sprite and tint below are not
    // needed. `id` is used only here, and for other kinds questID keeps its value.
    if (auto* qd = dynamic_cast<const QuestDialogue*>(dialogue)) {
        questID = id;
        if (eng::ParticleSystem* p = particles.Get()) p->GetObject().SetActive(false);
        if (eng::Object* s = speech.Get())
            if (auto* label = s->GetInChildren<eng::Text>(true)) label->text = qd->preview;
        return;
    }
    // The quest sign is the fallback, for a null dialogue as well as for kinds not tested below.
    std::string sprite = questIcon;
    if (dialogue && dialogue->Is<BattleDialogue>()) sprite = battleIcon;
    if (dialogue && dialogue->Is<RaceDialogue>()) sprite = raceIcon;
    if (dialogue && dialogue->Is<BossDialogue>()) sprite = bossIcon;
    if (eng::SpriteRenderer* r = icon.Get()) {
        r->sprite = eng::Sprites::Load(sprite);
        r->color = c;
    }
    Tint(particles.Get(), c.WithAlpha(0.5f));
}

void NPCIcon::TrainingInit(const TrainingInfo* training) {
    eng::SpriteRenderer* r = icon.Get();
    if (!training) {
        if (r) {
            r->color = questColour;
            r->sprite = eng::Sprites::Load(questIcon);
        }
        Tint(particles.Get(), questColour);
        return;
    }
    for (const auto& info : eng::GetAssets().LoadAll<TrainingImageInfo>("Training")) {
        // The first image info for the skill wins. If none matches, the icon and particles stay as
        // they were.
        if (info->skill != training->skill) continue;
        eng::Log::Info(info->Name());
        if (r) {
            r->color = info->colour;
            r->sprite = eng::Sprites::Load(info->sprite.Name());
            // Half a world unit on its longer side, keeping its shape.
            if (r->sprite) {
                const eng::Vec2 size = r->sprite->Size();
                const float longer = std::max(size.x, size.y);
                if (longer > 0) {
                    // A sprite of 2 by 1 units gets the scale 0.25 and shows as 0.5 by 0.25. The
                    // test above avoids dividing by zero for an empty sprite.
                    const float s = 0.5f / longer;
                    r->GetObject().SetLocalScale({s, s, 1});
                }
            }
        }
        Tint(particles.Get(), info->colour);
        return;
    }
}

void NPCIcon::Update() {
    eng::Object* s = speech.Get();
    if (s) s->SetActive(questID >= 0);
    if (eng::Object* c = competitor.Get()) c->SetActive(questID < 0);
    if (questID < 0 || !s) return;
    const bool finished = SaveData::QuestComplete(questID);
    if (finished) {
        eng::Destroy(&GetObject());
        return;
    }
    if (auto* label = s->GetInChildren<eng::Text>(true)) {
        eng::Vec3 scale = s->LocalScale();
        if (eng::Object* bubble = s->FindChild("Bubble")) {
            const eng::Vec3 b = bubble->LocalScale();
            // Only the width follows the text: bounds 300 wide give 300 * 0.01 / 3 + 0.1 = 1.1.
            bubble->SetLocalScale({label->TextBounds().width * 0.01f / 3 + 0.1f, b.y, b.z});
        }
        const float target = BigDialogueState::showing ? 0.0f : 1.0f;
        // Unscaled time keeps the bubble moving while the game's time is stopped.
        const float step = kGrowSpeed * eng::Time::unscaledDeltaTime();
        const float next = std::clamp(scale.x + (target > scale.x ? step : -step), 0.0f, 1.0f);
        s->SetLocalScale({next, next, next});
    }
}

ENG_REGISTER(NPCIcon, void, [](eng::TypeBuilder<NPCIcon>& t) {
    t.Field("battleIcon", &NPCIcon::battleIcon)
        .Field("raceIcon", &NPCIcon::raceIcon)
        .Field("questIcon", &NPCIcon::questIcon)
        .Field("bossIcon", &NPCIcon::bossIcon)
        .Field("questColour", &NPCIcon::questColour);
})
