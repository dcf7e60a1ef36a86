/*
 * Keeps the sorting layer names and the registry of enabled renderers, and builds the draw list
 * that renderers fill for a camera. Reset starts a list; a renderer then opens an item with Begin
 * and appends its vertices and triangles to that item. Each item gets a sort key from its
 * renderer's layer, order, depth and creation serial. Layer places are cached in the renderer and
 * looked up again when the shared layer version changes.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace eng {
namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Background", "Default", "Foreground"};
    return names;
}
std::vector<Renderer*>& RendererList() {
    static std::vector<Renderer*> list;
    return list;
}
uint64_t g_nextSerial = 1;
uint32_t g_layerVersion = 1;
}  // namespace

// A list without "Default" gets it in front, so {"A", "B"} becomes {"Default", "A", "B"} and the
// fallback lookups find a layer. The new version makes renderers drop their cached places.
void SortingLayers::Set(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    LayerNames() = std::move(names);
    ++g_layerVersion;
}
uint32_t SortingLayers::Version() {
    return g_layerVersion;
}
const std::vector<std::string>& SortingLayers::Names() {
    return LayerNames();
}
int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = LayerNames();
    auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

void Bounds::Encapsulate(Vec3 p) {
    Vec3 lo = Min(), hi = Max();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    *this = MinMax(lo, hi);
}

void DrawList::Reset(const Camera* camera, Vec3 sortAxis, Rect view, uint64_t frame) {
    camera_ = camera;
    sortAxis_ = sortAxis;
    view_ = view;
    frame_ = frame;
    // Forgetting the last renderer makes the first Begin mark its renderer as drawn for the new
    // frame, even if the same one ended the previous list.
    lastRenderer_ = nullptr;
    items_.clear();
    vertices_.clear();
    indices_.clear();
}

// Tests x and y only; depth does not cull.
bool DrawList::Sees(const Bounds& b) const {
    Vec3 lo = b.Min(), hi = b.Max();
    return lo.x <= view_.x + view_.width && hi.x >= view_.x && lo.y <= view_.y + view_.height &&
           hi.y >= view_.y;
}

// The returned reference holds only until the next Begin, which may move the items. Vertices and
// triangles go to the newest item, so finish one item before opening another.
DrawItem& DrawList::Begin(const Renderer& renderer, const Material& material, const Texture* texture,
                          Vec3 p) {
    if (lastRenderer_ != &renderer) {
        lastRenderer_ = &renderer;
        itemInRenderer_ = 0;
        renderer.MarkDrawn(frame_);
    }
    DrawItem& item = items_.emplace_back();
    item.renderer = &renderer;
    item.material = &material;
    item.texture = texture;
    item.key.layer = renderer.SortingLayerIndex();
    item.key.order = renderer.sortingOrder;
    item.key.depth = p.x * sortAxis_.x + p.y * sortAxis_.y + p.z * sortAxis_.z;
    // Serial in the high bits, item count in the low 12: serial 3, third item gives 3 * 4096 + 2 =
    // 12290. The cap at 4095 keeps the count from spilling into the serial.
    item.key.sequence = (renderer.Serial() << 12) | std::min<uint32_t>(itemInRenderer_++, 4095);
    item.maskInteraction = renderer.maskInteraction;
    item.firstVertex = static_cast<uint32_t>(vertices_.size());
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    return item;
}

uint32_t DrawList::AddVertex(Vec2 p, Vec2 uv, uint32_t color) {
    DrawItem& item = items_.back();
    vertices_.push_back({p.x, p.y, uv.x, uv.y, color});
    return item.vertexCount++;
}

void DrawList::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    DrawItem& item = items_.back();
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
    item.indexCount += 3;
}

// Indices start from the item's vertex count before the quad, so a second quad adds 4, 5, 6 and 4,
// 6, 7.
void DrawList::AddQuad(const Vec2 p[4], const Vec2 uv[4], uint32_t color) {
    DrawItem& item = items_.back();
    uint32_t base = item.vertexCount;
    for (int i = 0; i < 4; ++i) vertices_.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, color});
    item.vertexCount += 4;
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    item.indexCount += 6;
}

Renderer::Renderer()
    : sortingLayer_(std::max(0, SortingLayers::IndexOf("Default"))),
      layerVersion_(SortingLayers::Version()),
      serial_(g_nextSerial++) {}

// A name no longer in the list draws at place 0, but the name is kept, so the renderer returns to
// its layer if a later list has it again.
int Renderer::SortingLayerIndex() const {
    if (layerVersion_ != SortingLayers::Version()) {
        layerVersion_ = SortingLayers::Version();
        sortingLayer_ = std::max(0, SortingLayers::IndexOf(sortingLayerName_));
    }
    return sortingLayer_;
}

Renderer::~Renderer() {
    Unregister();
}

// Fills the gap with the last entry and corrects that entry's index: removing A from A, B, C
// leaves C, B. This avoids a search but does not keep order. The flag makes a second call, as from
// the destructor after OnDisable, do nothing.
void Renderer::Unregister() {
    if (!registered_) return;
    auto& list = RendererList();
    list[registryIndex_] = list.back();
    list[registryIndex_]->registryIndex_ = registryIndex_;
    list.pop_back();
    registered_ = false;
}

void Renderer::SetSortingLayer(std::string_view name) {
    int index = SortingLayers::IndexOf(name);
    if (index < 0) {
        Log::Warning(LogText("No sorting layer named \"", name, "\" (on \"",
                             ObjectPtr() ? GetObject().name : "", "\"); using \"Default\""));
        sortingLayerName_ = "Default";
        sortingLayer_ = std::max(0, SortingLayers::IndexOf("Default"));
        layerVersion_ = SortingLayers::Version();
        return;
    }
    sortingLayerName_ = std::string(name);
    sortingLayer_ = index;
    layerVersion_ = SortingLayers::Version();
}

// Dropping the own copy lets the new shared material show, as DrawMaterial prefers the copy.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    shared_ = std::move(material);
    own_.reset();
}

Material& Renderer::GetMaterial() {
    if (!own_) own_ = (shared_ ? shared_ : Material::Default())->Copy();
    return *own_;
}

// Takes the pointer as given, without copying; null returns the renderer to its shared material.
void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    own_ = std::move(material);
}

const Material& Renderer::DrawMaterial() const {
    if (own_) return *own_;
    if (shared_) return *shared_;
    return *Material::Default();
}

void Renderer::OnEnable() {
    // The check keeps a repeated enable from listing the renderer twice, which would leave a stale
    // pointer after Unregister.
    if (!registered_) {
        registryIndex_ = RendererList().size();
        RendererList().push_back(this);
        registered_ = true;
    }
    OnRendererEnable();
}

void Renderer::OnDisable() {
    Unregister();
    OnRendererDisable();
}

const std::vector<Renderer*>& EnabledRenderers() {
    return RendererList();
}

ENG_REGISTER(Renderer, void,
             [](TypeBuilder<Renderer>& t) { t.Field("sortingOrder", &Renderer::sortingOrder); })

}  // namespace eng
