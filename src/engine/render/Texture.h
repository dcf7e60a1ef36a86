#pragma once
// Textures: images loaded from assets, textures made at run time from pixels, and render textures
// that cameras draw into. Row 0 of the pixels is the bottom row, texture coordinate (0, 0) the
// lower-left corner. Only textures made readable let code read and write their pixels. A texture made
// from a file can make its pixels again: it drops them once they are on the GPU and makes them anew
// for a new GPU context; others keep theirs.
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

enum class FilterMode : uint8_t { Point, Bilinear };
enum class WrapMode : uint8_t { Clamp, Repeat };

class Texture {
  public:
    // A run-time texture, transparent black and CPU-readable; call Apply() after changing pixels.
    static std::shared_ptr<Texture> Create(int width, int height, std::string name = {});
    static std::shared_ptr<Texture> FromPixels(int width, int height, std::vector<Color32> pixels,
                                               bool readable, std::string name = {});
    // Pixels made when first needed by `make` (which must give width x height colours). With
    // `startNow` they are made at once on the raster workers, so the first draw rarely waits; without,
    // a texture nothing samples (headless) never makes them.
    using PixelMaker = std::function<std::vector<Color32>()>;
    static std::shared_ptr<Texture> Deferred(int width, int height, PixelMaker make, bool startNow,
                                             bool readable, std::string name = {});
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }
    uint32_t Version() const { return version_; }
    bool IsReadable() const { return readable_; }
    virtual bool IsRenderTexture() const { return false; }

    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;

    // Reading and writing pixels needs a readable texture; others log and read as clear.
    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return ToColor(GetPixel32(x, y)); }
    Color GetPixelBilinear(float u, float v) const;
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, ToColor32(c)); }
    void SetPixel32(int x, int y, Color32 c);
    // Row by row from the bottom; must hold width x height colours.
    void SetPixels32(const std::vector<Color32>& pixels);
    const std::vector<Color32>& Pixels32() const { return EnsurePixels(); }
    // Sends the changed pixels to the GPU before the next draw.
    void Apply() {
        ++version_;
        wholeChanged_ = true;
    }
    // Only this rectangle of texels changed: the GPU copy is updated there alone.
    void Apply(int x, int y, int width, int height);
    // Whether the pixels are in memory now (a deferred texture's are made on demand).
    bool HasPixelsInMemory() const { return !pixels_.empty(); }
    // Drops pixels that can be made again (a file texture that is not readable); others stay.
    void ReleasePixels();

  protected:
    Texture(int width, int height, std::string name, bool readable);

  private:
    friend struct TextureAccess;
    bool CheckReadable(const char* what) const;
    const std::vector<Color32>& EnsurePixels() const;
    int width_, height_;
    std::string name_;
    uint64_t id_;
    uint32_t version_ = 1;
    bool readable_;
    mutable std::vector<Color32> pixels_;
    PixelMaker make_;
    mutable std::future<std::vector<Color32>> making_;
    // What changed since the GPU copy was last brought up to date at `uploadedVersion_`.
    uint32_t uploadedVersion_ = 0;
    bool wholeChanged_ = true;
    int dirtyX0_ = 0, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;
};

class RenderTexture : public Texture {
  public:
    static std::shared_ptr<RenderTexture> Create(int width, int height, int depthBits = 0,
                                                 std::string name = {});
    ~RenderTexture() override;
    bool IsRenderTexture() const override { return true; }
    int DepthBits() const { return depthBits_; }
    // Frees the GPU memory now; drawing into the texture again makes it anew.
    void Release();
    bool IsCreated() const { return created_; }
    // Render textures made and not yet released.
    static int LiveCount();

  private:
    friend struct TextureAccess;
    RenderTexture(int width, int height, int depthBits, std::string name);
    void MarkCreated();
    int depthBits_;
    bool created_ = false;
};

}  // namespace eng
