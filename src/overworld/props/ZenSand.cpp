#include "overworld/props/ZenSand.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "overworld/OverworldVavo.h"
#include "overworld/props/PuzzleZone.h"

Side ZenSand::SideOf(eng::Vec2 d) {
    auto sign = [](float v) { return std::abs(v) > 0.05f ? (v > 0 ? 1 : -1) : 0; };
    return {sign(d.x), sign(d.y)};
}

bool ZenSand::OnTile(eng::Vec2 d) {
    return std::abs(d.x) < 0.5f && std::abs(d.y) < 0.25f;
}

std::shared_ptr<eng::Sprite> ZenSand::ImageFor(Side in, Side out) const {
    for (const SandImage& s : sandImages)
        if ((s.directionIn == in && s.directionOut == out) || (s.directionIn == out && s.directionOut == in))
            return s.image;
    return nullptr;
}

void ZenSand::Start() {
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) baseImage = r->sprite;
}

void ZenSand::Update() {
    if (!puzzles::InPuzzleZone()) return;
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec2 d = duck->GetObject().Position().xy() - GetObject().Position().xy();
    const bool on = OnTile(d);
    if (on && !vavoOnSpace) {
        vavoOnSpace = true;
        directionIn = SideOf(d);
    } else if (!on && vavoOnSpace) {
        directionOut = SideOf(d);
        vavoOnSpace = false;
        DrawSand();
        if (eng::Collider2D* c = collider.Get()) c->SetEnabled(true);
    }
}

void ZenSand::DrawSand() {
    raked = true;
    // A duck that leaves by the side it came in by (or a pair with no picture) leaves the line it
    // would have drawn going straight on.
    std::shared_ptr<eng::Sprite> image = ImageFor(directionIn, directionOut);
    if (!image) image = ImageFor(directionIn, Side{-directionIn.x, -directionIn.y});
    if (auto* r = GetObject().Get<eng::SpriteRenderer>(); r && image) r->sprite = image;
}

void ZenSand::ResetSand() {
    if (auto* r = GetObject().Get<eng::SpriteRenderer>()) r->sprite = baseImage;
    if (eng::Collider2D* c = collider.Get()) c->SetEnabled(false);
    raked = false;
}

ENG_REGISTER(ZenSand, void, [](eng::TypeBuilder<ZenSand>& t) {
    t.Field("vavoOnSpace", &ZenSand::vavoOnSpace).Field("raked", &ZenSand::raked);
})
