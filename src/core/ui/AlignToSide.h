#pragma once
// Aligns an object to a side or the middle of the camera's view (or of its canvas), once before its
// first frame and again after every frame's updates while `update` is set or the game is paused.
// Other behaviours may set the fields and call Align themselves.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Record.h"
#include "engine/math/Curve.h"

namespace eng {
class Camera;
}

class AlignToSide : public eng::Behaviour {
    ENG_BEHAVIOUR(AlignToSide)
  public:
    enum class Side : int { left = 0, right = 1, top = 2, bottom = 3, middleX = 4, middleY = 5 };

    Side side = Side::left;
    float offset = 0;  // world units, or canvas units with `canvas`
    bool update = false;
    bool uiCamera = false;
    bool canvas = false;  // within the nearest canvas above (left, right, top and bottom only)
    bool overrideXIfSuperWidescreen = false;
    float overrideValue = 0;

    void Align();
    void Start() override { Align(); }
    void LateUpdate() override;

  private:
    bool AlignInCanvas();
    bool warnedNoCanvas_ = false;
};

// An off-screen indicator pinned to the edges of the view its owner marks in `Sides`, inset by its
// own local scale x.
class HugEdge : public eng::Behaviour {
    ENG_BEHAVIOUR(HugEdge)
  public:
    struct Side {
        bool trueOrFalse = false;
        ENG_RECORD(trueOrFalse)
    };
    std::vector<Side> Sides{{}, {}, {}, {}};  // left, right, top, bottom
    eng::Handle<eng::Camera> myCam;
    bool outsideCameraView = false;
    float timer = 0;
    eng::AnimationCurve alphaCurve;
    eng::Handle<eng::Object> inside;
    eng::Handle<eng::Object> torpedo;
    eng::Handle<eng::Object> border;

    void Start() override;
    void LateUpdate() override;
};
