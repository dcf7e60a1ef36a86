#pragma once
// The engine's maths in one include: vectors, rounding, angles, rectangles, colours, gradients,
// curves and easing, random numbers, noise and smoothing.
#include "engine/math/Angle.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Easing.h"
#include "engine/math/Gradient.h"
#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Round.h"
#include "engine/math/Smooth.h"
#include "engine/math/Vec.h"
