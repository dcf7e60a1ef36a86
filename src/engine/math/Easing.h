#pragma once
// Easing shapes over t in 0..1 (each gives 0 at 0 and 1 at 1), and the two ready-made curves of
// the game's tweens.
#include "engine/math/Curve.h"

namespace eng::ease {

float Linear(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float OutBack(float t);     // overshoots past 1 before settling
float SmoothStep(float t);  // 3t^2 - 2t^3, held to 0..1 outside

// Keys (0, 0, in 0, out 0) and (1, 1, in 2, out 0): evaluates to t^2, slow start and fast end.
AnimationCurve EaseInCurve();
// Keys (0, 0, in 0, out 2) and (1, 1, in 0, out 0): evaluates to 2t - t^2, fast start and slow end.
AnimationCurve EaseOutCurve();
// Flat at both ends, (0, 0) to (1, 1).
AnimationCurve EaseInOutCurve();

}  // namespace eng::ease
