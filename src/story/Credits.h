#pragma once
// The credits after the parents' scene: a list that rises from the player's duck up through who
// made the game, then newspaper pages one per Next, and back to Duckport.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Asset.h"
#include "engine/data/Record.h"

namespace eng {
class Text;
}

struct CreditEntry {
    std::string title;  // "Made By" gets extra room around its block
    std::vector<std::string> names;
    ENG_RECORD(title, names)
};

// The list as an asset ("Credits/Credits").
class CreditsList : public eng::Asset {
    ENG_ASSET(CreditsList)
  public:
    std::vector<CreditEntry> credits;
    ENG_RECORD_EXTENDS(eng::Asset, credits)
};

class Credits : public eng::Behaviour {
    ENG_BEHAVIOUR(Credits)
  public:
    using Credit = CreditEntry;

    static constexpr float kTopY = 28.6f;   // the text stops rising here
    static constexpr float kRiseSpeed = 2;  // units a second
    static constexpr int kQuestWithOwnPage = 11;
    // Shown for a duck without a name.
    static constexpr std::string_view kNoName = "Our champion";

    std::vector<Credit> credits;
    eng::Text* creditText = nullptr;
    eng::Text* headline = nullptr;
    eng::Object* nextButton = nullptr;
    std::vector<eng::Object*> newspapers;  // at least five
    int currentNewspaper = 0;
    float y = -5.4f;            // the text's height, in units
    float unitsToCanvas = 100;  // canvas units per unit of rise

    static std::string Headline(std::string_view name);
    static std::string BuildText(const std::vector<Credit>& credits, std::string_view name);
    // The last page index: 4 with quest 11 finished, else 3.
    static int LastPage();

    void Next();
    void Start() override;
    void Update() override;

  private:
    void PlaceText();
};
