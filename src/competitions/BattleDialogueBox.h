#pragma once
// The battle's own dialogue box for the grand final's speeches, a page at a time, the next page on
// the action press. Pages may stop time while they show. (The guide's lessons use the big box.)
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "profile/VavoAppearance.h"

namespace eng {
class Text;
}

class BattleDialogueBox : public eng::Behaviour {
    ENG_BEHAVIOUR(BattleDialogueBox)
  public:
    static inline eng::Ref<BattleDialogueBox> instance;

    eng::Object* panel = nullptr;
    eng::Text* nameText = nullptr;
    eng::Text* bodyText = nullptr;
    VavoAppearance avatar;

    void Show(const std::string& speaker, const std::vector<std::string>& pages, bool stopsTime = false);
    bool Open() const { return !pages_.empty(); }
    const std::string& CurrentPage() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Refresh();
    std::vector<std::string> pages_;
    size_t page_ = 0;
    bool stopsTime_ = false;
    double openedAt_ = 0;
};

// Builds the box on the canvas, hidden.
BattleDialogueBox* BuildBattleDialogueBox(eng::Object* canvas);
