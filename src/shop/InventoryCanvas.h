#pragma once
// The bag: a full-screen menu with a live portrait of the duck in its gear, the worn weapon's
// picture, the money line and the item panel with its tabs. The game is paused while it is open.
// Over the battle's opening panel it is a panel of its own: back returns to that panel.
#include <string>

#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UI.h"

class AvatarGenerator;
class SystemMenu;

class InventoryCanvas : public eng::Behaviour {
    ENG_BEHAVIOUR(InventoryCanvas)
  public:
    static constexpr const char* kTemplate = "Bag";

    eng::Ref<AvatarGenerator> portrait;
    eng::Ref<eng::Image> weapon, weaponShadow;
    eng::ObjectRef hatPosition, costumePosition;
    eng::ObjectRef nothingHeld;  // shown in the weapon's place while none is worn
    eng::Ref<eng::Text> coins;
    // The panel the bag covers (the battle's opening panel), shown again on back.
    eng::ObjectRef returnTo;
    // The options page and its quest page (made on first switch) and the switch buttons, hidden over the
    // battle's panel.
    eng::ObjectRef system, quest;
    eng::ObjectRef switches;
    // The bag's cards slide in as it opens and out as it closes or switches page (real time).
    UIAnimationGroup slides;
    float timer = 0;
    static inline eng::Ref<InventoryCanvas> instance;
    // Close-up views of quest items over the bag; back closes those first.
    static inline int viewsOpen = 0;

    // Opens the bag (made on first use), over `returnTo` when given.
    static InventoryCanvas* Open(eng::Object* returnTo = nullptr);
    // The money line: jelly coins, then the gold, silver and bronze parts, zero parts included.
    static std::string MoneyLine(int coins, int jellyCoins);

    void UpdateWeaponImage(bool poof);
    void Poof(eng::Object* location);
    void Close();
    bool Closing() const { return closing_; }
    // Switch to the options page or the quest log; time stays stopped, the page holds it.
    void System();
    void Quest();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

  private:
    bool portraitMade_ = false;
    bool closing_ = false;
    // Slides the cards out, then hides the bag.
    void SlideOut();
    void LeaveForPage();
    SystemMenu* OptionsPage();
};
