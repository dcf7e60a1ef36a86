/*
 * Shows a skill's progress as a bar and announces XP gains. Show writes the texts and sets only
 * targetWidth; Update then moves currentWidth towards it and resizes the bar, frame by frame.
 * AddXP merely gathers xpOwed for the pop-up, while the bar's length comes from the profile's
 * stats, so a gain must be in the profile before the bar can grow. AnimateXP drives the same path
 * with XP values of its own. A still display skips Update and has its width set directly in
 * UpdateInfo.
 */
#include "training/XPMeter.h"

#include <algorithm>

#include "core/ui/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Round.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingGame.h"
#include "training/TrainingWords.h"

namespace {
constexpr eng::Color kMaxedBar{0.9f, 0.65f, 0.3f, 1};

// The "+12xp" pop-up drifts up and fades on real time, so it finishes even on a frozen screen.
class XPPopUpRise : public eng::Behaviour {
    ENG_BEHAVIOUR(XPPopUpRise)
  public:
    float age = 0;
    void Update() override {
        age += eng::Time::unscaledDeltaTime();
        if (auto* rect = GetObject().Get<eng::RectTransform>())
            rect->anchoredPosition.y += 120 * eng::Time::unscaledDeltaTime();
        // Alpha stays at 1 for the first 0.25 s, since 1.6 - 2.4 * 0.25 = 1, and has come down to
        // 0.4 at 0.5 s, when the object is destroyed.
        float alpha = std::clamp(1.6f - 2.4f * age, 0.0f, 1.0f);
        for (auto* g : GetObject().GetAllInChildren<eng::Graphic>()) g->color.a = alpha;
        if (age > 0.5f) eng::Destroy(&GetObject());
    }
};
}  // namespace

ENG_REGISTER(XPPopUpRise, void, [](eng::TypeBuilder<XPPopUpRise>&) {})

namespace {
eng::Object* BuildXPPopUp(eng::Engine& engine) {
    eng::Object* root = engine.CreateObject("XP Pop Up");
    root->layer = eng::kUiLayer;
    auto* rect = root->AddBehaviour<eng::RectTransform>();
    rect->sizeDelta = {200, 60};
    // With the pivot at the left edge, the pop-up's position marks where its text begins, however
    // long the number is.
    rect->pivot = {0, 0.5f};
    eng::Object* label = engine.CreateObject("Text", root);
    label->layer = eng::kUiLayer;
    label->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* text = label->AddBehaviour<eng::Text>();
    text->fontSize = 44;
    text->bold = true;
    text->alignment = eng::TextAnchor::MiddleLeft;
    text->wrap = false;
    text->raycastTarget = false;
    root->AddBehaviour<XPPopUpRise>();
    return root;
}
}  // namespace

// Update instantiates the pop-up by the string in xpUpDummy, whose default must stay equal to this
// name.
ENG_TEMPLATE("XPPopUp", BuildXPPopUp)

const VavoStats& XPMeter::Stats() {
    auto& profile = SaveData::currentSaveProfile;
    return TrainingGame::arcadeMode ? profile.avatarStats : profile.stats;
}

void XPMeter::Init(Skills::Skill s, eng::Color colour, std::shared_ptr<eng::Sprite> iconSprite, bool still) {
    skill = s;
    inventory = still;
    // The colour goes on before UpdateInfo because Show may repaint a maxed skill's bar with
    // kMaxedBar, and the later write has to win.
    if (auto* bar = progressBar.Get()) bar->color = colour;
    if (auto* image = icon.Get()) {
        image->color = colour;
        // A null sprite keeps whatever picture the image already has.
        if (iconSprite) image->sprite = iconSprite;
    }
    if (auto* plus = plusIcon.Get()) {
        plus->color = colour;
        if (iconSprite) plus->sprite = iconSprite;
    }
    UpdateInfo();
}

