#pragma once
// Endless ground for the running trainings. A builder keeps a chain of level pieces laid end to end
// ahead of the camera: each piece is an object made from a template, carrying a terrain path whose
// ends are its joints. Every next piece is picked from a catalogue by the training stage, the
// training progress and the time played, placed so it joins the previous one, and destroyed once
// the camera has left it behind.
//
// `TerrainBuilder` reads the older point order (left joint first) and can schedule pieces;
// `PathTerrainBuilder` reads the newer order (right joint first), hands every eligible piece out
// once before repeating any and keeps a minimum number loaded.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Random.h"
#include "engine/math/Vec.h"

namespace eng {
class TerrainPath;
}

namespace terrain {
// Shuffles in place and returns the list: for each position i in order, r from [0, 1) and
// j = i + floor(r * (count - i)) are drawn and the entries at i and j swapped. The generator is
// fresh for every call, seeded from the game's shared source, so seeded runs repeat.
template <typename T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    eng::Random fresh(eng::GlobalRandom().NextU32());
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        double r = fresh.NextU32() / 4294967296.0;
        size_t j = i + static_cast<size_t>(r * static_cast<double>(count - i));
        using std::swap;
        swap(list[i], list[j]);
    }
    return list;
}

// The piece's terrain path that joins it to its neighbours: the one on its root, else the first
// under it.
eng::TerrainPath* JointPath(const eng::Object& piece);

// The main camera view's left and right edges in world x (viewport x 0 and 1 at depth 0).
bool ViewEdges(float& left, float& right);

// The training's place in its range for window tests: clamped to 0..1, because a catalogue's
// progress windows end at 1 and a duck past its range must still find pieces.
float WindowProgress();

// Whether a catalogue entry's stage, progress and (unless ignored) play-time windows pass.
template <typename Piece>
bool WindowsPass(const Piece& p, int level, float totalTime, bool ignorePlayTime) {
    float progress = WindowProgress();
    if (progress < p.minimumProgress || progress > p.maximumProgress) return false;
    if (level < p.minimumLevel || level > p.maximumLevel) return false;
    if (ignorePlayTime) return true;
    return p.playTimeRequired <= totalTime && totalTime < p.playTimeToStopSpawn;
}
}  // namespace terrain

class TerrainBuilder : public eng::Behaviour {
    ENG_BEHAVIOUR(TerrainBuilder)
  public:
    // One catalogue entry.
    struct LevelPiece {
        bool test = false;            // while any entry has it, only such entries are picked
        bool startPiece = false;      // candidate for the first piece of the run
        bool scheduledPiece = false;  // picked by the schedule counter, not the ordinary rule
        bool zoomOutCamera = false;
        int minSchedule = 0, maxSchedule = 0;  // the random spacing of a scheduled piece
        std::string pieceTemplate;
        int minimumLevel = 0, maximumLevel = 5;  // stage window, both ends included
        float minimumProgress = 0, maximumProgress = 1;
        float playTimeRequired = 1, playTimeToStopSpawn = 1000000;  // [required, stop)
        ENG_RECORD(test, startPiece, scheduledPiece, zoomOutCamera, minSchedule, maxSchedule, pieceTemplate,
                   minimumLevel, maximumLevel, minimumProgress, maximumProgress, playTimeRequired,
                   playTimeToStopSpawn)
    };

    std::vector<LevelPiece> levelPieces;  // every pick shuffles it in place
    eng::Vec3 startPosition;              // where the first piece's left joint goes
    // Every piece made this run, oldest first; destroyed pieces keep their (absent) entry.
    std::vector<eng::ObjectRef> currentPieces;
    bool endurancePro = false;
    float gapBetweenPieces = 0;
    int numberOfStartingPieces = 2;
    int destroyCount = 0;  // the oldest piece not yet destroyed
    int level = 0;         // the stage, read once at the start
    int distanceUntilDestroyed = 1;
    int distanceUntilCreated = 0;
    bool stopUpdate = false;
    float totalTime = 0;  // scaled seconds counted by the builder
    int schedule = 0;     // scheduled-piece checks since the last scheduled piece

    // The next entry to place. `starting` marks the picks of the starting pieces, which ignore
    // only the play-time window (no piece has played yet).
    LevelPiece GetRandomPiece(bool starting = false);
    eng::Object* AddPiece(const LevelPiece& piece);
    // The world x of the piece's right joint.
    static float GetFurthestRight(const eng::Object& piece);
    bool PassesWindows(const LevelPiece& piece, bool ignorePlayTime = false) const;
    // The last piece laid, or null.
    eng::Object* LastPiece() const;

    void Start() override;
    void Update() override;

  private:
    // Each data fault is worth one line, not one a frame.
    bool Usable();
    bool emptyLogged_ = false;
    eng::Vec3 nextAnchor_;
};

class PathTerrainBuilder : public eng::Behaviour {
    ENG_BEHAVIOUR(PathTerrainBuilder)
  public:
    struct LevelPiece {
        std::string pieceTemplate;
        int minimumLevel = 0, maximumLevel = 5;
        float minimumProgress = 0, maximumProgress = 1;
        float playTimeRequired = 1, playTimeToStopSpawn = 1000000;
        bool startPiece = false;
        bool test = false;
        ENG_RECORD(pieceTemplate, minimumLevel, maximumLevel, minimumProgress, maximumProgress,
                   playTimeRequired, playTimeToStopSpawn, startPiece, test)
        bool operator==(const LevelPiece&) const = default;
    };

    std::vector<LevelPiece> levelPieces;
    eng::Vec3 startPosition;
    std::vector<eng::ObjectRef> currentPieces;
    // The entries handed out since the last reset, one per placement.
    std::vector<LevelPiece> usedPieces;
    float gapBetweenPieces = 0;
    int numberOfStartingPieces = 2;
    int minimumPiecesLoadedAtOnce = 1;
    int destroyCount = 0;
    int level = 0;
    int distanceUntilDestroyed = 0;
    float totalTime = 0;

    LevelPiece GetRandomPiece(bool starting = false);
    eng::Object* AddPiece(const LevelPiece& piece);
    // The world x of the piece's right joint (the path's first point).
    static float GetFurthestRight(const eng::Object& piece);
    // The entries that are not destroyed; the count also goes to the developer log.
    static int RealCount(const std::vector<eng::ObjectRef>& list);
    bool PassesWindows(const LevelPiece& piece, bool ignorePlayTime = false) const;
    eng::Object* LastPiece() const;

    void Start() override;
    void Update() override;

  private:
    bool Usable();
    bool emptyLogged_ = false;
    eng::Vec3 nextAnchor_;
};

// Builds every terrain path on its object and on the active objects under it when the scene starts.
class ForceGenerateTerrains : public eng::Behaviour {
    ENG_BEHAVIOUR(ForceGenerateTerrains)
  public:
    void Start() override;
};
