// "Arcade": the cabinet drawn in the world. Its screen shows the selected training's preview, the
// skill, type and level rows with their arrows, the level's trophy scores and the best score; the
// control panel holds BACK and PLAY, the marquee the arena duck's eight skill badges. The intro
// card in front offers START and EXIT.
#include <string>

#include "core/tween/MultiAnimate.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveData.h"
#include "training/TrainingWords.h"
#include "training/arcade/Arcade.h"

namespace {
constexpr float kCabinetScale = 0.6f;  // the cabinet's art, in machine units
constexpr float kScreenY = 0.39f;      // the screen's centre in machine units
// Base sorting order for what the cabinet shows. The cabinet art sits at 0 and the backdrop at
// -100, so rows at 12, labels at 14 and the cover at 50 all draw in front of them.
constexpr int kScreenOrder = 10;

// Position and scale are local to the parent, and z stays 0, so what overlaps what is decided by
// the sorting order alone. The backdrop is made with a null parent.
eng::SpriteRenderer* Sprite(eng::Engine& e, eng::Object* parent, const std::string& name,
                            const std::string& art, eng::Vec2 at, float scale, int order) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetLocalScale({scale, scale, 1});
    auto* r = o->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load(art);
    r->sortingOrder = order;
    return r;
}

// Size is given in the parent's units, while the font size is in canvas units, a hundredth of
// that. A scaled parent shrinks both: the BACK label's 46 comes to 0.46 units, then 0.23 under its
// button at scale 0.5.
eng::Text* WorldText(eng::Engine& e, eng::Object* parent, const char* name, eng::Vec2 at, eng::Vec2 size,
                     const std::string& text, float fontSize, eng::Color colour, int order,
                     eng::TextAnchor anchor = eng::TextAnchor::MiddleCenter) {
    eng::Object* o = e.CreateObject(name, parent);
    o->SetLocalPosition({at.x, at.y, 0});
    // The 0.01 scale and the size times 100 below cancel out: a label of 1.7 by 0.42 gets a 170 by
    // 42 canvas that again covers 1.7 by 0.42. Change one and the other must follow.
    o->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = o->AddBehaviour<eng::Canvas>();
    canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->sortingOrder = order;
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = size * 100;
    eng::Object* line = e.CreateObject("Text", o);
    line->AddBehaviour<eng::RectTransform>()->Stretch();
    auto* t = line->AddBehaviour<eng::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->bold = true;
    t->alignment = anchor;
    t->color = colour;
    // The cabinet's buttons test the pointer against their own hit boxes, so the label has no need
    // to catch it.
    t->raycastTarget = false;
    return t;
}

// A cabinet button; its hit box is in machine units around where it stands.
ArcadeButton* Button(eng::Engine& e, eng::Object* parent, eng::Object* machine, const char* name,
                     const std::string& art, eng::Vec2 at, eng::Vec2 machineAt, float scale,
                     eng::Vec2 hitSize, int order, std::function<void()> onClick, bool flip = false) {
    // The art is placed by its position in the parent's units, the hit box by a second position in
    // the machine's units. For a child of the mask the two differ by kScreenY; for a child of the
    // machine they are equal.
    eng::SpriteRenderer* r = Sprite(e, parent, name, art, at, scale, order);
    // Flipping lets one arrow picture serve both ends of a row.
    r->flipX = flip;
    auto* b = r->GetObject().AddBehaviour<ArcadeButton>();
    b->hitBox = eng::Rect::FromCenter(machineAt, hitSize);
    // WorldHitBox uses this reference to carry the box along when the machine moves or scales.
    b->machine = machine;
    b->changeSpriteOnPress = true;
    // The pressed art is found by name, so "Arcade/Arrow" pairs with "Arcade/Arrow Pressed". New
    // button art needs a partner named the same way.
    b->pressedSprite = eng::Sprites::Load(art + " Pressed");
    b->onClick = std::move(onClick);
    return b;
}

MultiAnimate* Bounce(eng::Object* o, float scale) {
    auto* m = o->AddBehaviour<MultiAnimate>();
    m->playOrder = MultiAnimate::PlayOrder::single;
    m->animateOnEvent = MultiAnimate::AniEvent::none;
    MultiAnimate::AnimationSequence pop;
    pop.name = "Pop";
    pop.propertyToAnimate = MultiAnimate::Property::scale;
    pop.valueType = MultiAnimate::ValueType::absolute;
    pop.duration = 0.3f;
    pop.startValue = scale * 1.35f;
    pop.endValue = scale;
    pop.animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    m->animations = {pop};
    return m;
}

