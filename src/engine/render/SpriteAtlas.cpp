#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

SpriteAtlas::SpriteAtlas(std::string name, int pageSize, int padding)
    : name_(std::move(name)), pageSize_(std::max(16, pageSize)), padding_(std::max(0, padding)) {}

void SpriteAtlas::Clear() {
    pages_.clear();
    packed_.clear();
}

// Shelf packing: sprites go left to right along the open shelf; a new shelf opens above it when a
// sprite does not fit.
bool SpriteAtlas::Place(Sheet& page, int w, int h, int& x, int& y) const {
    if (page.cursorX + w > pageSize_) {
        page.shelfY += page.shelfHeight;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h > pageSize_ || w > pageSize_) return false;
    x = page.cursorX;
    y = page.shelfY;
    page.cursorX += w;
    page.shelfHeight = std::max(page.shelfHeight, h);
    return true;
}

std::shared_ptr<Sprite> SpriteAtlas::Pack(std::string_view key, const std::shared_ptr<Sprite>& sprite) {
    if (auto it = packed_.find(key); it != packed_.end()) return it->second;
    if (!sprite || !sprite->texture || sprite->texture->IsRenderTexture()) return sprite;
    const Texture& source = *sprite->texture;
    const auto& pixels = source.Pixels32();
    int sx = static_cast<int>(std::floor(sprite->rect.x)), sy = static_cast<int>(std::floor(sprite->rect.y));
    int sw = static_cast<int>(std::ceil(sprite->rect.xMax())) - sx;
    int sh = static_cast<int>(std::ceil(sprite->rect.yMax())) - sy;
    bool whole = sx >= 0 && sy >= 0 && sx + sw <= source.Width() && sy + sh <= source.Height();
    int w = sw + 2 * padding_, h = sh + 2 * padding_;
    if (sw <= 0 || sh <= 0 || !whole || w > pageSize_ || h > pageSize_ ||
        pixels.size() < static_cast<size_t>(source.Width()) * source.Height())
        return sprite;

    int x = 0, y = 0;
    Sheet* page = pages_.empty() ? nullptr : &pages_.back();
    if (!page || !Place(*page, w, h, x, y)) {
        Sheet& fresh = pages_.emplace_back();
        fresh.texture = Texture::Create(pageSize_, pageSize_, name_ + " " + std::to_string(pages_.size()));
        page = &fresh;
        Place(*page, w, h, x, y);
    }
    Texture& dest = *page->texture;
    dest.filterMode = source.filterMode;
    // The padding repeats the nearest edge texel, as clamping would.
    for (int j = 0; j < h; ++j) {
        int from = sy + std::clamp(j - padding_, 0, sh - 1);
        for (int i = 0; i < w; ++i) {
            int fx = sx + std::clamp(i - padding_, 0, sw - 1);
            dest.SetPixel32(x + i, y + j, pixels[static_cast<size_t>(from) * source.Width() + fx]);
        }
    }
    // A new sprite on a page in use sends only its own texels to the GPU.
    dest.Apply(x, y, w, h);
    // A whole image now lives on the page; its own copy is made again only if drawn alone.
    if (sx == 0 && sy == 0 && sw == source.Width() && sh == source.Height()) sprite->texture->ReleasePixels();

    Rect rect{x + padding_ + (sprite->rect.x - sx), y + padding_ + (sprite->rect.y - sy), sprite->rect.width,
              sprite->rect.height};
    auto moved = Sprite::Create(page->texture, rect, sprite->pivot, sprite->pixelsPerUnit, sprite->border,
                                sprite->name);
    packed_.emplace(std::string(key), moved);
    return moved;
}

}  // namespace eng
