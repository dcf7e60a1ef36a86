// The upgrade screen: the game picture slides away to the level reached and what the new stage
// brings, before the results.
#include <cmath>

#include "core/input/GamepadSelectionController.h"
#include "core/ui/Kit.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/math/Easing.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "looks/VavoGraphics.h"
#include "training/TrainingGame.h"
#include "training/TrainingWords.h"

namespace {
// At x 0 the game picture fills the view; at minus the width the message panel does.
void SetScreenX(const eng::Ref<eng::Object>& screen, float x) {
    if (auto* rect = kit::RectOf(screen.Get())) rect->anchoredPosition.x = x;
}

// Pops the second page in from a little below, on real time. Its buttons keep their own tints.
eng::Routine RevealPage(eng::Ref<eng::Object> page) {
    eng::Object* o = page.Get();
    if (!o) co_return;
    o->SetActive(true);
    auto* rect = kit::RectOf(o);
    float baseY = rect ? rect->anchoredPosition.y : 0;
    // Dividing by 0.4 makes the page take 0.4 seconds. It begins at 0.85 of its size and 60 below
    // its place. As t is capped at 1, the last pass lands on full size and baseY exactly before
    // the loop ends.
    for (float t = 0;; t += eng::Time::unscaledDeltaTime() / 0.4f) {
        float k = eng::ease::OutCubic(std::min(t, 1.0f));
        // Looked up again every frame, since the page may be destroyed between frames; rect
        // belongs to the same object and is used only inside this check.
        if (eng::Object* p = page.Get()) {
            float s = 0.85f + 0.15f * k;
            p->SetLocalScale({s, s, 1});
            if (rect) rect->anchoredPosition.y = baseY - 60 * (1 - k);
        }
        if (t >= 1) break;
        eng::NextFrame next;
        co_await next;
    }
}
}  // namespace

std::shared_ptr<eng::RenderTexture> TrainingGame::TakeScreenshot(int width) {
    // Only the latest picture is on show; the one before it is let go at once.
    ReleaseScreenshots();
    auto texture = eng::RenderTexture::Create(width, 1080, 0, "Upgrade Screenshot");
    // Draws one extra frame into the texture and then gives the camera its former target back, or
    // the game would go on drawing into the picture. Without a main camera the new texture is
    // returned undrawn.
    if (eng::Camera* camera = CameraFinder::main()) {
        auto previous = camera->targetTexture;
        camera->targetTexture = texture;
        camera->Render();
        camera->targetTexture = previous;
    }
    screenshots_.push_back(texture);
    return texture;
}

void TrainingGame::ReleaseScreenshots() {
    for (auto& texture : screenshots_)
        if (texture) texture->Release();
    screenshots_.clear();
}

