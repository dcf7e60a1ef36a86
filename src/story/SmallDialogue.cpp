#include "story/SmallDialogue.h"

#include "core/ui/Palette.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphicsHolder.h"
#include "overworld/OverworldVavoState.h"
#include "shop/ShopInsideState.h"
#include "story/DialogueModel.h"

namespace {
constexpr float kAbove = 1.6f;
constexpr float kCanvasScale = 0.01f;
// The bubble's greys take no highlight of their own: those ducks speak in blue.
bool IsGrey(int body) {
    return body == 26 || (body >= 37 && body <= 40);
}
}  // namespace

SmallDialogue& SmallDialogue::Ensure() {
    if (SmallDialogue* s = instance.Get()) return *s;
    eng::Engine& e = eng::Engine::Current();
    eng::Object* root = e.CreateObject("Small Dialogue");
    auto* self = root->AddBehaviour<SmallDialogue>();
    instance = eng::Ref<SmallDialogue>(self);
    eng::Object* back = e.CreateObject("Background", root);
    auto* bubble = back->AddBehaviour<eng::SpriteRenderer>();
    bubble->sprite = eng::Sprites::Load("Npc/Bubble");
    bubble->sortingOrder = 500;
    bubble->SetSortingLayer("Foreground");
    eng::Object* canvasObject = e.CreateObject("Line", root);
    auto* canvas = canvasObject->AddBehaviour<eng::Canvas>();
    canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = 501;
    canvas->SetSortingLayer("Foreground");
    auto* rect = canvasObject->Get<eng::RectTransform>();
    if (!rect) rect = canvasObject->AddBehaviour<eng::RectTransform>();
    rect->sizeDelta = {420, 120};
    canvasObject->SetLocalScale({kCanvasScale, kCanvasScale, 1});
    eng::Object* line = eng::Engine::Current().CreateObject("Text", canvasObject);
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* label = line->AddBehaviour<eng::Text>();
    label->fontSize = 30;
    label->alignment = eng::TextAnchor::MiddleCenter;
    label->color = palette::ink;
    root->SetActive(false);
    return *self;
}

void SmallDialogue::SetText(const std::string& line, const VavoAppearance& speaker) {
    const auto& colours = VavoGraphicsHolder::Shared().bodyColours;
    eng::Color c{0.27f, 0.45f, 0.81f, 1};
    const int body = speaker.bodyColourID;
    if (!IsGrey(body) && body >= 0 && body < static_cast<int>(colours.size())) c = colours[body].colour;
    // The shop's two customers say the lines the room drew for them when it was dressed.
    const std::string* customer = ShopInsideState::CustomerLine(OverworldVavoState::currentTalkingTarget);
    text = dialogue::ShowPlain(dialogue::Colourise(customer ? *customer : line, false, dialogue::Hex(c)));
    if (auto* label = Ensure().GetObject().GetInChildren<eng::Text>(true)) label->text = text;
}

void SmallDialogue::Show() {
    SmallDialogue& s = Ensure();
    showing = true;
    s.GetObject().SetActive(true);
    s.LateUpdate();
}

void SmallDialogue::Hide() {
    showing = false;
    if (SmallDialogue* s = instance.Get()) s->GetObject().SetActive(false);
}

void SmallDialogue::LateUpdate() {
    if (eng::Object* t = target.Get()) GetObject().SetPosition(t->Position() + eng::Vec3(0, kAbove, 0));
}

void SmallDialogue::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
        showing = false;
    }
}

ENG_REGISTER(SmallDialogue, void, [](eng::TypeBuilder<SmallDialogue>&) {})
