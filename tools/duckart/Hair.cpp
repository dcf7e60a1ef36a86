/*
 * Turns a style index and a view into a finished hair sprite: the chosen builder returns shapes in
 * the head-top frame, which are then scaled, moved to the top of the head, filled, streaked with
 * strands and outlined.
 */
#include "Hair.h"

#include "Anatomy.h"
#include "HairKit.h"
#include "Style.h"

namespace art {

using namespace style;
using namespace hair;

namespace {

using Style = Hair (*)(Facing);
// The position in this table is the style id, counted from 0, so reordering entries changes which
// hair an id draws.
const Style kStyles[kHairStyles] = {Curl,   Feathers, Spikes,  Swoop,      Puff,  Curls,   Sprout,
                                    Plume,  Bedhead,  Bunches, Fuzz,       Quiff, Flame,   Cloud,
                                    Mohawk, Spring,   Bowl,    LongFringe, Comb,  Antenna, Mane};

}  // namespace

Sprite HairSprite(int id, const View& view) {
    const Anatomy& a = AnatomyFor(view);
    const Vec2 top = a.headCentre + Vec2{0, a.headRadius};
    const Hair h = kStyles[id](view.facing);
    std::vector<Shape> all = h.caps;
    for (const Shape& p : h.parts) all.push_back(Scale(p, kTuftScale, kRoot));
    const Shape hair = Translate(Union(all), top);
    Sprite s;
    s.Fill(hair, kBase);
    for (const auto& st : h.strands)
        s.Stroke(Translated(ScaledAll(st, kTuftScale, kTuftScale, kRoot), top), kLine, kFine, 0.55);
    for (const auto& st : h.capStrands) s.Stroke(Translated(st, top), kLine, kFine, 0.55);
    // Taking away the head, shrunk by half an outline, removes the line where the hair grows out
    // of it.
    s.Fill(Subtract(Ring(hair, kOutline), Offset(a.head, -kOutline * 0.5)), kLine);
    return s;
}

}  // namespace art