// The picture, rows and labels are children of the mask, so ScreenOn and ScreenOff open and close
// them together by scaling that one object.
void BuildScreen(eng::Engine& e, Arcade* arcade, eng::Object* machine) {
    eng::Object* mask = e.CreateObject("Mask", machine);
    mask->SetLocalPosition({0, kScreenY, 0});
    // Zero width and height keep the screen's contents out of sight until ScreenOn opens the mask.
    mask->SetLocalScale({0, 0, 1});
    arcade->screenAnimation.mask = mask;
    Sprite(e, mask, "Screen", "Arcade/Screen", {0, 0}, 0.615f, kScreenOrder);
    // The cover hangs from the machine, not the mask, so it keeps its full size while the mask
    // folds. Its order of 50 puts it over everything on the screen.
    eng::SpriteRenderer* cover =
        Sprite(e, machine, "Cover", "Arcade/Cover", {0, kScreenY}, 0.615f, kScreenOrder + 40);
    arcade->screenAnimation.cover = &cover->GetObject();

    // This is only the first picture. ChangePreview later replaces the object with a copy under
    // the same parent, taking over its name, position, scale and order.
    eng::SpriteRenderer* preview =
        Sprite(e, mask, "Preview", "Training/Previews/Speed Beginner", {0, 1.0f}, 0.38f, kScreenOrder + 2);
    arcade->preview = &preview->GetObject();
    // Order 16 keeps this label above the preview at 12 and above the incoming copy, which fades
    // in at 13.
    arcade->notBuiltLabel = WorldText(e, mask, "Not Built", {0, 1.0f}, {3.3f, 0.5f}, "COMING SOON", 34,
                                      palette::gold, kScreenOrder + 6);

    // Row heights are relative to the mask's centre. The hit boxes below add kScreenY to reach
    // machine units, so the top row at 0.15 is tested around 0.54.
    const float rowY[] = {0.15f, -0.38f, -0.91f};
    eng::Ref<Arcade> self(arcade);
    // Turns a member function into a click handler. It holds a reference rather than a bare
    // pointer, so a click does nothing once the arcade is gone.
    auto call = [self](void (Arcade::*f)()) {
        return [self, f] {
            if (Arcade* a = self.Get()) (a->*f)();
        };
    };
    // Handlers, labels and row heights are matched by index: skill, type, level. Reordering one
    // list alone would wire arrows to the wrong row. Type has two values, so both of its arrows
    // toggle.
    const std::pair<void (Arcade::*)(), void (Arcade::*)()> handlers[] = {
        {&Arcade::PrevSkill, &Arcade::NextSkill},
        {&Arcade::ToggleDifficulty, &Arcade::ToggleDifficulty},
        {&Arcade::PrevLevel, &Arcade::NextLevel}};
    // Addresses of the arcade's own fields, so the loop can fill each one through its row number.
    eng::Ref<eng::Text>* labels[] = {&arcade->skillLabel, &arcade->difficultyLabel, &arcade->levelLabel};
    for (int row = 0; row < 3; ++row) {
        const float y = rowY[row];
        eng::SpriteRenderer* bg = Sprite(e, mask, "Row", "Arcade/Row", {0, y}, 0.55f, kScreenOrder + 2);
        // The skill and type rows hand their background to the arcade; the level row's is not
        // kept.
        if (row == 0) arcade->skillBg = bg;
        if (row == 1) arcade->difficultyBg = bg;
        *labels[row] =
            WorldText(e, mask, "Row Label", {0, y}, {1.7f, 0.42f}, "", 30, palette::ink, kScreenOrder + 4);
        Arcade::Selection selection;
        // The box is fixed for a mask at full scale. That holds whenever it is tested, since
        // ArcadeButton ignores the pointer until interaction is set at the end of ScreenOn.
        selection.leftArrow =
            &Button(e, mask, machine, "Left", "Arcade/Arrow", {-1.3f, y}, {-1.3f, y + kScreenY}, 0.55f,
                    {0.5f, 0.5f}, kScreenOrder + 3, call(handlers[row].first), true)
                 ->GetObject();
        selection.rightArrow =
            &Button(e, mask, machine, "Right", "Arcade/Arrow", {1.3f, y}, {1.3f, y + kScreenY}, 0.55f,
                    {0.5f, 0.5f}, kScreenOrder + 3, call(handlers[row].second))
                 ->GetObject();
        // The position in this list is the row number that gamepadSelection uses from 0 to 2, so
        // rows must be added from top to bottom.
        arcade->selections.push_back(selection);
    }
    arcade->trophyScoresLabel = WorldText(e, mask, "Trophy Scores", {-1.0f, -1.38f}, {2.2f, 0.4f}, "", 24,
                                          eng::Color::White(), kScreenOrder + 4);
    arcade->trophyScoresLabel->spriteAsset = "Ui/Trophies";
    arcade->bestLabel = WorldText(e, mask, "Best", {1.1f, -1.38f}, {2.2f, 0.4f}, "", 24, eng::Color::White(),
                                  kScreenOrder + 4);
    arcade->bestLabel->spriteAsset = "Ui/Trophies";
}

