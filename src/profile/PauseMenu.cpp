/*
 * Runs a pause from the press that opens the menu to the return of normal time. PauseUI polls
 * input while time runs and calls PauseMenu::Create, which freezes the time scale at 0; the frozen
 * scale also makes PauseUI::Update return early, so it opens no second menu. Continue and Quit
 * share the closing_ latch, and both lead to CloseAfterDelay, which sets the scale back to 1 and
 * destroys the menu's object.
 */
#include "profile/PauseMenu.h"

#include "competitions/BattleState.h"
#include "core/input/Input2.h"
#include "core/tween/BlurFade.h"
#include "core/ui/Message.h"
#include "core/util/CameraFinder.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Log.h"
#include "profile/PauseDestinations.h"
#include "profile/Transition.h"

ENG_REGISTER(PauseMenu, void, [](eng::TypeBuilder<PauseMenu>& t) {
    t.Method("Continue", &PauseMenu::Continue).Method("Quit", &PauseMenu::Quit);
})
ENG_REGISTER(PauseUI, void, nullptr)

PauseMenu* PauseMenu::Create() {
    eng::Object* object = eng::Templates::Instantiate(kTemplate);
    PauseMenu* menu = object ? object->Get<PauseMenu>() : nullptr;
    if (!menu) {
        eng::Log::Error(eng::LogText("Pause: expected the template \"", kTemplate,
                                     "\" with a pause menu on it, found none; not paused"));
        // An object without the menu behaviour is destroyed again, so a failed pause leaves
        // nothing behind; the time scale has not been touched yet.
        if (object) eng::Destroy(object);
        return nullptr;
    }
    eng::Time::SetTimeScale(0);
    return menu;
}

void PauseMenu::Start() {
    eng::Time::SetTimeScale(0);
    if (eng::Image* b = blur.Get()) ExtensionMethods::BlurIn(*b, 3, 0.2f);
    if (eng::Canvas* c = canvas.Get()) c->worldCamera = CameraFinder::ui();
    const std::string& scene = GetEngine().ActiveSceneName();
    if (IsSideGame(scene))
        if (eng::Text* label = bottomButtonLabel.Get()) label->text = "RETRY";
    for (auto& animation : animations)
        if (MultiAnimate* a = animation.Get()) a->Play(std::string("in"), false);
    if (eng::Object* first = GetObject().Child(0)) {
        float s = Aspect::Lerp(1, 1.1f, true);
        first->SetLocalScale({s, s, s});
    }
}

void PauseMenu::Update() {
    if (!opened_) {
        opened_ = true;  // the press that opened the menu is not the one that closes it
        return;
    }
    if (Input2::menuDown() || Input2::backDown()) Continue();
}

void PauseMenu::Continue() {
    if (closing_) return;
    closing_ = true;
    for (auto& animation : animations)
        if (MultiAnimate* a = animation.Get()) a->Play(std::string("out"), true);
    if (eng::Image* b = blur.Get()) ExtensionMethods::BlurOut(*b, 3, 0.2f);
    StartRoutine(CloseAfterDelay());
}

eng::Routine PauseMenu::CloseAfterDelay() {
    // Counts real seconds because scaled time stands at 0 until the wait is over; 0.2 s equals the
    // blur-out and the template's slide, so the object goes as both end.
    eng::WaitRealSeconds wait{kCloseSeconds};
    co_await wait;
    eng::Time::SetTimeScale(1);
    GetEngine().Destroy(ObjectPtr());
}

std::string PauseMenu::QuitDestination(const std::string& loadedScene) {
    return PauseDestinations::Resolve(loadedScene);
}

void PauseMenu::Quit() {
    // Tested before Continue, which sets closing_ itself: once closing has begun, Quit does
    // nothing and starts no transition.
    if (closing_) return;
    Continue();
    BattleState::inMotherFight = false;
    BattleState::beatenMother = false;
    Transition::ToScene(QuitDestination(GetEngine().ActiveSceneName()), Transition::Type::slider, 4);
}

void PauseUI::Pause() {
    if (Message::showing) {
        Message::CloseMessage();
        return;
    }
    if (!eng::Time::Paused()) PauseMenu::Create();
}

void PauseUI::Update() {
    if (eng::Time::Paused()) return;
    if (Input2::menuDown() || Input2::controllerUnplugged()) {
        eng::Log::Info("attempting pause");
        Pause();
    }
}
