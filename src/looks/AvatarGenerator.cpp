/*
 * Builds duck portraits from the avatar template and shows them on the element's raw image. Both
 * ways of generating go through Build, which clears the old portrait, makes a texture and a rig
 * and joins them; the caller then updates the rig and hands the texture to the image last. A
 * static initialiser also installs the hooks through which other screens request portraits.
 */
#include "looks/AvatarGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "looks/AvatarGeneratorState.h"

namespace {
// Where the portraits lie relative to the element: far below and beside anything the game shows.
eng::Vec3 PortraitOrigin(const eng::Object& element) {
    // The factor spreads portraits apart, since they share one layer: elements 3 units apart get
    // ducks 300 apart, out of each other's cameras.
    return element.Position() * 100.0f + eng::Vec3{0, -100, 0};
}
}  // namespace

eng::RawImage* AvatarGenerator::Display() {
    auto* image = GetObject().Get<eng::RawImage>();
    if (!image) {
        eng::Log::Warning(
            eng::LogText("AvatarGenerator on \"", GetObject().name,
                         "\" expected a raw image to show the portrait, found none; adding one"));
        image = GetObject().AddBehaviour<eng::RawImage>();
    }
    return image;
}

// May run with nothing built or twice in a row. Build calls it before each new portrait and
// OnDestroy at the end.
void AvatarGenerator::Clear() {
    // Switched off at once so its camera stops drawing this frame; the object goes at the frame's end.
    if (eng::Object* old = avatar.Get()) {
        old->SetActive(false);
        old->GetEngine().Destroy(old);
    }
    avatar.Reset();
    currentAvatar.Reset();
    if (texture_) {
        texture_->Release();
        texture_.reset();
    }
    // The image shares ownership of the texture, so its reference must go too. Display is not used
    // here because it would add an image just to empty it.
    if (auto* image = GetObject().Get<eng::RawImage>()) image->texture.reset();
}

// Returns null on failure with the new object and texture given up and the old portrait already
// gone.
VavoGraphics* AvatarGenerator::Build(const VavoAppearance& appearance, bool fullBody, eng::Vec3 offset) {
    Clear();
    const int size = small ? kSmallSize : kLargeSize;
    texture_ = eng::RenderTexture::Create(size, size, 24, "Avatar");
    eng::Object* made = eng::Templates::Instantiate(kTemplate);
    auto* camera = made ? made->GetInChildren<eng::Camera>() : nullptr;
    auto* rig = made ? made->GetInChildren<VavoGraphics>() : nullptr;
    if (!camera || !rig) {
        eng::Log::Error(eng::LogText("Avatar template expected a duck rig and a camera, found rig ",
                                     rig != nullptr, " camera ", camera != nullptr));
        if (made) GetObject().GetEngine().Destroy(made);
        texture_->Release();
        texture_.reset();
        return nullptr;
    }
    // Recorded only once both parts are found; from here on Clear is what removes the object.
    avatar = made;
    made->SetPosition(PortraitOrigin(GetObject()) + offset);
    camera->targetTexture = texture_;
    rig->appearance = appearance;
    // Replaces the template's size 2 and height 3.5 on this instance only; the camera's x and z
    // stay as they were.
    if (fullBody) {
        camera->orthographicSize = 3.3f;
        eng::Vec3 p = camera->GetObject().LocalPosition();
        p.y = 2.5f;
        camera->GetObject().SetLocalPosition(p);
    }
    return rig;
}

void AvatarGenerator::Generate(const VavoAppearance& appearance, bool happy, bool fullBody) {
    const float r = eng::GlobalRandom().Value();
    // A random shift along x keeps portraits apart even when their elements share a position: 0.25
    // moves the rig 250 units.
    VavoGraphics* rig = Build(appearance, fullBody, {r * 1000.0f, 0, 0});
    if (!rig) return;
    if (happy) rig->Happy(999999);
    rig->UpdateGraphics(true);
    Display()->texture = texture_;
}

void AvatarGenerator::GenerateLargeForDyeShop(const VavoAppearance& appearance, VavoGraphics*,
                                              bool fullBody) {
    VavoGraphics* rig = Build(appearance, fullBody, {});
    if (!rig) return;
    rig->autoUpdate = true;
    // Set only in this form, so after a plain Generate it is empty, Build having cleared it.
    currentAvatar = rig;
    eng::Log::Info("setting avatar appearance as " + appearance.ToString());
    rig->UpdateGraphics(true);
    Display()->texture = texture_;
}

namespace {
// The title screen's profile cards draw their portraits through the state contract.
[[maybe_unused]] const bool kHooked = [] {
    // Runs before main. The hooks start as constant null pointers, so no later initialisation
    // overwrites them. These lambdas must stay without captures to convert to plain function
    // pointers.
    AvatarGeneratorState::addPortrait = [](eng::Object& host) { host.AddBehaviour<AvatarGenerator>(); };
    AvatarGeneratorState::showPortrait = [](eng::Object& holder, const VavoAppearance& appearance) {
        auto* portrait = holder.GetInChildren<AvatarGenerator>(true);
        if (!portrait) return false;
        portrait->Generate(appearance, false, false);
        return true;
    };
    return true;
}();
}  // namespace

ENG_REGISTER(AvatarGenerator, void, [](eng::TypeBuilder<AvatarGenerator>& t) {
    t.Field("small", &AvatarGenerator::small).Method("Clear", &AvatarGenerator::Clear);
})
