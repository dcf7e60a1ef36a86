#pragma once
// Builds a course object from a course's pieces: one ground line from the start to the run-out
// with its ditches, pools and walls, the props on it (water, jump points, slides, bridges, spikes),
// the checkpoints along the way, the finish line and the camera's bounds.
#include <string>
#include <vector>

#include "competitions/RaceData.h"
#include "engine/core/Engine.h"
#include "engine/math/Vec.h"

// The ground line and the points of interest of a course, worked out before anything is made.
struct CoursePlan {
    std::vector<eng::Vec2> ground;       // the surface, left to right
    std::vector<eng::Vec2> checkpoints;  // the first is the start
    struct Prop {
        std::string type;  // "water", "jump", "slide", "bridge", "spikes"
        eng::Vec2 from, to;
        float depth = 0;
    };
    std::vector<Prop> props;
    float finishX = 0;
    float lowest = 0, highest = 0;
};

class RaceCourse {
  public:
    static constexpr float kRunIn = 8;    // flat ground before the start
    static constexpr float kRunOut = 24;  // flat ground after the finish
    static constexpr float kCheckpointSpacing = 8;

    static CoursePlan Plan(const std::vector<RaceData::Piece>& pieces);
    // The course object, unplaced: the caller moves it so its start lands at the origin.
    static eng::Object* Build(eng::Engine& engine, const RaceData& data, const CourseLook& look);
    static eng::Object* Build(eng::Engine& engine, const CoursePlan& plan, const CourseLook& look,
                              const std::string& name);
};
