/*
 * Gathers sprites by path, traces them in parallel, and swaps manifest placeholders for real file
 * data. The order is Add and Ref, then Write, then Resolve, since sizes and pivots come from the
 * traced results.
 */
#include "Assets.h"

#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

namespace art {

namespace {
double Round2(double v) {
    // Adding 0.0 turns a negative zero into plain zero, so -0.001 is not written as -0.0.
    return std::round(v * 100) / 100 + 0.0;
}
}  // namespace

// A repeated path replaces the earlier sprite. The "" for an empty one becomes null in Ref.
std::string AssetSet::Add(const std::string& path, const Sprite& sprite) {
    if (sprite.Empty()) return "";
    sprites_[path] = sprite;
    return path;
}

Json AssetSet::Ref(const std::string& path, Vec2 at) {
    if (path.empty()) return nullptr;
    return Json{{"$file", path}, {"$at", {at.x, at.y}}};
}

// Needs at least one thread, or no job is run.
void AssetSet::Write(int threads) {
    std::vector<const std::pair<const std::string, Sprite>*> jobs;
    for (const auto& entry : sprites_) jobs.push_back(&entry);
    std::vector<WrittenSprite> results(jobs.size());
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            // The shared counter gives each index to one thread, so the presized slots need no
            // lock.
            for (size_t i = next++; i < jobs.size(); i = next++) results[i] = WriteSvg(jobs[i]->second);
        });
    }
    for (auto& th : pool) th.join();
    for (size_t i = 0; i < jobs.size(); ++i) written_[jobs[i]->first] = std::move(results[i]);
}

void AssetSet::Resolve(Json& j) const {
    if (j.is_object() && j.contains("$file")) {
        const std::string path = j["$file"];
        auto it = written_.find(path);
        if (it == written_.end()) throw std::runtime_error("no sprite written for " + path);
        const WrittenSprite& w = it->second;
        const double x = j["$at"][0], y = j["$at"][1];
        // Path and point were copied out first because this overwrites j. The pivot counts from
        // the top left, so y is flipped.
        j = Json{{"file", path},
                 {"size", {w.width, w.height}},
                 {"pivot",
                  {Round2((x - w.area.minX) * kPixelsPerUnit), Round2((w.area.maxY - y) * kPixelsPerUnit)}}};
        return;
    }
    if (j.is_structured())
        for (auto& child : j) Resolve(child);
}

}  // namespace art
