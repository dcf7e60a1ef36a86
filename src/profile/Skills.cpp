/*
 * Looks up a skill's icon and colour in a list of "Training" assets that is loaded on the first
 * lookup and then kept until it is forgotten. Both getters share one linear search and give a
 * neutral value when it finds nothing.
 */
#include "profile/Skills.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/data/AssetStore.h"
#include "profile/TrainingImageInfo.h"

ENG_ASSET_KIND(TrainingImageInfo, eng::Asset, "TrainingImageInfo")

namespace {
std::vector<eng::AssetPtr<TrainingImageInfo>>& ImageInfos() {
    static std::vector<eng::AssetPtr<TrainingImageInfo>> infos;
    return infos;
}

const TrainingImageInfo* Find(Skills::Skill skill) {
    auto& infos = ImageInfos();
    // An empty list counts as not loaded, so the next lookup after ForgetImageInfos loads again.
    if (infos.empty()) infos = eng::GetAssets().LoadAll<TrainingImageInfo>("Training");
    for (const auto& info : infos)
        if (info->skill == skill) return info.get();
    eng::Log::Error(eng::LogText("No skill info for skill ", static_cast<int>(skill), " in \"Training\""));
    return nullptr;
}
}  // namespace

eng::SpriteRef Skills::GetIcon(Skill skill) {
    const TrainingImageInfo* info = Find(skill);
    return info ? info->sprite : eng::SpriteRef();
}

eng::Color Skills::GetColour(Skill skill) {
    const TrainingImageInfo* info = Find(skill);
    return info ? info->colour : eng::Color::White();
}

void Skills::ForgetImageInfos() {
    ImageInfos().clear();
}
