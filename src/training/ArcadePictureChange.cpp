/*
 * Links the level tiles to the menu that shows their pictures. ArcadeUI publishes itself through a
 * static reference in Awake, and a tile reads its own level number in Start. Mouse and gamepad
 * hovers then meet in OnPointerEnter, which gets the picture from SetSprite and hands it to the
 * menu's preview. Nothing changes while the menu is gone or has selecting blocked.
 */
#include "training/ArcadePictureChange.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

void ArcadeUI::Awake() {
    instance = this;
}

void ArcadeUI::OnDestroy() {
    // A newer menu may already have put itself here in Awake, so the reference is cleared only by
    // its current holder.
    if (instance.Get() == this) instance = {};
}

void ArcadeUI::SetPictureSprites(std::shared_ptr<eng::Sprite> sprite, bool beginner) {
    if (eng::Image* image = (beginner ? beginnerImage : proImage).Get()) image->sprite = std::move(sprite);
}

void ArcadePictureChange::Start() {
    arcadeUI = ArcadeUI::instance;
    eng::Text* label = GetObject().GetInChildren<eng::Text>(true);
    if (!label) {
        eng::Log::Warning("ArcadePictureChange '" + GetObject().name +
                          "': expected a label with the level, found none");
        return;
    }
    const std::string& s = label->text;
    // The whole label must be the number: "3" gives 3, while "Level 3" fails to parse and leaves
    // myint as it was.
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), myint);
    if (error != std::errc() || end != s.data() + s.size())
        eng::Log::Warning("ArcadePictureChange '" + GetObject().name +
                          "': expected a whole level number, found \"" + s + "\"");
}

std::shared_ptr<eng::Sprite> ArcadePictureChange::SetSprite() const {
    // Start may have run before a menu existed, so the current one serves as a fallback.
    ArcadeUI* menu = arcadeUI.Get() ? arcadeUI.Get() : ArcadeUI::instance.Get();
    if (!menu || !menu->currentInfo) return nullptr;
    for (const ArcadeUI::MiniGames& game : menu->miniGames) {
        if (game.type != menu->currentInfo->skill) continue;
        // The two sets share one list: level 3 is picture 2 for beginners and 3 + 4 = 7 for pros.
        int index = beginner ? myint - 1 : myint + 4;
        if (index < 0 || index >= static_cast<int>(game.images.size())) {
            eng::Log::Warning(eng::LogText("ArcadePictureChange: no picture ", index, " for level ", myint));
            return nullptr;
        }
        return eng::Sprites::Load(game.images[index].Name());
    }
    return nullptr;
}

void ArcadePictureChange::OnPointerEnter(const eng::PointerEvent*) {
    ArcadeUI* menu = ArcadeUI::instance.Get();
    if (!menu || menu->StopSelecting) return;
    menu->SetPictureSprites(SetSprite(), beginner);
}

bool ArcadePictureChange::OnPointerEvent(const eng::PointerEvent& event) {
    if (event.type == eng::PointerEventType::Enter) OnPointerEnter(&event);
    return false;
}

ENG_REGISTER(ArcadeUI, void, [](eng::TypeBuilder<ArcadeUI>& t) {
    t.Field("miniGames", &ArcadeUI::miniGames).Field("StopSelecting", &ArcadeUI::StopSelecting);
})
ENG_REGISTER(ArcadePictureChange, void, [](eng::TypeBuilder<ArcadePictureChange>& t) {
    t.Field("beginner", &ArcadePictureChange::beginner);
})