// Fills both pages and starts the slide. A levelOverride above zero replaces the level stored in
// the message.
void TrainingGame::ShowUpgradeMessage(const TrainingInfo::UpgradeMessage& message, int levelOverride) {
    UpgradeMessage& screen = upgradeMessage;
    eng::Canvas* canvas = GetObject().Get<eng::Canvas>();
    int w = static_cast<int>(std::lround(canvas ? canvas->Size().x : 1920.0f));

    // Taken before the upgrade screen is switched on, so the screen cannot appear in its own
    // picture.
    auto picture = TakeScreenshot(w);
    if (eng::Object* o = screen.gameObject.Get()) o->SetActive(true);
    if (auto* shot = screen.screenshot.Get()) {
        shot->texture = picture;
        if (auto* rect = shot->GetObject().Get<eng::RectTransform>()) rect->sizeDelta = {float(w), 1080};
    }
    if (auto* bg = screen.messageBG.Get()) {
        bg->anchoredPosition.x = static_cast<float>(w);
        bg->sizeDelta = {float(w), 2160};
    }
    if (auto* page = screen.nextPanel.Get()) page->SetActive(false);
    // Holds back the retry shortcut in Update and keeps UpgradeMessageAnimation waiting until it
    // is cleared.
    upgradeMessageShowing = true;
    readyToUpgradeNext = false;

    // A finished training passes its limit, 50 or 100. The stage messages pass 0 and so use their
    // own level.
    int n = levelOverride > 0 ? levelOverride : message.level;
    std::string skillName = training_words::Upper(training_words::SkillName(skill));
    std::string typeText = trainingType ? trainingType->text : std::string();
    if (auto* t = screen.levelReached.Get())
        t->text = "YOU REACHED LEVEL " + std::to_string(n) + " " + skillName;
    if (auto* t = screen.trainingName.Get()) t->text = training_words::Upper(skillName + " " + typeText);
    if (auto* t = screen.upgradeName.Get()) t->text = message.midTitle;
    if (auto* t = screen.upgradeDescription.Get()) {
        t->text = message.midSubtitle;
        t->color = Skills::GetColour(skill);
    }
    if (auto* t = screen.hasBeenUpgraded.Get()) {
        t->text = "Has been upgraded";
        t->color = Skills::GetColour(skill);
    }
    if (auto* image = screen.upgradeIcon.Get()) image->sprite = eng::Sprites::Load(message.icon.Name());
    if (auto* image = screen.skillIcon.Get()) {
        image->sprite = eng::Sprites::Load(Skills::GetIcon(skill).Name());
        image->color = eng::Color::White();
    }

    if (eng::Templates::Get().Has(kUpgradeVavoTemplate)) {
        eng::Camera* main = CameraFinder::main();
        // Places the duck 100 below the main camera, out of the game picture; its own camera
        // supplies the portrait.
        eng::Vec3 at = (main ? main->GetObject().Position() : eng::Vec3{}) + eng::Vec3{0, -100, 0};
        at.z = 0;
        if (eng::Object* duck = eng::Templates::Instantiate(kUpgradeVavoTemplate, at)) {
            if (auto* graphics = duck->GetInChildren<VavoGraphics>(true)) graphics->Happy(9999);
            if (auto* portrait = upgradePortrait.Get())
                if (auto* camera = duck->GetInChildren<eng::Camera>(true))
                    portrait->texture = camera->targetTexture;
        }
    }
    StartRoutine(UpgradeMessageAnimation(w));
}

// Runs the screen from start to finish: slide in, wait for the player, slide out, then the
// results. It counts unscaled time because EndRun has stopped the scaled clock, and each slide
// takes about one second.
eng::Routine TrainingGame::UpgradeMessageAnimation(int w) {
    const float width = static_cast<float>(w);
    float t = 0;
    while (t < 1) {
        SetScreenX(upgradeMessage.gameObject, -width * eng::ease::InOutCubic(t));
        t += eng::Time::unscaledDeltaTime();
        eng::NextFrame next;
        co_await next;
    }
    readyToUpgradeNext = true;
    eng::Log::Debug("Upgrade screen in place");
    // The loop ends once t reaches 1 without placing the screen there, so the final position is
    // set here.
    SetScreenX(upgradeMessage.gameObject, -width);
    if (eng::Button* first = upgradeNext1.Get())
        if (auto* selectable = first->GetObject().Get<GamepadSelectable>())
            GamepadSelectionController::instance().Select(selectable);

    while (upgradeMessageShowing) {
        eng::NextFrame next;
        co_await next;
    }

    // The screen is hidden just for the new picture and shown again before the next co_await, so
    // no frame passes without it. TakeScreenshot releases the earlier texture, so the image has to
    // be given the new one.
    if (eng::Object* o = upgradeMessage.gameObject.Get()) o->SetActive(false);
    auto picture = TakeScreenshot(w);
    if (eng::Object* o = upgradeMessage.gameObject.Get()) o->SetActive(true);
    if (auto* shot = upgradeMessage.screenshot.Get()) shot->texture = picture;
    t = 0;
    while (t < 1) {
        // The first slide in reverse: with a width of 1920 it goes from -1920 through -960 at half
        // time to 0.
        SetScreenX(upgradeMessage.gameObject, -width + width * eng::ease::InOutCubic(t));
        t += eng::Time::unscaledDeltaTime();
        eng::NextFrame next;
        co_await next;
    }
    if (eng::Object* o = upgradeMessage.gameObject.Get()) o->SetActive(false);
    // EndRun skipped this call when it opened the upgrade screen, so the results depend on this
    // routine reaching its end.
    ShowResults();
}

void TrainingGame::UpgradeNext() {
    if (!readyToUpgradeNext) return;
    // Cleared at the first press, so pressing again cannot start a second reveal on top of the
    // first. It is set again when the next upgrade screen has slid in.
    readyToUpgradeNext = false;
    StartRoutine(RevealPage(upgradeMessage.nextPanel));
    if (eng::Button* second = upgradeNext2.Get())
        StartRoutine(GamepadSelectionController::Select(second->GetObject().Get<GamepadSelectable>(), 1));
}
