/*
 * Keeps a texture's pixels on the CPU and tracks which of them the GPU copy still lacks. Pixels
 * are given up front or made on demand by EnsurePixels, which the reading and writing methods
 * reach through CheckReadable. Writes change only the CPU side; Apply raises the version and
 * widens the dirty area, ChangedSince reports that area to an uploader, and Uploaded resets it and
 * drops pixels that can be made again. Listeners are told a texture's id when its GPU data should
 * go, and render textures are counted while created.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/detail/GpuResources.h"
#include "engine/render/detail/RasterWorkers.h"

namespace eng {
namespace {
// Ids start at 1 and are not reused within a run. Both counters are plain integers without a lock,
// so textures must not be created or released on several threads at once.
uint64_t g_nextTextureId = 1;
int g_liveRenderTextures = 0;

std::vector<TextureListener*>& Listeners() {
    static std::vector<TextureListener*> listeners;
    return listeners;
}

int Wrap(int i, int n, WrapMode mode) {
    if (mode == WrapMode::Clamp) return std::clamp(i, 0, n - 1);
    // The remainder of a negative number is negative in C++, so -1 in a width of 4 gives -1 and
    // needs the 4 added to reach column 3.
    int m = i % n;
    return m < 0 ? m + n : m;
}
}  // namespace

void TextureAccess::AddListener(TextureListener* listener) {
    Listeners().push_back(listener);
}
void TextureAccess::RemoveListener(TextureListener* listener) {
    std::erase(Listeners(), listener);
}
void TextureAccess::NotifyGone(uint64_t id) {
    // Walks the list itself, so a listener must not add or remove listeners from within
    // OnTextureGone.
    for (auto* l : Listeners()) l->OnTextureGone(id);
}

Texture::Texture(int width, int height, std::string name, bool readable)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      name_(std::move(name)),
      id_(g_nextTextureId++),
      readable_(readable) {}

Texture::~Texture() {
    TextureAccess::NotifyGone(id_);
}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::string name) {
    if (width <= 0 || height <= 0)
        Log::Error(
            LogText("Texture \"", name, "\" needs a positive size, got ", width, "x", height, "; using 1x1"));
    auto t = std::shared_ptr<Texture>(new Texture(width, height, std::move(name), true));
    // Uses the stored size, which the constructor has raised to at least 1x1, not the arguments.
    t->pixels_.assign(static_cast<size_t>(t->width_) * t->height_, Color32{0, 0, 0, 0});
    return t;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height, std::vector<Color32> pixels,
                                             bool readable, std::string name) {
    auto t = std::shared_ptr<Texture>(new Texture(width, height, std::move(name), readable));
    size_t want = static_cast<size_t>(t->width_) * t->height_;
    if (pixels.size() != want) {
        Log::Error(LogText("Texture \"", t->name_, "\" expected ", want, " pixels, got ", pixels.size()));
        // A wrong count is cut or filled up to size, so later indexing by width and height stays
        // inside the vector.
        pixels.resize(want);
    }
    t->pixels_ = std::move(pixels);
    return t;
}

std::shared_ptr<Texture> Texture::Deferred(int width, int height, PixelMaker make, bool startNow,
                                           bool readable, std::string name) {
    auto t = std::shared_ptr<Texture>(new Texture(width, height, std::move(name), readable));
    t->make_ = std::move(make);
    if (startNow) t->making_ = detail::RasterWorkers::Run(t->make_);
    return t;
}

const std::vector<Color32>& Texture::EnsurePixels() const {
    // Empty pixels together with a maker mean "not made yet" or "released"; a render texture has
    // neither and gives back an empty vector.
    if (!pixels_.empty() || !make_) return pixels_;
    // Waits for the worker if one was started. get() leaves the future invalid, so after a release
    // the pixels are made again by calling make_ here, on the calling thread.
    pixels_ = making_.valid() ? making_.get() : make_();
    size_t want = static_cast<size_t>(width_) * height_;
    if (pixels_.size() != want) {
        Log::Error(LogText("Texture \"", name_, "\" was made with ", pixels_.size(), " pixels where ", want,
                           " were expected; the rest are clear"));
        pixels_.resize(want, Color32{0, 0, 0, 0});
    }
    return pixels_;
}

void Texture::Apply(int x, int y, int width, int height) {
    ++version_;
    // The far edges are computed before x and y are clamped; the other order would widen the area.
    // Apply(-2, 0, 5, 1) covers columns 0 to 2.
    int x1 = std::min(width_, x + width), y1 = std::min(height_, y + height);
    x = std::max(0, x);
    y = std::max(0, y);
    if (x >= x1 || y >= y1) return;
    // An empty dirty area is replaced, not merged, as its zeros would stretch the result to the
    // lower-left corner.
    if (dirtyX0_ >= dirtyX1_) {
        dirtyX0_ = x, dirtyY0_ = y, dirtyX1_ = x1, dirtyY1_ = y1;
        return;
    }
    // Keeps one box around all changes: 2x2 areas at (0, 0) and (6, 6) become a single 8x8 area.
    dirtyX0_ = std::min(dirtyX0_, x);
    dirtyY0_ = std::min(dirtyY0_, y);
    dirtyX1_ = std::max(dirtyX1_, x1);
    dirtyY1_ = std::max(dirtyY1_, y1);
}

// True means the rectangle holds everything that changed since `version`, and it is empty when
// nothing did. False means the rectangle cannot tell, because the whole texture changed or the
// caller's copy is not the one last uploaded: after an upload at version 3 and a partial Apply, a
// copy at 3 gets the rectangle, a copy at 2 gets false.
bool TextureAccess::ChangedSince(const Texture& t, uint32_t version, int& x, int& y, int& w, int& h) {
    x = y = w = h = 0;
    if (version == t.version_) return true;
    if (version != t.uploadedVersion_ || t.wholeChanged_) return false;
    x = t.dirtyX0_;
    y = t.dirtyY0_;
    w = std::max(0, t.dirtyX1_ - t.dirtyX0_);
    h = std::max(0, t.dirtyY1_ - t.dirtyY0_);
    return true;
}

void TextureAccess::Uploaded(Texture& t) {
    t.uploadedVersion_ = t.version_;
    t.wholeChanged_ = false;
    t.dirtyX0_ = t.dirtyY0_ = t.dirtyX1_ = t.dirtyY1_ = 0;
    // Made again from its file should another GPU context need it.
    t.ReleasePixels();
}

void Texture::ReleasePixels() {
    // Swapping with an empty vector gives the memory back, which clear() need not do, and leaves
    // the empty state that makes EnsurePixels run the maker again.
    if (make_ && !readable_) std::vector<Color32>().swap(pixels_);
}

bool Texture::CheckReadable(const char* what) const {
    // Also brings the pixels into memory, which is why callers index pixels_ directly once this
    // returns true.
    if (readable_ && !EnsurePixels().empty()) return true;
    Log::Error(LogText("Texture \"", name_, "\" is not readable; ", what, " needs a readable texture"));
    return false;
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (!CheckReadable("GetPixel")) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(Wrap(y, height_, wrapMode)) * width_ + Wrap(x, width_, wrapMode)];
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (!CheckReadable("GetPixelBilinear")) return Color::Clear();
    // Texel centres lie at half positions: at width 4, u 0.5 gives 1.5, an even mix of columns 1
    // and 2. At u 0 the left column is -1, which Wrap turns into 0 or 3 by wrap mode.
    float fx = u * width_ - 0.5f, fy = v * height_ - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    auto at = [&](int x, int y) {
        return ToColor(
            pixels_[static_cast<size_t>(Wrap(y, height_, wrapMode)) * width_ + Wrap(x, width_, wrapMode)]);
    };
    Color bottom = Color::LerpUnclamped(at(x0, y0), at(x0 + 1, y0), tx);
    Color top = Color::LerpUnclamped(at(x0, y0 + 1), at(x0 + 1, y0 + 1), tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (!CheckReadable("SetPixel")) return;
    // Writes outside the texture are ignored, whereas reads there wrap or clamp.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture::SetPixels32(const std::vector<Color32>& pixels) {
    if (!CheckReadable("SetPixels")) return;
    if (pixels.size() != pixels_.size()) {
        Log::Error(LogText("Texture \"", name_, "\" SetPixels expected ", pixels_.size(), " colours, got ",
                           pixels.size()));
        return;
    }
    pixels_ = pixels;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, std::string name)
    : Texture(width, height, std::move(name), false), depthBits_(depthBits) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, int depthBits, std::string name) {
    if (width <= 0 || height <= 0)
        Log::Error(LogText("Render texture \"", name, "\" needs a positive size, got ", width, "x", height));
    auto t = std::shared_ptr<RenderTexture>(new RenderTexture(width, height, depthBits, std::move(name)));
    t->MarkCreated();
    return t;
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::MarkCreated() {
    if (created_) return;
    created_ = true;
    ++g_liveRenderTextures;
}

// Does nothing when already released, so the count falls once per creation. The destructor calls
// this and the base destructor then notifies too, so listeners can hear the same id twice.
void RenderTexture::Release() {
    if (!created_) return;
    created_ = false;
    --g_liveRenderTextures;
    TextureAccess::NotifyGone(Id());
}

int RenderTexture::LiveCount() {
    return g_liveRenderTextures;
}

}  // namespace eng