// The buttons and badges are children of the machine, so they stay at full size while the screen's
// mask folds and unfolds.
void BuildPanel(eng::Engine& e, Arcade* arcade, eng::Object* machine) {
    eng::Ref<Arcade> self(arcade);
    const float y = -2.1f;
    ArcadeButton* back = Button(e, machine, machine, "Back", "Arcade/Button", {-1.7f, y}, {-1.7f, y}, 0.5f,
                                {1.5f, 0.55f}, kScreenOrder + 2, [self] {
                                    if (Arcade* a = self.Get()) a->Back();
                                });
    // On a press the button tints the first text among its children and sinks a little. The label
    // therefore has to be a child of the button and in place before the button's Start reads its
    // colour.
    back->changeTextOnPress = true;
    WorldText(e, &back->GetObject(), "Label", {0, 0.04f}, {2.6f, 0.9f}, "BACK", 46, palette::ink,
              kScreenOrder + 4);
    ArcadeButton* play = Button(e, machine, machine, "Play", "Arcade/Button", {1.7f, y}, {1.7f, y}, 0.5f,
                                {1.5f, 0.55f}, kScreenOrder + 2, [self] {
                                    if (Arcade* a = self.Get()) a->Play();
                                });
    play->changeTextOnPress = true;
    arcade->playLabel = WorldText(e, &play->GetObject(), "Label", {0, 0.04f}, {3.0f, 0.9f}, "", 32,
                                  palette::ink, kScreenOrder + 4);
    arcade->playLabel->spriteAsset = "Ui/Tickets";
    // Only the height of this starting point lasts: GamepadNavigation rewrites x and keeps y, so
    // the pointer stays level with BACK and PLAY.
    eng::SpriteRenderer* pointer =
        Sprite(e, machine, "Gamepad Arrow", "Arcade/Pointer", {-2.7f, y}, 0.4f, kScreenOrder + 5);
    arcade->gamepadSelectionArrow = &pointer->GetObject();
    // The pointer stands at -2.75 for BACK and 2.75 for PLAY, just past the buttons' hit boxes,
    // which end 2.45 from the middle.
    arcade->gamepadArrowX = 2.75f;

    int n = 0;
    for (Skills::Skill skill : Skills::kAll) {
        // Badges stand 0.6 apart, from -2.1 for the first to 2.1 for the eighth, which centres the
        // row. Another skill would push the row off centre unless start or spacing changed.
        const float x = -2.1f + 0.6f * static_cast<float>(n++);
        eng::SpriteRenderer* badge =
            Sprite(e, machine, "Badge", "Arcade/Badge", {x, 2.72f}, 0.42f, kScreenOrder + 2);
        // As a child of the badge the icon pops with it.
        eng::SpriteRenderer* icon = Sprite(e, &badge->GetObject(), "Icon", Skills::GetIcon(skill).Name(),
                                           {0, 0}, 0.8f, kScreenOrder + 3);
        icon->color = Skills::GetColour(skill);
        Arcade::SkillLevel level;
        level.skill = skill;
        // The scale must repeat the one the badge was created with, or the pop would leave it at a
        // different size.
        level.animation = Bounce(&badge->GetObject(), 0.42f);
        // The level number hangs from the machine instead of the badge, so the pop does not
        // stretch it.
        level.levelLabel =
            WorldText(e, machine, "Level", {x, 2.36f}, {0.6f, 0.2f}, "", 13, palette::ink, kScreenOrder + 4);
        arcade->skillLevels.push_back(level);
    }
}

