// The draw record: what each camera drew in the last frame, kept for tests and debug views.
#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/detail/Backend.h"

namespace eng {

// A parameter that is absent and one that holds another type both give 0, so a 0 does not prove
// that the material set it.
float DrawRecord::Float(std::string_view name) const {
    auto it = parameters.find(std::string(name));
    if (it == parameters.end()) return 0;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return 0;
}

std::vector<std::string> CameraRecord::Order() const {
    std::vector<std::string> out;
    for (const auto& d : draws)
        if (!d.isMask) out.push_back(d.objectName);
    return out;
}

// The first match in draw order wins. Masks are searched too, unlike in Order, so a mask comes
// before any other draw of the same object.
const DrawRecord* CameraRecord::Find(std::string_view objectName) const {
    for (const auto& d : draws)
        if (d.objectName == objectName) return &d;
    return nullptr;
}

const CameraRecord* FrameRecord::Camera(std::string_view name) const {
    for (const auto& c : cameras)
        if (c.camera == name) return &c;
    return nullptr;
}

// RunPass calls this while list_ still holds the pass's vertices. Names, parameters and numbers
// are copied out because the next pass resets that list. A RenderCamera call outside a frame adds
// its entry to the last frame's record, which is emptied only when Render starts.
void RenderSystem::Record(const Camera& camera, const std::vector<const DrawItem*>& items, int batches) {
    const auto& vertices = list_.Vertices();
    CameraRecord& rec = record_.cameras.emplace_back();
    rec.camera = camera.GetObject().name;
    rec.target = camera.targetTexture ? camera.targetTexture->Name() : "screen";
    rec.cleared = camera.clearFlags == CameraClear::SolidColor;
    rec.clearColor = camera.backgroundColor;
    rec.batches = batches;
    rec.draws.reserve(items.size());
    for (const DrawItem* item : items) {
        DrawRecord& d = rec.draws.emplace_back();
        Object* object = item->renderer->ObjectPtr();
        d.object = object;
        d.objectName = object ? object->name : "";
        d.sprite = item->sprite ? item->sprite->name : "";
        const Texture* tex = MainTextureOf(*item);
        d.texture = tex ? tex->Name() : "";
        d.material = item->material->name;
        d.shader = item->material->GetShader().Name();
        d.color = item->color;
        for (const auto& [id, value] : item->material->Properties())
            d.parameters[Shader::PropertyName(id)] = value;
        d.key = item->key;
        d.vertices = static_cast<int>(item->vertexCount);
        if (item->vertexCount > 0) {
            // The corners start inside out so that the first vertex sets both. Vertices (1, 2) and
            // (3, -1) end with lo (1, -1) and hi (3, 2). An item without vertices keeps the
            // default area.
            Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
            for (uint32_t v = item->firstVertex; v < item->firstVertex + item->vertexCount; ++v) {
                lo = {std::min(lo.x, vertices[v].x), std::min(lo.y, vertices[v].y)};
                hi = {std::max(hi.x, vertices[v].x), std::max(hi.y, vertices[v].y)};
            }
            d.area = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
        }
        d.text = item->text;
        d.clipped = item->clipped;
        d.clipRect = item->clipRect;
        d.maskInteraction = item->maskInteraction;
        d.stencilBits = item->stencilBits;
        d.isMask = item->isMask;
    }
}

}  // namespace eng
