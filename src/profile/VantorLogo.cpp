/*
 * Plays a logo animation: growing discs reveal the logo through a shader, then it rises with a
 * burst of particles and at last falls from its hinge. The routines change the drops' radii, and
 * Update copies the drops to the material every frame, so a new radius shows without any further
 * call. Play resets the pieces before it starts the routines, which build on the zero radii.
 */
#include "profile/VantorLogo.h"

#include "core/audio/SFX.h"
#include "core/util/ExtensionMethods.h"
#include "engine/math/Round.h"
#include "engine/physics/Physics.h"

namespace {
void SetWorldY(eng::Object& o, float y) {
    eng::Vec3 p = o.Position();
    p.y = y;
    o.SetPosition(p);
}
}  // namespace

// The id is looked up on the first call and kept, as Update needs it each frame.
int VantorLogo::Drops() {
    static const int id = eng::Shader::PropertyToID("_Drops");
    return id;
}

void VantorLogo::RegisterShader() {
    if (eng::Shader::Exists(kShader)) return;
    // Each drop is a disc of white light while the exposure is up; the logo shows through the union
    // of the discs, washed towards white by the exposure. Huge discs only reveal, never flash.
    eng::Shader::Register({kShader, R"(
uniform vec4 _Drops[8];
uniform float _Exposure;
void main() {
    vec4 logo = Tint(texture(_MainTex, vUV), vColor * _Color);
    float reveal = 0.0;
    float disc = 0.0;
    for (int i = 0; i < 8; ++i) {
        float r = _Drops[i].z;
        if (r <= 0.0) continue;
        float inside = 1.0 - smoothstep(r - 0.03, r, distance(vWorld, _Drops[i].xy));
        reveal = max(reveal, inside);
        if (r < 10.0) disc = max(disc, inside);
    }
    vec4 lit = vec4(mix(logo.rgb, vec3(logo.a), _Exposure), logo.a) * reveal;
    float glow = disc * _Exposure * 0.92;
    fragColor = lit + vec4(glow) * (1.0 - lit.a);
}
)"});
}

void VantorLogo::Start() {
    RegisterShader();
    Play();
}

void VantorLogo::ResetPieces() {
    for (auto& drop : drops) drop.radius = 0;
    if (eng::SpriteRenderer* back = bg.Get()) back->color = eng::Color::Black();
    if (eng::Object* line = website.Get()) SetWorldY(*line, -10);
}

void VantorLogo::Play() {
    // Routines of an earlier run are stopped first; otherwise they would go on writing radii and
    // heights over the reset ones.
    StopAllRoutines();
    SFX::Play("Vantor Accent");
    ResetPieces();
    if (auto* renderer = GetObject().Get<eng::SpriteRenderer>())
        renderer->GetMaterial().SetFloat("_Exposure", 1);
    // The first disc opens after 0.1 seconds and each next one 0.1 later, in the order of
    // kDropOrder.
    for (int k = 0; k < kDropCount; ++k)
        StartRoutine(DropRoutine(kDropOrder[k], 0.1f * static_cast<float>(k + 1)));
    StartRoutine(LogoRoutine());
}

eng::Routine VantorLogo::DropRoutine(int index, float delay) {
    eng::WaitSeconds wait{delay};
    co_await wait;
    const eng::AnimationCurve ease = ExtensionMethods::EaseOut();
    float t = 0;
    while (t < 1) {
        if (index < static_cast<int>(drops.size())) drops[index].radius = 1.5f * ease.Evaluate(t);
        // A step of 4 per second fills the disc out in a quarter of a second.
        t += 4 * eng::Time::deltaTime();
        co_await eng::NextFrame{};
    }
}

eng::Routine VantorLogo::LogoRoutine() {
    eng::WaitSeconds start{0.6f};
    co_await start;
    float t = 0;
    bool smash = false;
    while (t < 1) {
        // The sweep takes 0.8 seconds after a wait of 0.6, so t = 0.5 falls about one second after
        // Play.
        t += eng::Time::deltaTime() / 0.8f;
        const float eased = websiteAnimation.Evaluate(t);
        if (eng::Object* line = website.Get()) SetWorldY(*line, eng::LerpUnclamped(-6, -2.5f, eased));
        if (t > 0.5f) {
            if (!smash) {
                // The flag lets the burst and the lighter background happen once, while the lines
                // below run each frame.
                smash = true;
                if (eng::ParticleSystem* burst = particleSystem.Get()) burst->Play();
                if (eng::SpriteRenderer* back = bg.Get()) back->color = {0.3f, 0.3f, 0.3f, 1};
            }
            // Exposure falls from 1 at t = 0.5 through 0.5 at t = 0.6 to 0 at t = 0.7, so the
            // white light fades into the logo's own colours.
            if (auto* renderer = GetObject().Get<eng::SpriteRenderer>())
                renderer->GetMaterial().SetFloat("_Exposure", eng::InverseLerp(0.7f, 0.5f, t));
            if (!drops.empty()) drops[0].radius = 100;
            SetWorldY(GetObject(), eng::LerpUnclamped(-3, 0.5f, eased));
        }
        co_await eng::NextFrame{};
    }
    eng::WaitSeconds swing{0.5f};
    co_await swing;
    // Once dynamic, the body swings on its hinge; a second later the hinge goes and the logo
    // falls.
    if (auto* body = GetObject().GetInParent<eng::Rigidbody2D>()) body->SetBodyType(eng::BodyType::Dynamic);
    eng::WaitSeconds fall{1};
    co_await fall;
    if (auto* hinge = GetObject().GetInParent<eng::HingeJoint2D>()) eng::Destroy(hinge);
}

void VantorLogo::Update() {
    auto* renderer = GetObject().Get<eng::SpriteRenderer>();
    if (!renderer) return;
    std::vector<eng::Vec4> values;
    values.reserve(drops.size());
    for (const auto& drop : drops) values.push_back(drop.GetVector4());
    renderer->GetMaterial().SetVectorArray(Drops(), std::move(values));
}

ENG_REGISTER(VantorLogo, void, [](eng::TypeBuilder<VantorLogo>& t) {
    t.Field("websiteAnimation", &VantorLogo::websiteAnimation).Method("Play", &VantorLogo::Play);
})