void XPMeter::Show(float progress, int lvl) {
    if (auto* name = skillName.Get()) name->text = training_words::Upper(training_words::SkillName(skill));
    targetWidth = progress * kFullWidth;
    // Maxed is judged from the story stats and not from the arguments. Outside arcade mode, a
    // story skill at level 100 therefore shows a full bar and "LEVEL 100" whatever progress and
    // level were passed in.
    bool maxed = SaveData::currentSaveProfile.stats.GetLevel(skill) >= 100 && !TrainingGame::arcadeMode;
    if (!maxed) {
        if (auto* label = level.Get()) label->text = training_words::Upper(training_words::LevelX(lvl));
        FitName();
        return;
    }
    if (auto* label = level.Get()) {
        label->text = "<sprite=1> " + training_words::Upper(training_words::LevelX(100));
        label->color = eng::Color::White();
    }
    if (auto* bar = progressBar.Get()) bar->color = kMaxedBar;
    targetWidth = kFullWidth;
    FitName();
}

// Must run after the level text is set, because the name gets the room the level leaves. A level
// 130 wide leaves 228 - 130 - 10 = 88; a name 110 wide at size 30 then shrinks to 30 * 88 / 110 =
// 24. The room never goes below 40, nor the font size below 14.
void XPMeter::FitName() {
    eng::Text* name = skillName.Get();
    eng::Text* label = level.Get();
    if (!name || !label) return;
    // The name takes the card's top row up to the level; a long one ("ENDURANCE") shrinks to fit.
    constexpr float kNameSize = 30, kRow = 228, kGap = 10;
    const float room = std::max(40.0f, kRow - label->PreferredWidth() - kGap);
    if (auto* rect = name->GetObject().Get<eng::RectTransform>()) rect->sizeDelta.x = room;
    // Back to full size before measuring; otherwise a name shrunk by an earlier call would be
    // measured at its small size and scaled wrongly.
    name->fontSize = kNameSize;
    const float wide = name->PreferredWidth();
    if (wide > room) name->fontSize = std::max(14.0f, kNameSize * room / wide);
}

void XPMeter::UpdateInfo() {
    const VavoStats& stats = Stats();
    Show(stats.GetProgress(skill), stats.GetLevel(skill));
    const VavoStats& story = SaveData::currentSaveProfile.stats;
    // Update returns at once for a still display, so the width is applied here without easing:
    // progress 0.4 gives 0.4 * 215 = 86.
    if (inventory && story.GetLevel(skill) < 100) {
        currentWidth = story.GetProgress(skill) * kStillWidth;
        SetBarWidth(currentWidth);
    }
}

// Takes the XP from the caller instead of the profile, which lets AnimateXP show values in
// between. Only the target changes here; the bar follows in Update.
void XPMeter::UpdateInfo(float xp) {
    Show(VavoStats::GetProgress(xp), VavoStats::GetLevel(xp));
}

float XPMeter::BarWidth() const {
    auto* bar = progressBar.Get();
    auto* rect = bar ? bar->GetObject().Get<eng::RectTransform>() : nullptr;
    // Without a bar or its rect, the last eased width stands in, so Update can still compare
    // against it.
    return rect ? rect->sizeDelta.x : currentWidth;
}

void XPMeter::SetBarWidth(float width) {
    auto* bar = progressBar.Get();
    auto* rect = bar ? bar->GetObject().Get<eng::RectTransform>() : nullptr;
    if (rect) rect->sizeDelta = {width, kBarHeight};
    // An empty bar hides rather than drawing its rounded ends squashed together.
    if (bar) bar->GetObject().SetActive(width >= 1);
}

