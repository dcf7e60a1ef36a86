#pragma once
// The maker's animated logo: eight round drops of light grow on black, the logo smashes into view
// in a burst of sparks while the website line rises, then it swings on its hinge and drops away.
// The logo's shader shows the logo only inside the drops ("_Drops", world units) and washes it to
// white by "_Exposure".
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Curve.h"
#include "engine/render/Render.h"

class VantorLogo : public eng::Behaviour {
    ENG_BEHAVIOUR(VantorLogo)
  public:
    static constexpr const char* kShader = "Custom/VantorLogo";
    static constexpr int kDropCount = 8;
    // The order the drops start in, a tenth of a second apart.
    static constexpr int kDropOrder[kDropCount] = {7, 5, 2, 3, 4, 0, 6, 1};

    struct Drop {
        eng::Vec2 position;
        float radius = 0;
        eng::Vec4 GetVector4() const { return {position.x, position.y, radius, 0}; }
    };

    std::vector<Drop> drops = std::vector<Drop>(kDropCount);
    eng::Handle<eng::ParticleSystem> particleSystem;
    eng::AnimationCurve websiteAnimation;
    eng::ObjectRef website;
    eng::Handle<eng::SpriteRenderer> bg;
    static int Drops();

    // Makes the logo's shader known (once).
    static void RegisterShader();

    void Start() override;
    void Update() override;
    void Play();

  private:
    void ResetPieces();
    eng::Routine DropRoutine(int index, float delay);
    eng::Routine LogoRoutine();
};
