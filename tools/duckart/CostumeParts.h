#pragma once
// Pieces that several costumes share.
#include "Costumes.h"

namespace art {

Shape Between(const BodyFrame& b, double y0, double y1);
// A V opening at the neck reaching down to `depth` (a height on the normal body).
Shape VNeck(const BodyFrame& b, double halfWidth, double depth);
// Everything of `cape` outside the silhouette: a cape seen behind the body.
Shape Peeking(const BodyFrame& b, const Shape& cape);
// A sleeveless vest, open at the front in front views.
Shape Vest(const BodyFrame& b, double bottom);
// A cape hanging from the shoulders, shaped for the view.
Shape Cape(const BodyFrame& b);
// A long hem flaring from the waist out to `back` and `front` at height `hem`, with curved sides.
Shape Flare(const BodyFrame& b, double back, double front, double hem);
// A fluffy collar of overlapping puffs around the neck.
Shape FurCollar(const BodyFrame& b, double puff = 0.15);

// Dungarees with straps and a bib, down to `legEnd`; `shorts` gives white buttons and a heart patch.
WearArt Overalls(const BodyFrame& b, double legEnd, bool shorts);
// A vest with pockets and a badge on the front: a float when `fishing`, else a gold badge.
WearArt PocketVest(const BodyFrame& b, bool fishing);

}  // namespace art
