/*
 * Answers "is a" questions by following base links, and keeps the name table through which a
 * file's kind is found.
 */
#include "engine/data/Asset.h"

#include "engine/core/Log.h"

namespace eng {

bool AssetKind::IsA(const AssetKind& other) const {
    for (const AssetKind* k = this; k; k = k->base)
        if (k == &other) return true;
    return false;
}

AssetKinds& AssetKinds::Get() {
    // Kinds register while statics are still being initialised, so the table is built on first
    // call, whichever source file comes first.
    static AssetKinds kinds;
    return kinds;
}

void AssetKinds::Add(const AssetKind* kind) {
    auto [it, inserted] = kinds_.emplace(kind->name, kind);
    if (!inserted && it->second != kind) Log::Error(LogText("Asset kind registered twice: ", kind->name));
}

const AssetKind* AssetKinds::Find(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : it->second;
}

const AssetKind& Asset::StaticKind() {
    return detail::MakeAssetKind<Asset>("Asset", nullptr);
}

}  // namespace eng
