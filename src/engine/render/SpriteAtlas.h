#pragma once
// Packs many small sprites' pixels into shared pages, so sprites drawn one after another from the same
// page (a drawing made of many parts, a crowd of them) join into one draw call. Each packed sprite keeps
// its size, pivot, pixels per unit and border; only its texture and rectangle change. The page's texels
// around each sprite repeat its edge, so filtering at the edge reads what a clamped texture of its own
// would.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteAtlas {
  public:
    explicit SpriteAtlas(std::string name, int pageSize = 2048, int padding = 2);

    // The sprite moved onto a page, packed once per key. Sprites too large for a page, render textures
    // and sprites with no texture come back as they are.
    std::shared_ptr<Sprite> Pack(std::string_view key, const std::shared_ptr<Sprite>& sprite);
    size_t PageCount() const { return pages_.size(); }
    const std::shared_ptr<Texture>& Page(size_t i) const { return pages_[i].texture; }
    size_t PackedCount() const { return packed_.size(); }
    void Clear();

  private:
    struct Sheet {
        std::shared_ptr<Texture> texture;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;  // the open shelf, filled left to right
    };
    bool Place(Sheet& page, int w, int h, int& x, int& y) const;

    std::string name_;
    int pageSize_, padding_;
    std::vector<Sheet> pages_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> packed_;
};

}  // namespace eng
