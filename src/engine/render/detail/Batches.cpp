/*
 * Groups a pass's sorted items into draw calls. BuildBatches walks them in order and lets an item
 * join the batch before it when Joinable finds the same state; nothing is reordered, so the
 * drawing order holds. The null back end draws nothing and reports the number of batches as its
 * draw calls.
 */
#include "engine/render/detail/Backend.h"
#include "engine/render/detail/GpuResources.h"

namespace eng {
namespace {
bool SameClip(const DrawItem& a, const DrawItem& b) {
    // The rectangles count only when both items are clipped; otherwise they may differ freely.
    return a.clipped == b.clipped && (!a.clipped || a.clipRect == b.clipRect);
}

bool Joinable(const DrawItem& a, const DrawItem& b) {
    return a.material == b.material && MainTextureOf(a) == MainTextureOf(b) && a.isMask == b.isMask &&
           a.stencilBits == b.stencilBits && a.maskInteraction == b.maskInteraction && SameClip(a, b) &&
           !a.material->GetShader().Source().readsScreen;
}
}  // namespace

const Texture* MainTextureOf(const DrawItem& item) {
    if (item.texture) return item.texture;
    static const int kMainTex = Shader::PropertyToID("_MainTex");
    if (const MaterialValue* v = item.material->Find(kMainTex))
        if (auto* slot = std::get_if<TextureSlot>(v)) return slot->texture.get();
    return nullptr;
}

std::vector<Batch> BuildBatches(const std::vector<const DrawItem*>& items) {
    std::vector<Batch> batches;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = *items[i];
        if (item.indexCount == 0) continue;
        if (!batches.empty()) {
            Batch& last = batches.back();
            const DrawItem& prev = *items[last.first + last.count - 1];
            // A batch is a run of neighbouring items, so a skipped empty item ends it: with item 1
            // empty, items 0 and 2 form two batches even when their state matches.
            if (last.first + last.count == i && Joinable(prev, item)) {
                ++last.count;
                last.indexCount += item.indexCount;
                continue;
            }
        }
        batches.push_back({i, 1, item.indexCount});
    }
    return batches;
}

namespace {
class NullBackend final : public RenderBackend {
  public:
    RenderBackendKind Kind() const override { return RenderBackendKind::Null; }
    int DrawPass(const CameraPass& pass) override {
        if (pass.target) TextureAccess::MarkCreated(*pass.target);
        return static_cast<int>(BuildBatches(*pass.items).size());
    }
};
}  // namespace

std::unique_ptr<RenderBackend> MakeNullBackend() {
    return std::make_unique<NullBackend>();
}

}  // namespace eng