void BuildMessages(eng::Engine& e, Arcade* arcade, eng::Camera* uiCamera) {
    eng::Object* root = kit::CanvasRoot("Arcade UI", 20);
    root->Get<eng::Canvas>()->worldCamera = uiCamera;
    root->AddBehaviour<kit::FitMenuCanvas>();
    eng::Ref<Arcade> self(arcade);

    eng::Object* intro = kit::Card(root, "Intro", {0, 0}, {1100, 900});
    eng::Object* tab = kit::Node(intro, "Tab", {0, 400}, {520, 130});
    kit::Rounded(tab, palette::plum);
    kit::Label(tab, "Title", "ARCADE", 78, {0, 0}, {520, 130}, eng::Color::White());
    kit::Picture(kit::Node(intro, "Picture", {0, 185}, {520, 300}), "Arcade/Intro");
    kit::Label(intro, "Text",
               "Replay any training for tickets. Every game trains your arena duck, and every level has a "
               "gold, silver and bronze score to beat.",
               38, {0, -45}, {960, 160});
    eng::Text* tickets = kit::Label(intro, "Tickets", "", 44, {0, -165}, {900, 80});
    tickets->spriteAsset = "Ui/Tickets";
    // The count is read once, while the scene is being built, and the arcade keeps no reference to
    // this label.
    tickets->text = "<sprite=0> " + std::to_string(SaveData::currentSaveProfile.arcadeTickets) + " TICKETS";
    kit::Button(intro, "EXIT", {-200, -330}, {300, 120},
                [self] {
                    if (Arcade* a = self.Get()) a->Exit();
                },
                {.background = palette::stop});
    kit::Button(intro, "START", {200, -330}, {300, 120},
                [self] {
                    if (Arcade* a = self.Get()) a->StartButton();
                },
                {.background = palette::go, .pulse = true, .firstSelection = true});
    arcade->introUI = intro;
    using P = UIAnimationGroup::Position;
    // Top is given for both positions of the card. ScreenOff plays this group again when the card
    // returns.
    arcade->titleAnimation.animations = {{intro, P::top, P::top}};

    eng::Object* message = kit::Node(root, "Not Enough Tickets", {0, -380}, {1000, 160});
    kit::Rounded(message, palette::stop);
    kit::Label(message, "Text", "NOT ENOUGH TICKETS! Win tickets from NPCs and the jelly coin machine.", 36,
               {0, 0}, {940, 150}, eng::Color::White());
    // Starts hidden. While it is showing, GamepadNavigation closes it on an action press.
    message->SetActive(false);
    arcade->notEnoughTickets = message;
}

void BuildArcade(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.24f, 0.16f, 0.38f, 1});
    // Half the visible height, so the camera shows 10 world units from top to bottom.
    screen.mainCamera->orthographicSize = 5;

    eng::SpriteRenderer* bg = Sprite(e, nullptr, "Background", "Arcade/Background", {0, 0}, 1.2f, -100);
    bg->GetObject().AddBehaviour<ArcadeBG>();

    eng::Object* menuRoot = e.CreateObject("Menu");
    eng::Object* machine = e.CreateObject("Machine", menuRoot);
    // Parks the machine 20 units to the right, the point where ScreenOn begins its slide and where
    // ScreenOff leaves the machine again.
    machine->SetLocalPosition({20, 0, 0});
    Sprite(e, machine, "Cabinet", "Arcade/Cabinet", {0, 0}, kCabinetScale, 0);

    eng::Object* controller = e.CreateObject("Arcade");
    // The controller stays inactive until the three build steps have filled its references, and is
    // switched on last. Activated earlier, the arcade could run with an empty screen, rows and
    // messages.
    controller->SetActive(false);
    auto* arcade = controller->AddBehaviour<Arcade>();
    arcade->menu = menuRoot;
    arcade->screenAnimation.machine = machine;
    BuildScreen(e, arcade, machine);
    BuildPanel(e, arcade, machine);
    BuildMessages(e, arcade, screen.uiCamera);
    controller->SetActive(true);
}
}  // namespace

ENG_SCENE("Arcade", -1, BuildArcade)
