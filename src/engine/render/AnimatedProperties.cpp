// The animated properties "sprite" and "color" write onto the object's sprite renderer (and a mesh
// renderer's tint for "color"), replacing the headless placeholders of the animation area.
#include <set>
#include <string>

#include "engine/anim/PropertyBindings.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace eng {
namespace {

// Sprite names from clips: a path ("Samples/Duck", "Duck/Sheet:Blink") as it is, a bare name
// ("body_walk_a") from the renderer's sprite sheet. Names that failed are remembered, so a
// missing one logs once rather than every frame.
std::shared_ptr<Sprite> Resolve(const SpriteRenderer& r, const std::string& value) {
    static std::set<std::string, std::less<>> failed;
    bool bare = value.find('/') == std::string::npos && value.find(':') == std::string::npos;
    std::string key = bare && !r.spriteSheet.empty() ? r.spriteSheet + ":" + value : value;
    if (failed.count(key)) return Sprites::Missing();
    std::shared_ptr<Sprite> s = Sprites::Load(key);
    if (s == Sprites::Missing()) failed.insert(key);
    return s;
}

float& Channel(Color& c, int component) {
    switch (component) {
        case 0:
            return c.r;
        case 1:
            return c.g;
        case 2:
            return c.b;
        default:
            return c.a;
    }
}

[[maybe_unused]] const bool g_registered = [] {
    PropertyBindings::Get().Register({"sprite", {}, true, {}, [](Object& o, const std::string& value) {
                                          auto* r = o.Get<SpriteRenderer>();
                                          if (!r || (r->sprite && r->sprite->name == value)) return;
                                          r->sprite = Resolve(*r, value);
                                      }});
    PropertyBindings::Get().Register({"color",
                                      {"r", "g", "b", "a"},
                                      false,
                                      [](Object& o, int component, float value) {
                                          if (auto* s = o.Get<SpriteRenderer>())
                                              Channel(s->color, component) = value;
                                          else if (auto* m = o.Get<MeshRenderer>())
                                              Channel(m->color, component) = value;
                                      },
                                      {}});
    return true;
}();

}  // namespace
}  // namespace eng
