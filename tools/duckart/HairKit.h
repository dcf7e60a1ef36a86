#pragma once
// Building blocks of the hair styles, in a head-top frame: the origin is the top of the head and the
// head's centre is at (0, -R); side views face +x and back views are drawn as the viewer sees them.
#include <vector>

#include "Geometry.h"
#include "Rig.h"

namespace art::hair {

inline constexpr double R = 1.1;
inline const Vec2 kCentre{0, -R};
// Tufts are drawn small and scaled up about their root; caps hug the head and are not scaled.
inline constexpr double kTuftScale = 1.3;
inline const Vec2 kRoot{0, -0.1};

Vec2 Top(double degrees, double out = 0);

struct Hair {
    std::vector<Shape> parts;
    std::vector<Shape> caps;
    std::vector<std::vector<Vec2>> strands, capStrands;
    Hair& Add(const Shape& s);
    Hair& AddCap(const Shape& s);
    Hair& Strand(const std::vector<Vec2>& pts);
    Hair& CapStrand(const std::vector<Vec2>& pts);
};

Hair Mirrored(const Hair& h);
// A cap of feathers hugging the head top between two angles, `thick` above the head's edge.
Shape Cap(double fromDeg, double toDeg, double thick);

Hair Curl(Facing f);
Hair Feathers(Facing f);
Hair Spikes(Facing f);
Hair Swoop(Facing f);
Hair Puff(Facing f);
Hair Curls(Facing f);
Hair Sprout(Facing f);
Hair Plume(Facing f);
Hair Bedhead(Facing f);
Hair Bunches(Facing f);
Hair Fuzz(Facing f);
Hair Quiff(Facing f);
Hair Flame(Facing f);
Hair Cloud(Facing f);
Hair Mohawk(Facing f);
Hair Spring(Facing f);
Hair Bowl(Facing f);
Hair LongFringe(Facing f);
Hair Comb(Facing f);
Hair Antenna(Facing f);
Hair Mane(Facing f);

}  // namespace art::hair
