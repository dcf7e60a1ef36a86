#include "core/input/GamepadSelectionController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/input/GamepadSelectable.h"
#include "core/input/Input2.h"
#include "core/ui/ButtonDL.h"
#include "core/ui/FocusRing.h"
#include "core/ui/HoverEffects.h"
#include "core/ui/MenuPlacement.h"
#include "core/ui/VavoDesignerScrollPanel.h"
#include "core/util/CameraFinder.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/UI.h"
#include "profile/TransitionState.h"

namespace {

float Length(eng::Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
float Distance(eng::Vec2 a, eng::Vec2 b) {
    return Length(a - b);
}
float RealTime() {
    return eng::Time::realtimeSinceStartup();
}
bool Paused() {
    return eng::Time::timeScale() < 0.5f;
}
// A control on a screen canvas is seen through that canvas's camera, whose size may differ from the
// world camera's (the overworld's interface camera does); anything else through the main camera.
eng::Camera* ViewOf(const GamepadSelectable* s) {
    if (s)
        if (eng::Canvas* canvas = eng::Canvas::Of(s->GetObject());
            canvas && canvas->renderMode != eng::CanvasRenderMode::WorldSpace)
            if (eng::Camera* camera = canvas->GetCamera()) return camera;
    return CameraFinder::main();
}
bool OffScreen(eng::Vec2 p, const GamepadSelectable* s = nullptr) {
    eng::Camera* camera = ViewOf(s);
    return camera && ExtensionMethods::IsOffScreen(*camera, eng::Vec3{p.x, p.y, 0});
}
// An interface control is on screen when it is inside the view of the camera that draws its
// canvas (menus and the dialogue box are drawn by the interface camera, not the main one).
bool OffScreen(const GamepadSelectable& s, eng::Vec2 p) {
    return OffScreen(p, &s);
}
bool InScene(const GamepadSelectable& s) {
    return s.GetObject().ActiveInHierarchy();
}
// How far in front a control draws: its canvas's sorting layer, then its order. Controls in the
// world sit behind every canvas.
int64_t CursorDrawKey(const GamepadSelectable& s) {
    const eng::Canvas* canvas =
        s.GetObject().Get<eng::RectTransform>() ? eng::Canvas::Of(s.GetObject()) : nullptr;
    if (!canvas) return std::numeric_limits<int64_t>::min();
    return (static_cast<int64_t>(canvas->SortingLayerIndex()) << 32) +
           static_cast<int64_t>(canvas->sortingOrder);
}
// A control that could be chosen now, leaving its own `active` flag aside.
bool CursorReachable(const GamepadSelectable& s) {
    return InScene(s) && !(s.disableOnPause && Paused()) && !OffScreen(s, s.Point());
}
// The toolkit's own controls pressed as a click would: buttons click, a text field takes the keys.
void PressControl(eng::Object& o) {
    if (auto* button = o.Get<eng::Button>()) {
        if (button->Interactable()) button->onClick.Invoke();
    } else if (auto* field = o.Get<eng::InputField>()) {
        if (field->Interactable()) field->Select();
    }
}

}  // namespace

GamepadSelectionController& GamepadSelectionController::instance() {
    if (GamepadSelectionController* c = _instance.Get()) return *c;
    eng::Engine& engine = eng::Engine::Current();
    eng::Object* object = engine.CreateObject("Gamepad Selection Controller");
    engine.KeepOnLoad(object);
    auto* controller = object->AddBehaviour<GamepadSelectionController>();
    _instance = controller;
    return *controller;
}

void GamepadSelectionController::Start() {
    sceneLoadedHandler_ = GetEngine().OnSceneLoaded([this](const std::string& scene) { Reset(scene); });
}

void GamepadSelectionController::OnDestroy() {
    if (sceneLoadedHandler_) GetEngine().RemoveSceneLoadedHandler(sceneLoadedHandler_);
    if (_instance.Get() == this) _instance = {};
}

void GamepadSelectionController::Register(GamepadSelectable& selectable) {
    selectionOptions.emplace_back(&selectable);
    if (selectable.firstSelection && Input2::lastActionType != Input2::ActionType::click) Select(&selectable);
    if (selectable.springy) selectable.startPosition = placement::LocalPoint(selectable.GetObject());
}

void GamepadSelectionController::Reset(const std::string&) {
    std::erase_if(selectionOptions, [](const eng::Ref<GamepadSelectable>& s) { return !s.Get(); });
    currentPosition = {0, 0};
}

void GamepadSelectionController::Deselect() {
    ++deselectCount;
    GamepadSelectionController* self = _instance.Get();
    if (!self) return;
    if (GamepadSelectable* s = self->currentSelection.Get()) {
        eng::Object& o = s->GetObject();
        if (auto* hover = o.Get<HoverEffects>()) hover->hovered = false;
        if (auto* button = o.Get<HoverButton>()) button->onMouseExit.Invoke();
        if (s->springy) placement::SetLocalPoint(o, s->startPosition);
        FocusRing::Unfocus(&o);
    }
    self->currentSelection = {};
}

void GamepadSelectionController::Select(GamepadSelectable* selection) {
    Deselect();
    if (Input2::lastActionType == Input2::ActionType::click || !selection) return;
    Input2::Vibrate(Input2::VibrationType::selectionChange);
    currentSelection = selection;
    currentPosition = selection->WorldPosition();
    justMoved = true;
    timeLastMoved = RealTime();
    eng::Object& o = selection->GetObject();
    if (auto* hover = o.Get<HoverEffects>()) hover->hovered = true;
    if (auto* button = o.Get<HoverButton>()) button->onMouseEnter.Invoke();
    if (auto* target = o.Get<GamepadHoverTarget>()) target->OnGamepadHover();
    if (selection->springy) selection->startPosition = placement::LocalPoint(o);
    FocusRing::Focus(&o);
}

int64_t GamepadSelectionController::FrontKey() const {
    int64_t front = std::numeric_limits<int64_t>::min();
    for (const auto& ref : selectionOptions)
        if (const GamepadSelectable* s = ref.Get(); s && CursorReachable(*s))
            front = std::max(front, CursorDrawKey(*s));
    return front;
}

bool GamepadSelectionController::InFront(const GamepadSelectable& s) const {
    return CursorDrawKey(s) >= FrontKey();
}

void GamepadSelectionController::SelectDefault() {
    Deselect();
    if (Input2::lastActionType == Input2::ActionType::click) return;
    GamepadSelectionController& self = instance();
    // Only the frontmost menu's controls count (a dialog over a screen), and a control slid off
    // the screen (a panel put away) is no default even while it is still active.
    const int64_t front = self.FrontKey();
    for (const auto& ref : self.selectionOptions) {
        GamepadSelectable* s = ref.Get();
        if (s && CursorReachable(*s) && CursorDrawKey(*s) >= front && s->firstSelection)
            return self.Select(s);
    }
    for (const auto& ref : self.selectionOptions) {
        GamepadSelectable* s = ref.Get();
        if (s && InScene(*s) && !OffScreen(*s, s->Point()) && CursorDrawKey(*s) >= front)
            return self.Select(s);
    }
    eng::Log::Info("Nothing found to select");
}

eng::Routine GamepadSelectionController::SelectDefault(float delay) {
    co_await eng::WaitRealSeconds{delay};
    SelectDefault();
}

eng::Routine GamepadSelectionController::Select(eng::Ref<GamepadSelectable> selection, float delay) {
    co_await eng::WaitRealSeconds{delay};
    if (GamepadSelectable* s = selection.Get()) instance().Select(s);
}

void GamepadSelectionController::ResetToCentre() {
    Deselect();
    eng::Camera* camera = CameraFinder::main();
    eng::Vec3 p = camera ? camera->GetObject().Position() : eng::Vec3{};
    instance().currentPosition = {p.x, p.y};
}

void GamepadSelectionController::ResetToAverage() {
    GamepadSelectionController& self = instance();
    eng::Vec2 sum;
    int count = 0;
    for (const auto& ref : self.selectionOptions) {
        GamepadSelectable* s = ref.Get();
        if (!s || s == self.currentSelection.Get() || !InScene(*s)) continue;
        if (s->disableOnPause && !(eng::Time::timeScale() > 0.5f)) continue;
        if (OffScreen(*s, s->Point()) || !self.InFront(*s)) continue;
        sum = sum + s->Point();
        ++count;
    }
    Deselect();
    self.currentPosition = count ? eng::Vec2{sum.x / count, sum.y / count} : eng::Vec2{0, 0};
}

bool GamepadSelectionController::IsIntersectingCircle(eng::Vec2 ray, eng::Vec2 centre, float radius) const {
    float d = Distance(centre, currentPosition);
    float len = Length(ray);
    eng::Vec2 dir = len > 0 ? eng::Vec2{ray.x / len, ray.y / len} : eng::Vec2{0, 0};
    eng::Vec2 p{currentPosition.x + dir.x * d, currentPosition.y + dir.y * d};
    return Distance(centre, p) < radius;
}

eng::Routine GamepadSelectionController::ResetToAverageIfNecessaryAfterDelay(float delay) {
    checking = true;
    co_await eng::WaitSeconds{delay};
    if (CursorOffScreen()) ResetToAverage();
    checking = false;
}

bool GamepadSelectionController::Usable(const GamepadSelectable& s, eng::Vec2 point, int64_t front) const {
    if (&s == currentSelection.Get() || !InScene(s) || !s.active) return false;
    if (s.disableOnPause && Paused()) return false;
    return !OffScreen(s, point) && CursorDrawKey(s) >= front;
}

bool GamepadSelectionController::CursorOffScreen() const {
    if (const GamepadSelectable* s = currentSelection.Get(); s && InScene(*s))
        return OffScreen(*s, s->Point());
    return OffScreen(currentPosition);
}

GamepadSelectable* GamepadSelectionController::UsableSelection() const {
    GamepadSelectable* s = currentSelection.Get();
    return s && InScene(*s) && InFront(*s) ? s : nullptr;
}

void GamepadSelectionController::Update() {
    if (!checking && CursorOffScreen()) StartRoutine(ResetToAverageIfNecessaryAfterDelay(0.2f));
    // Before the pointer has ever been used a pushed stick is the pad's, so a player who never
    // touches the mouse sees the focus at the first push.
    if (Input2::lastActionType == Input2::ActionType::click && !Input2::pointerUsed && Input2::padPushed())
        Input2::UsePad();

    eng::Vec2 stick = Input2::vector();
    vector = vector + eng::Vec2{(stick.x - vector.x) / 2, (stick.y - vector.y) / 2};

    // Navigation resumes a frame after a name field lets go, so the Enter that ended the typing
    // does not press the field again.
    const bool navigating = active && wasActive_;
    wasActive_ = active;
    if (navigating && !TransitionState::isTransitioning) {
        bool padPress = Input2::actionDown() && Input2::gamepadMode;
        bool keyPress = eng::Input::Get().GetKeyDown(eng::Key::Space);
        if (Input2::submitDown()) keyPress = true;
        if (padPress || keyPress) {
            GamepadSelectable* s = UsableSelection();
            if (s && s->active) {
                eng::Log::Info("TryingToPress");
                Input2::Vibrate(Input2::VibrationType::selectionPress);
                PressControl(s->GetObject());
            } else if (currentSelection.Get()) {
                ResetToCentre();  // a control that may not be pressed: the cursor starts over
            } else {
                // Nothing chosen yet: the press shows the focus on the screen's default, and presses
                // it at once where the screen asks for that (PLAY, a conversation's NEXT).
                SelectDefault();
                if (GamepadSelectable* now = UsableSelection();
                    now && now->pressedByFirstConfirm && now->active) {
                    eng::Log::Info("TryingToPress");
                    PressControl(now->GetObject());
                }
            }
        }
    }
    // While a field is typed into, the letters are not directions.
    if (!navigating) return;

    if (justMoved) {
        if (Length(vector) < 0.2f || RealTime() > timeLastMoved + 0.25f) justMoved = false;
        return;
    }

    GamepadSelectable* selected = UsableSelection();
    if (selected) {
        currentPosition = selected->WorldPosition();
        if (selected->affectScrollPanel)
            if (VavoDesignerScrollPanel* panel = selected->ScrollPanel()) {
                float y = selected->WorldPosition().y;
                float dt = GetEngine().GetTime().deltaTime;
                if (y < selected->minY) panel->targetY += dt * 1000;
                if (y > selected->maxY) panel->targetY -= dt * 1000;
            }
        if (selected->springy)
            placement::SetLocalPoint(
                selected->GetObject(),
                selected->startPosition + eng::Vec3{vector.x, vector.y, 0} * selected->springAmount);
    }

    // Left and right belong to an adjustable control (a slider's knob) while it has the focus.
    eng::Vec2 push = selected && selected->adjustable ? eng::Vec2{0, vector.y} : vector;
    if (Length(push) < 0.2f) return;
    if (!selected && Input2::lastActionType != Input2::ActionType::click) {
        // A push with nothing chosen lands on the screen's default first.
        SelectDefault();
        justMoved = true;
        timeLastMoved = RealTime();
        return;
    }

    struct Candidate {
        GamepadSelectable* control;
        float distance;
    };
    std::vector<Candidate> candidates;
    const int64_t front = FrontKey();
    for (const auto& ref : selectionOptions) {
        GamepadSelectable* s = ref.Get();
        if (!s) continue;
        eng::Vec2 at = s->WorldPosition();  // the canvas layout is worked out once per control
        eng::Vec2 point = at + s->offset;
        if (!Usable(*s, point, front)) continue;
        float distance = Distance(currentPosition, at);
        if (s->multipleCircles)
            for (const auto& circle : s->circles)
                if (IsIntersectingCircle(push, at + circle.offset, circle.radius))
                    candidates.push_back({s, distance});
        if (IsIntersectingCircle(push, point, s->radius)) candidates.push_back({s, distance});
    }
    if (candidates.empty()) return;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    Select(candidates.front().control);
}

ENG_STATE_RESET(program, "Menu cursor", [] {
    GamepadSelectionController::active = true;
    GamepadSelectionController::_instance = {};
});

ENG_REGISTER(GamepadSelectionController, void, [](eng::TypeBuilder<GamepadSelectionController>& t) {
    t.Field("currentPosition", &GamepadSelectionController::currentPosition)
        .Field("justMoved", &GamepadSelectionController::justMoved)
        .Field("timeLastMoved", &GamepadSelectionController::timeLastMoved)
        .Field("vector", &GamepadSelectionController::vector)
        .Field("checking", &GamepadSelectionController::checking);
})
