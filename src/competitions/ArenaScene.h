#pragma once
// Pieces of the arena scene's layout shared by its two builder files.
#include <string>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"

class Arena;
class AvatarGenerator;
namespace eng {
class Object;
class Text;
}  // namespace eng

namespace arenaui {

// A waiting sign that turns on real time.
class Spin : public eng::Behaviour {
    ENG_BEHAVIOUR(Spin)
  public:
    void Update() override;
};

// A hidden full-screen menu object holding one card that slides in from `from` and out to `to`;
// returns the card.
eng::Object* MenuRoot(eng::Object* canvas, Arena& arena, std::string name, eng::Vec2 cardSize,
                      eng::Vec2 cardPosition, UIAnimationGroup::Position from, UIAnimationGroup::Position to);
eng::Object* Spinner(eng::Object* parent, eng::Vec2 at, float side);
// The plum band across the top of a card.
eng::Object* TitleBand(eng::Object* card, std::string text, float width, float y, eng::Text** label);
AvatarGenerator* Portrait(eng::Object* parent, eng::Vec2 at, float side, eng::Color backing);
// A name label: its text shown as typed, without markup, and the child "Badge" for the duck's
// badge icon (Arena::ShowName fills both).
eng::Text* PlainLabel(eng::Object* parent, std::string name, float size, eng::Vec2 at, eng::Vec2 box,
                      eng::Color colour);

void BuildOpponentChoice(eng::Object* canvas, Arena& arena);
void BuildVenueChoices(eng::Object* canvas, Arena& arena);
void BuildLeaderboard(eng::Object* canvas, Arena& arena);
void BuildFriendSearch(eng::Object* canvas, Arena& arena);
void BuildBadgeMenu(eng::Object* canvas, Arena& arena);
// One leaderboard row under `content` at `y`: "BG/Position", "BG/AvatarBG" (with "Portrait"),
// "BG/Name", "BG/Score"; another player's row is a button.
eng::Object* LeaderboardRow(eng::Object* content, float y, bool player);
// One badge row: its icon at "BG/Image", its text, a padlock while locked.
eng::Object* BadgeRow(eng::Object* content, float y, const std::string& text, const std::string& icon,
                      bool complete, bool first);

}  // namespace arenaui
