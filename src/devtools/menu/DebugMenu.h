#pragma once
// The developers' hidden page ("DebugMenu", developer builds only): jumps to any scene, edits the
// live profile's coins and skill levels, prepares a profile for the arena, skips the tutorial,
// clears the stored data (after asking), copies the stored profile to the clipboard and back (an
// import is decoded and checked before it replaces the slot), and mutes the sound.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "engine/math/Vec.h"
#include "engine/ui/Widgets.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

class DebugMenu : public eng::Behaviour {
    ENG_BEHAVIOUR(DebugMenu)
  public:
    static constexpr const char* kScene = "DebugMenu";
    static constexpr int kButtonsPerColumn = 13;
    static constexpr size_t kMinImportLength = 1001;
    static constexpr std::string_view kImportError = "Error importing save - invalid save data string";

    eng::ObjectRef menu;          // the main page; the scene buttons are its children
    eng::ObjectRef statsMenu;     // the coins and skill-level fields
    eng::ObjectRef confirmClear;  // the question asked before stored data is deleted
    eng::Ref<eng::Text> confirmText, status;
    eng::Ref<eng::InputField> coins;
    std::vector<eng::Ref<eng::InputField>> stats;  // speed .. swimming, skills 1 to 8

    // The build's scenes a developer may jump to: none whose name holds "Test" or "Debug", the
    // trainings ("Beginner", "Pro") after the rest, each group in build order.
    static std::vector<std::string> SceneNames();
    // Where the n-th scene button sits on the main page (13 a column, columns 200 apart).
    static eng::Vec2 ButtonPosition(int n);
    // A pastel by the skill the scene's name names; white for test and debug scenes.
    static eng::Color GetButtonColour(std::string_view sceneName);
    // A scene button's state colours from its colour: lighter while hovered, darker while pressed.
    static eng::ColorBlock SceneButtonColours(eng::Color colour);

    void Start() override;
    void Update() override;

    void LoadScene(const std::string& sceneName);
    void ShowStats();
    // Applies the stats page to the live profile and returns to the main page; a field that does
    // not hold a whole number stops it there (logged) and keeps the page open.
    void Menu();
    void Arena();
    void SkipTutorial();
    // Asks first, naming what goes; ConfirmClearSave deletes, CancelClearSave keeps everything.
    void ClearSave();
    void ConfirmClearSave();
    void CancelClearSave();
    void ExportSave();
    // The clipboard's text replaces the live slot only when it decodes to a profile; anything else
    // changes nothing. Returns whether it was stored.
    bool ImportSave();
    void Mute();
    // Puts up the XP-rate overlay (kept across scenes); `scores` picks its second mode.
    void ShowXPRate(bool scores);

    // The question ClearSave asks, from what the store holds now.
    static std::string ClearSaveQuestion();

  private:
    void FillFields();
    void ShowPage(eng::Object* shown);
    void Say(std::string line);
};
