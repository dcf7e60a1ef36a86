/*
 * Fills in a pop-up, opens it with its animation and blur, and closes it on the player's press or,
 * for a banner, on a timer. One of the Init overloads runs first and goes through Open; Update
 * then counts real time and calls Hide, whose closing animation ends in Close. Release, reached
 * from Close or OnDestroy, gives back the pop-up's hold on Message's static state once only, so
 * the queue can move on.
 */
#include <algorithm>

#include "core/input/Input2.h"
#include "core/tween/TweenTargets.h"
#include "core/ui/Message.h"
#include "core/util/CameraFinder.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace {
constexpr float kMaxBlur = 3;
constexpr float kBlurSpeed = 10;
constexpr float kBannerSeconds = 2.5f;  // after the half second that presses are ignored
// With two entries the slots stand at 130 and -130. That is 260 apart, their width in the
// template, so they meet edge to edge.
constexpr float kPairOffset = 130;

void Show(eng::Image* image, const eng::SpriteRef& sprite) {
    if (!image) return;
    bool has = sprite.IsSet();
    image->sprite = has ? eng::Sprites::Load(sprite.Name()) : nullptr;
    image->SetEnabled(has);
}

void Tint(eng::Image* image, eng::Color colour) {
    if (image) image->color = colour;
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetActive(eng::Object* object, bool on) {
    if (object) object->SetActive(on);
}

void SetX(eng::Object* object, float x) {
    if (!object) return;
    eng::Vec3 p = tween::LocalPosition(*object);
    tween::SetLocalPosition(*object, {x, p.y, p.z});
}

void FillSlot(eng::Image* icon, eng::Image* colourIcon, eng::Text* title, const MessageInfo::IconArea& area) {
    Show(icon, area.icon);
    Show(colourIcon, area.colourIcon);
    Tint(colourIcon, area.colour);
    SetText(title, area.iconSubtitle);
}
}  // namespace

void MessageObject::Open() {
    if (eng::Canvas* c = canvas.Get()) c->worldCamera = CameraFinder::ui();
    StartRoutine(animationGroup.Animate(true, nullptr, false));
    if (eng::Image* b = blur.Get()) b->GetMaterial().SetFloat("_Size", 0);
    showing = true;
}

// The info must not be null, as it is read right away; it is kept because Hide needs restartsTime
// later. Entries fill the middle slot first, then the right, then the left.
void MessageObject::Init(Message::InfoPtr info) {
    messageInfo = std::move(info);
    Open();
    const MessageInfo& m = *messageInfo;
    const size_t n = m.iconArea.size();
    if (n == 0) {
        // Nothing to show in the middle: the three slots stay empty and out of sight.
        SetActive(mid.Get(), false);
        SetActive(left.Get(), false);
        SetActive(right.Get(), false);
    } else {
        FillSlot(midIcon.Get(), midColourIcon.Get(), midTitle.Get(), m.iconArea[0]);
        SetActive(left.Get(), n >= 3);
        SetActive(right.Get(), n >= 2);
        if (n >= 2) FillSlot(midRIcon.Get(), rColourIcon.Get(), midRTitle.Get(), m.iconArea[1]);
        if (n == 2) {
            SetX(mid.Get(), kPairOffset);
            SetX(right.Get(), -kPairOffset);
        }
        if (n >= 3) FillSlot(midLIcon.Get(), lColourIcon.Get(), midLTitle.Get(), m.iconArea[2]);
    }
    SetText(topTitle.Get(), m.topTitle);
    SetText(topSubtitle.Get(), m.topSubtitle);
    SetText(midSubtitle.Get(), m.midSubtitle);
    SetText(callToAction.Get(), m.callToAction());
    for (eng::Text* label : {topSubtitle.Get(), midSubtitle.Get(), callToAction.Get()})
        if (label) label->color = m.colour;
    Show(topIcon.Get(), m.topIcon);
    Tint(topIcon.Get(), m.colour);
}

// Needs a template with questMessage set, because Release lowers the count raised here only for
// those.
void MessageObject::Init(const std::string& questName) {
    ++Message::bannersShowing;
    Open();
    SetText(midTitle.Get(), questName);
    eng::Time::SetTimeScale(0);
}

// Time may restart while the closing animation still plays, but the count or flag is held until
// Close.
void MessageObject::Hide() {
    if (hiding) return;
    hiding = true;
    if (questMessage)
        Message::Resume(true);
    else if (messageInfo && messageInfo->restartsTime)
        Message::Resume(false);
    StartRoutine(animationGroup.Animate(
        false, [this] { Close(); }, false));
    showing = false;
}

void MessageObject::Release() {
    if (released_) return;
    released_ = true;
    if (questMessage)
        Message::bannersShowing = std::max(0, Message::bannersShowing - 1);
    else
        Message::showing = false;
}

void MessageObject::Close() {
    Release();
    GetEngine().Destroy(ObjectPtr());
}

void MessageObject::OnDestroy() {
    // Removed with its scene before it could close: the queue must not wait for it forever.
    Release();
}

void MessageObject::Update() {
    const float dt = eng::Time::unscaledDeltaTime();
    delay -= dt;
    // The press must begin after the first half second and then be released, so a button already
    // held when the notice opens cannot dismiss it.
    if (Input2::actionDown() && delay < 0) readyToDismiss = true;
    if (questMessage) {
        // The delay runs from 0.5 to below -2.5, about three real seconds; scaled time would stand
        // still here.
        if (delay < -kBannerSeconds) {
            Hide();
            Message::Resume(true);
        }
    } else if (Input2::actionUp() && readyToDismiss) {
        Hide();
    }
    if (eng::Image* b = blur.Get()) {
        float size = b->GetMaterial().GetFloat("_Size");
        size = showing ? std::min(kMaxBlur, size + kBlurSpeed * dt) : std::max(0.0f, size - kBlurSpeed * dt);
        b->GetMaterial().SetFloat("_Size", size);
    }
}
