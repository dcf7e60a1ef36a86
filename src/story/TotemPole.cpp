/*
 * Makes poles and signs speak to a duck standing next to them. Each frame Update snaps the speaker
 * to its grid point, asks FacingFromBeside for a neighbouring duck and hands the direction to
 * TurnAndSpeak, which turns the duck, opens the box and clears readyToSpeak. The flag returns once
 * the duck is more than 1.1 away, so standing still does not repeat the words. A pole that speaks
 * also becomes currentTotem.
 */
#include "story/TotemPole.h"

#include <cmath>

#include "engine/core/StateResets.h"
#include "overworld/OverworldVavo.h"
#include "overworld/TotemPoles.h"
#include "profile/SaveData.h"
#include "story/BigDialogue.h"

ENG_STATE_RESET(program, "Totem pole spoken last", [] { TotemPole::currentTotem = {}; });

namespace speakers {
bool VavoIsNearPosition(eng::Vec2 position) {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck || OverworldVavo::isAnimating()) return false;
    const eng::Vec2 at = duck->GetObject().Position().xy();
    return std::abs(at.x - position.x) < 0.1f && std::abs(at.y - position.y) < 0.1f;
}

bool FacingFromBeside(eng::Vec2 self, VavoGraphics::Direction& facing) {
    using D = VavoGraphics::Direction;
    // Columns are 1 apart and rows 0.5. For a speaker at (2, 10), a duck at (1, 10) must look east
    // and one at (2, 10.5) south. These points lie too far apart for the 0.1 tolerance to match
    // two at once.
    const std::pair<eng::Vec2, D> sides[] = {{self - eng::Vec2{1, 0}, D::east},
                                             {self + eng::Vec2{1, 0}, D::west},
                                             {self + eng::Vec2{0, 0.5f}, D::south},
                                             {self - eng::Vec2{0, 0.5f}, D::north}};
    for (const auto& [tile, direction] : sides)
        if (VavoIsNearPosition(tile)) {
            facing = direction;
            return true;
        }
    return false;
}

namespace {
// The grid point the speaker stands on (its picture may sit a little below it).
eng::Vec2 Spot(const eng::Behaviour& b) {
    return OverworldVavo::SnappedPoint(b.GetObject().Position()).xy();
}

// A missing duck counts as very far away, which readies a sign.
float DistanceToDuck(eng::Vec2 self) {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    return duck ? eng::Vec2::Distance(duck->GetObject().Position().xy(), self) : 1e9f;
}
}  // namespace
}  // namespace speakers

void TotemPole::Update() {
    OverworldVavo* duck = OverworldVavo::instance.Get();
    if (!duck) return;
    const eng::Vec2 self = speakers::Spot(*this);
    const eng::Vec2 at = duck->GetObject().Position().xy();
    // Returning here also skips the re-arming below, so a spent pole becomes ready while the duck
    // is beyond 1.1 but still under 2 away on both axes.
    if (std::abs(at.x - self.x) >= 2 || std::abs(at.y - self.y) >= 2) return;
    VavoGraphics::Direction facing{};
    if (speakers::FacingFromBeside(self, facing)) TurnAndSpeak(facing);
    if (speakers::DistanceToDuck(self) > 1.1f && !readyToSpeak) readyToSpeak = true;
}

void TotemPole::TurnAndSpeak(VavoGraphics::Direction direction) {
    // Read from the profile at each attempt, so a visit recorded since the last one silences the
    // pole.
    visited = SaveData::currentSaveProfile.totemData.IsTotemVisited(areaName);
    if (visited || !readyToSpeak) return;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->Turn(direction);
    BigDialogue::ShowTotemDialogue(totemDialogue);
    currentTotem = this;
    readyToSpeak = false;
}

void TotemPole::AddMapIcon() {
    // The snapped point keeps the icon on the grid even though the figure itself stands slightly
    // lower.
    overworld::AddTotemPointOfInterest(eng::Vec3(speakers::Spot(*this), 0), areaName, mapIcon.Name());
}

void Signpost::Update() {
    const eng::Vec2 self = speakers::Spot(*this);
    VavoGraphics::Direction facing{};
    if (speakers::FacingFromBeside(self, facing)) TurnAndSpeak(facing);
    // A sign starts unready, so a duck that begins beside it must step away first. Two rows up is
    // 1.0 and still too near; three rows is 1.5 and enough.
    if (speakers::DistanceToDuck(self) > 1.1f) readyToSpeak = true;
}

void Signpost::TurnAndSpeak(VavoGraphics::Direction direction) {
    if (!readyToSpeak) return;
    if (OverworldVavo* duck = OverworldVavo::instance.Get()) duck->Turn(direction);
    BigDialogue::ShowSignpostDialogue(signpostDialogue);
    readyToSpeak = false;
}

ENG_REGISTER(TotemPole, void, [](eng::TypeBuilder<TotemPole>& t) {
    t.Field("areaName", &TotemPole::areaName).Field("readyToSpeak", &TotemPole::readyToSpeak);
})
ENG_REGISTER(Signpost, void, [](eng::TypeBuilder<Signpost>&) {})
