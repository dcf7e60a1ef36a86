/*
 * Loads the weapon animation sets into one shared list indexed by weapon id and picks the set,
 * clip, hit point and effect a battle asks for. For goes through All, which fills the list on
 * demand, and falls back to the unarmed set, then to an empty one, so callers get a usable
 * reference whatever id they pass. A wand's random draw in GetPrefab yields the index that
 * GetHitPrefab later turns into the matching effect. The FindAnimations pair instead writes clip
 * paths into a set, matching them by the words of their file names.
 */
#include "competitions/BattleAnimation.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/core/Log.h"

ENG_ASSET_KIND(BattleAnimation, eng::Asset, "BattleAnimation")

namespace {
// The list lives inside a function so that it is built on first call, whatever order static
// objects start in.
std::vector<eng::AssetPtr<BattleAnimation>>& Sets() {
    static std::vector<eng::AssetPtr<BattleAnimation>> sets;
    return sets;
}

// An empty path is an attack or pose that has no clip, so it gives null without asking the loader.
std::shared_ptr<const eng::AnimationClip> LoadClip(const std::string& path) {
    if (path.empty()) return nullptr;
    return eng::AnimationClip::Load(path);
}

std::string FirstWord(std::string_view text) {
    const size_t space = text.find(' ');
    return std::string(text.substr(0, space));
}

std::string LastWord(std::string_view text) {
    // "Swing Big Hit" gives "Hit"; a text without a space is returned whole.
    const size_t space = text.rfind(' ');
    return std::string(space == std::string_view::npos ? text : text.substr(space + 1));
}

// "Animations/Battle/Swing Hit.clip.json" -> "Swing Hit".
std::string ClipName(std::string_view path) {
    const size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The longer suffix is tried first: cutting only ".json" from "Swing Hit.clip.json" would
    // leave "Hit.clip" as the last word, which matches no role.
    for (std::string_view suffix : {".clip.json", ".json"})
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix) {
            name.remove_suffix(suffix.size());
            break;
        }
    return std::string(name);
}
}  // namespace

const eng::TemplateRef& BattleAnimation::MissileInfo::GetPrefab(eng::Random& random,
                                                                int& magicWandElement) const {
    // A wand with an empty list uses the single prefab and leaves magicWandElement as the caller
    // had it, so the caller must reset an earlier draw itself.
    if (!magicWand || prefabs.empty()) return prefab;
    const size_t index = random.PickIndex(prefabs.size());
    magicWandElement = static_cast<int>(index);
    return prefabs[index];
}

std::shared_ptr<const eng::AnimationClip> BattleAnimation::AnimationData::Clip() const {
    return LoadClip(animation);
}

eng::Vec2 BattleAnimation::AnimationData::HitLocation(int hitNumber) const {
    if (hitLocations.empty()) return {0, 0};
    const int count = static_cast<int>(hitLocations.size());
    // The second modulo keeps the index in range for negative numbers: with 3 points, hit 4 takes
    // index 1 and hit -1 takes index 2.
    return hitLocations[((hitNumber % count) + count) % count];
}

std::string BattleAnimation::AnimationData::GetSoundEffect() const {
    return boomboxNormal ? std::string() : soundEffect;
}

float BattleAnimation::AnimationData::AttackerX(float t, bool player, float distanceBetweenDucks) const {
    // With distance 6 and a curve value of 0.5 the advance is 3, which puts the player at -0.87
    // and the opponent at 0.87.
    const float advance = distanceBetweenDucks * xCurve.Evaluate(t);
    return player ? advance - kBattleDuckRestX : kBattleDuckRestX - advance;
}

std::shared_ptr<const eng::AnimationClip> BattleAnimation::IdleClip() const {
    return LoadClip(idle);
}

std::shared_ptr<const eng::AnimationClip> BattleAnimation::DodgeClip() const {
    return LoadClip(dodge);
}

