// "Badge Visit": every badge's row as the badge menu draws it, earned ones in colour, and a duck's
// name with its pinned badge behind it, for looking at the badge art without an arena server.
#include "competitions/Arena.h"
#include "competitions/ArenaScene.h"
#include "competitions/Badge.h"
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"

namespace {

void BuildBadgeVisit(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::sky);
    eng::Object* canvas = screen.canvas;
    canvas->AddBehaviour<kit::FitMenuCanvas>();
    eng::Object* card = kit::Card(canvas, "Card", {0, 0}, {1800, 1000});
    const auto& badges = Badge::badges();
    for (size_t i = 0; i < badges.size(); ++i) {
        const float x = i < 7 ? -450.0f : 450.0f;
        const float y = 400.0f - 106 * static_cast<float>(i % 7);
        const bool earned = i % 2 == 0;
        eng::Object* column = kit::Node(card, "Column", {x, y}, {860, 96});
        const std::string text = (earned ? badges[i]->name : std::string("<color=#383E49>(LOCKED)</color>")) +
                                 "\n<size=28><color=#676B78>" + badges[i]->description + "</color></size>";
        arenaui::BadgeRow(column, 0, text, badges[i]->Icon(), earned, i == 0)
            ->SetLocalScale({0.75f, 0.75f, 1});
    }
    eng::Text* name = arenaui::PlainLabel(card, "Name", 52, {0, -400}, {700, 80}, palette::ink);
    Arena::VavoInfo duck;
    duck.name = "Puddles";
    duck.badge = "gladiator";
    Arena::ShowName(name, duck);
}

}  // namespace

ENG_SCENE("Badge Visit", -1, BuildBadgeVisit)
