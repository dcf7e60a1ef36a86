#pragma once
// A live portrait of a duck inside the interface. Each portrait is a private duck rig with its own
// camera, far from the visible scene on the off-screen layer, drawing into a render texture that
// the element's raw image shows. The duck keeps blinking and animating until it is replaced.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "looks/VavoGraphics.h"
#include "profile/VavoAppearance.h"

namespace eng {
class Camera;
class RawImage;
}  // namespace eng

class AvatarGenerator : public eng::Behaviour {
    ENG_BEHAVIOUR(AvatarGenerator)
  public:
    static constexpr const char* kTemplate = "Avatar";
    static constexpr int kSmallSize = 128, kLargeSize = 512;

    eng::Ref<eng::Object> avatar;
    bool small = false;
    eng::Ref<VavoGraphics> currentAvatar;

    void Generate(const VavoAppearance& appearance, bool happy, bool fullBody);
    // Redraws itself every frame, so the dye shop can change `currentAvatar`'s look in place.
    void GenerateLargeForDyeShop(const VavoAppearance& appearance, VavoGraphics* dg, bool fullBody);
    void Clear();

    // The texture being shown, or null.
    const std::shared_ptr<eng::RenderTexture>& Texture() const { return texture_; }

    void OnDestroy() override { Clear(); }

  private:
    // Steps shared by both forms; returns the rig, or null when the template is missing.
    VavoGraphics* Build(const VavoAppearance& appearance, bool fullBody, eng::Vec3 offset);
    eng::RawImage* Display();
    std::shared_ptr<eng::RenderTexture> texture_;
};