const std::vector<eng::AssetPtr<BattleAnimation>>& BattleAnimation::All() {
    auto& sets = Sets();
    // An empty list means not loaded yet, so a folder that gave no usable set is searched again on
    // the next call.
    if (!sets.empty()) return sets;
    for (const auto& set : eng::GetAssets().LoadAll<BattleAnimation>(kBattleAnimationsFolder)) {
        if (set->weaponID < 0) {
            eng::Log::Warning(eng::LogText("Battle animation \"", set->Path(), "\" has weapon id ",
                                           set->weaponID, "; expected 0 or more, left out"));
            continue;
        }
        const size_t id = static_cast<size_t>(set->weaponID);
        // Ids may have gaps: sets for 0 and 5 make six entries with null at 1 to 4, so users of
        // the list must test an entry before following it.
        if (sets.size() <= id) sets.resize(id + 1);
        if (sets[id])
            eng::Log::Warning(eng::LogText("Battle animations \"", sets[id]->Path(), "\" and \"", set->Path(),
                                           "\" are both for weapon ", id, "; the first is kept"));
        else
            sets[id] = set;
    }
    return sets;
}

void BattleAnimation::Forget() {
    // Empties the very vector that All returns by reference; the next All fills it again.
    Sets().clear();
}

const BattleAnimation& BattleAnimation::For(int weaponID) {
    const auto& sets = All();
    // The sign is tested before the cast, since a negative id would turn into a huge index.
    if (weaponID >= 0 && static_cast<size_t>(weaponID) < sets.size() && sets[weaponID])
        return *sets[weaponID];
    // Another player's duck may carry any number; one line per number is enough.
    static std::set<int> warned;
    // Id 0 is left out because a missing unarmed set gets its own error below. The warned numbers
    // outlive Forget.
    if (weaponID != 0 && warned.insert(weaponID).second)
        eng::Log::Warning(
            eng::LogText("No battle animation for weapon ", weaponID, "; the duck fights unarmed"));
    if (!sets.empty() && sets[0]) return *sets[0];
    // Static, so the returned reference stays valid after the call.
    static const BattleAnimation empty;
    static bool reported = false;
    if (!std::exchange(reported, true))
        eng::Log::Error(eng::LogText("No unarmed battle animation (weapon 0) in \"", kBattleAnimationsFolder,
                                     "\"; the duck stands still"));
    return empty;
}

void BattleAnimation::FindAnimations(const std::vector<std::string>& clipPaths) {
    const std::string family = FirstWord(Name());
    // When several clips fit one role the last in the list wins, and a role without a match keeps
    // its present clip. The dodge clip is not filled here.
    for (const std::string& path : clipPaths) {
        const std::string name = ClipName(path);
        if (FirstWord(name) != family) continue;
        const std::string last = LastWord(name);
        if (last == "Idle")
            idle = path;
        else if (last == "Hit")
            normal.animation = path;
        else if (last == "Special")
            special.animation = path;
    }
}

void BattleAnimation::FindAnimations() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(eng::GetAssets().Root());
    std::vector<std::string> paths;
    std::error_code error;
    // A missing folder or a failed step ends the loop through the error code; the paths gathered
    // until then are still used.
    for (fs::recursive_directory_iterator it(root / "Animations", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (it->is_regular_file() && name.ends_with(".clip.json"))
            paths.push_back(fs::relative(it->path(), root).generic_string());
    }
    if (error)
        eng::Log::Warning(eng::LogText("Could not list the clips under \"Animations\": ", error.message()));
    // Directory order is unspecified, so sorting makes the same clip win on every run.
    std::sort(paths.begin(), paths.end());
    FindAnimations(paths);
}

const eng::TemplateRef& BattleHitPrefabs::Of(BattleAnimation::HitType type) const {
    using T = BattleAnimation::HitType;
    switch (type) {
        case T::small:
            return small;
        case T::big:
            return big;
        case T::fire:
            return fire;
        case T::water:
            return water;
        case T::electricity:
            return electricity;
        case T::ice:
            return ice;
        case T::hose:
            return hose;
        case T::lightning:
            return lightning;
        case T::bomb:
            return bomb;
        case T::freezeRay:
            return freezeRay;
        case T::plank:
            return plank;
    }
    // Reached by a number outside the enum, which the int-backed type can hold.
    return small;
}

const eng::TemplateRef& GetHitPrefab(const BattleHitPrefabs& prefabs, BattleAnimation::HitType hitType,
                                     int magicWandElement) {
    using T = BattleAnimation::HitType;
    // Wand indices are not HitType values (water is 0 here but 3 there), so they are mapped by
    // hand. The -1 of no wand missile falls through to the hit type.
    switch (magicWandElement) {
        case 0:
            return prefabs.Of(T::water);
        case 1:
            return prefabs.Of(T::fire);
        case 2:
            return prefabs.Of(T::electricity);
        case 3:
            return prefabs.Of(T::ice);
        default:
            return prefabs.Of(hitType);
    }
}