void XPMeter::Update() {
    if (inventory) return;
    delay -= eng::Time::unscaledDeltaTime();
    // Gains are merged while the delay runs: three of 4 XP within 0.4 s come out as one "+12xp".
    // Less than 1 XP waits for more, and forceUpdate skips both conditions.
    if ((delay < 0 && xpOwed >= 1) || forceUpdate) {
        forceUpdate = false;
        eng::Object* parent = GetObject().Parent();
        if (eng::Object* popUp = eng::Templates::Instantiate(xpUpDummy, parent, false)) {
            popUp->SetActive(true);
            auto* rect = popUp->Get<eng::RectTransform>();
            auto* own = GetObject().Get<eng::RectTransform>();
            if (rect && own) {
                // The pop-up is a sibling of the meter, so once it shares the meter's anchors the
                // same anchoredPosition plus an offset lands beside the bar.
                rect->SetAnchors(own->anchorMin, own->anchorMax);
                rect->anchoredPosition = own->anchoredPosition + eng::Vec2{kPopUpOffsetX, kPopUpOffsetY};
            }
            if (auto* text = popUp->GetInChildren<eng::Text>()) {
                text->text = "+" + std::to_string(eng::RoundHalfEvenToInt(xpOwed)) + "xp";
                if (auto* bar = progressBar.Get()) text->color = palette::Darker(bar->color);
            }
            eng::Destroy(popUp, 0.5f);
        }
        UpdateInfo();
        xpOwed = 0;
        delay = kPopUpInterval;
    }
    // A smaller target, as after a level-up, is taken at once so the bar never runs backwards.
    // Growth closes a quarter of the gap per frame: from 0 towards 100 it goes 25, then 43.75.
    if (targetWidth < BarWidth())
        currentWidth = targetWidth;
    else
        currentWidth += (targetWidth - currentWidth) / 4;
    SetBarWidth(currentWidth);
}

eng::Routine XPMeter::AnimateXP(float startXP, float endXP) {
    UpdateInfo(startXP);
    eng::WaitRealSeconds settle{0.25f};
    co_await settle;
    float xp = startXP;
    int lvl = VavoStats::GetLevel(xp);
    eng::AudioSource* audio = levelUpMessage ? levelUpMessage->Audio() : nullptr;
    if (audio) {
        if (!SaveData::currentSaveProfile.soundOn) audio->volume = 0;
        audio->pitch = 1;
    }
    while (xp < endXP) {
        int at = VavoStats::GetLevel(xp);
        // The step scales with the current level's span, so long and short levels fill equally
        // fast. With a span of 200 XP, a frame of 0.1 s adds 200 * 0.1 * 0.75 = 15.
        float levelSpan =
            VavoStats::GetXP(static_cast<float>(at + 1)) - VavoStats::GetXP(static_cast<float>(at));
        xp = std::min(endXP, xp + eng::Time::unscaledDeltaTime() * levelSpan * 0.75f);
        UpdateInfo(xp);
        // One notice appears per frame at most, even if a long frame crosses several levels,
        // because lvl jumps straight to the new value.
        if (VavoStats::GetLevel(xp) > lvl) {
            lvl = VavoStats::GetLevel(xp);
            if (auto* notice = levelUpMessage.Get()) notice->Show();
            eng::NextFrame extra;
            co_await extra;
            // Fetched again after the wait, since a raw pointer kept across a suspended frame
            // could outlive the notice. The pitch climbs by 0.1 per notice until it reaches about
            // 2.
            audio = levelUpMessage ? levelUpMessage->Audio() : nullptr;
            if (audio && audio->pitch < 2) audio->pitch += 0.1f;
        }
        if (xp >= endXP) break;
        eng::NextFrame next;
        co_await next;
    }
    // Covers a run without gain too: with endXP not above startXP the loop is skipped and the end
    // value is still shown.
    UpdateInfo(endXP);
}

void InitXPMeter::Start() {
    if (auto* meter = GetObject().Get<XPMeter>()) meter->Init(skill, colour, icon, true);
}

ENG_REGISTER(XPMeter, void, [](eng::TypeBuilder<XPMeter>& t) {
    t.Field("xpUpDummy", &XPMeter::xpUpDummy).Field("inventory", &XPMeter::inventory);
})
ENG_REGISTER(InitXPMeter, void, [](eng::TypeBuilder<InitXPMeter>& t) {
    t.Field("skill", &InitXPMeter::skill).Field("colour", &InitXPMeter::colour);
})
