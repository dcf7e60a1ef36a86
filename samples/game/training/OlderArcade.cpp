// "Older Arcade": the older arcade launcher. A panel of eight skill buttons; choosing one slides it
// away and slides in the skill's beginner and pro columns, each with its picture and five level
// tiles (hovering a tile shows that level's picture, pressing it starts that level five seconds
// later, as an ordinary training). It charges nothing and trains the story duck.
#include <string>

#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/data/AssetStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "training/ArcadePictureChange.h"
#include "training/TrainingWords.h"
#include "training/arcade/Arcade.h"

namespace older_arcade {
// Lays out two world-space panels, one of skill buttons and one of level tiles, and wires them to
// a single ArcadeUI. Pressing a skill button hands that button to the menu, which takes its
// training data, refreshes the pictures and slides the panels; pressing a level tile then sets a
// level code and asks the menu to load it. The handlers hold the menu through a Ref and check it
// before use. The menu's StopSelecting flag is set once a level is loading, and BACK respects it.
constexpr float kUnit = 0.01f;  // world units per canvas unit

// A world-placed panel: the returned rectangle is the canvas to lay controls into; its root (the
// object the slides move) is its parent.
eng::Object* Panel(eng::Engine& e, const char* name, eng::Vec2 at, eng::Vec2 size, eng::Camera* camera) {
    eng::Object* root = e.CreateObject(name);
    root->SetPosition({at, 0});
    eng::Object* o = e.CreateObject("Canvas", root);
    // Controls are laid out in canvas units and shrunk here: a panel 1200 wide covers 12 world
    // units. The root above keeps its normal scale, so slides work in world units.
    o->SetLocalScale({kUnit, kUnit, 1});
    auto* canvas = o->AddBehaviour<eng::Canvas>();
    canvas->renderMode = eng::CanvasRenderMode::WorldSpace;
    canvas->worldCamera = camera;
    canvas->sortingOrder = 10;
    o->AddBehaviour<eng::RectTransform>()->sizeDelta = size;
    kit::Card(o, "Card", {0, 0}, size);
    return o;
}

// Finds the picture name for a training such as "SpeedBeginner" and a level counted from 0. The
// fixed speed picture stands in when there is no game list, no entry for that training, or no such
// level in it.
std::string Preview(const ArcadeGames* games, const std::string& training, int level) {
    if (games)
        for (const ArcadeGame& g : games->games)
            if (g.training == "Training/" + training && g.LevelAt(level))
                return g.LevelAt(level)->preview.Name();
    return "Training/Previews/Speed Beginner";
}

// Builds one half of the levels panel, centred on x: a caption, a picture and five tiles. Caption
// and picture start empty and are stored on the menu, in its beginner or pro fields, for it to
// fill in.
void Column(ArcadeUI* menu, eng::Object* panel, bool beginner, float x) {
    eng::Ref<ArcadeUI> self(menu);
    eng::Object* tab = kit::Node(panel, beginner ? "Beginner Tab" : "Pro Tab", {x, 300}, {530, 100});
    kit::Rounded(tab, beginner ? palette::go : palette::berry);
    eng::Text* caption = kit::Label(tab, "Caption", "", 50, {0, 0}, {540, 100}, palette::white);
    (beginner ? menu->beginnerText : menu->proText) = caption;
    eng::Object* frame = kit::Node(panel, beginner ? "Beginner Picture" : "Pro Picture", {x, 60}, {530, 220});
    kit::Rounded(frame, palette::night);
    eng::Object* picture = kit::Node(frame, "Image", {0, 0}, {510, 192});
    (beginner ? menu->beginnerImage : menu->proImage) = kit::Picture(picture, "");
    for (int level = 1; level <= 5; ++level) {
        // One code covers both columns: beginner levels 1 to 5 become 0 to 4, pro levels 1 to 5
        // become 5 to 9. Pro level 3, for example, is 3 + 4 = 7.
        const int code = beginner ? level - 1 : level + 4;
        ButtonDL* tile = kit::Button(panel, std::to_string(level),
                                     {x - 220 + 110 * static_cast<float>(level - 1), -170}, {96, 96},
                                     [self, code] {
                                         ArcadeUI* m = self.Get();
                                         if (!m) return;
                                         m->SetTrainingGame(code);
                                         // Selecting is locked only if the load was accepted;
                                         // after a false result the tiles and BACK go on working.
                                         if (m->LoadLevel()) {
                                             m->StopSelecting = true;
                                             // The banner is looked up by path when the tile is
                                             // pressed, because Build creates it after the
                                             // columns. Renaming "Canvas" in Panel or "Starting"
                                             // in Build would make this lookup miss, and no banner
                                             // would show.
                                             if (eng::Object* p = m->popUp.Get())
                                                 if (eng::Object* wait = p->FindChild("Canvas/Starting"))
                                                     wait->SetActive(true);
                                         }
                                     },
                                     {.background = beginner ? palette::go : palette::berry,
                                      .fontSize = 50,
                                      .firstSelection = beginner && level == 1});
        auto* change = tile->GetObject().AddBehaviour<ArcadePictureChange>();
        change->beginner = beginner;
        change->myint = level;  // the cursor may hover it before its first frame reads the label
    }
}

void Build(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, palette::plum);
    screen.mainCamera->orthographicSize = 5;
    eng::Object* bg = e.CreateObject("Background");
    auto* r = bg->AddBehaviour<eng::SpriteRenderer>();
    r->sprite = eng::Sprites::Load("Arcade/Background");
    r->sortingOrder = -100;
    bg->SetLocalScale({1.2f, 1.2f, 1});
    bg->AddBehaviour<ArcadeBG>();

    eng::Object* controller = e.CreateObject("Arcade UI");
    // The controller stays inactive while its camera, popup and pictures are filled in; Build
    // switches it on as its last step.
    controller->SetActive(false);
    auto* menu = controller->AddBehaviour<ArcadeUI>();
    menu->camera = screen.mainCamera;
    eng::Ref<ArcadeUI> self(menu);
    std::shared_ptr<const ArcadeGames> games = Arcade::LoadGames();

    eng::Object* skills = Panel(e, "Skills", {0, 0}, {1200, 820}, screen.mainCamera);
    eng::Object* tab = kit::Node(skills, "Tab", {0, 330}, {700, 110});
    kit::Rounded(tab, palette::plum);
    kit::Label(tab, "Title", "ARCADE CLASSICS", 60, {0, 0}, {680, 110}, palette::white);
    kit::Label(skills, "Text", "Pick a skill, then a level. Free to play!", 40, {0, 220}, {1000, 80});

    eng::Object* levels = Panel(e, "Levels", {9, 0}, {1220, 800}, screen.mainCamera);
    // At x 9 and 12.2 wide, this panel would reach left to 2.9 and overlap the skills panel, which
    // ends at 6. It therefore starts hidden.
    levels->Parent()->SetActive(false);
    // The popup is the root, not the canvas, since the root is what the slides move.
    menu->popUp = levels->Parent();
    Column(menu, levels, true, -295);
    Column(menu, levels, false, 295);
    eng::Object* starting = kit::Node(levels, "Starting", {0, 0}, {760, 200});
    kit::Rounded(starting, palette::gold);
    kit::Label(starting, "Text", "GET READY...", 70, {0, 0}, {740, 200});
    starting->SetActive(false);
    eng::ObjectRef skillsRoot(skills->Parent());
    kit::Button(levels, "BACK", {0, -320}, {280, 100},
                [self, skillsRoot] {
                    ArcadeUI* m = self.Get();
                    // Once a level is loading, BACK does nothing, so the panel can't be slid away
                    // under the banner.
                    if (!m || m->StopSelecting) return;
                    if (eng::Object* p = m->popUp.Get()) m->TrainingClickRight(p);
                    if (eng::Object* s = skillsRoot.Get()) {
                        // The skills panel is made active before its slide back to the middle is
                        // asked for.
                        s->SetActive(true);
                        m->TrainingClickMiddle(s);
                    }
                },
                {.background = palette::stop, .fontSize = 42});

    int n = 0;
    for (Skills::Skill skill : Skills::kAll) {
        const std::string word = training_words::SkillWord(skill);
        ArcadeUI::MiniGames pictures;
        pictures.type = skill;
        // Ten names are added per skill, beginner 0 to 4 and then pro 5 to 9, the same numbering
        // as the tile codes in Column. Changing the order of one without the other would pair
        // levels with the wrong pictures.
        for (const char* type : {"Beginner", "Pro"})
            for (int level = 0; level < 5; ++level)
                pictures.images.emplace_back(Preview(games.get(), word + type, level));
        menu->miniGames.push_back(pictures);

        // Four buttons to a row, 280 apart: button 5 goes to column 1 of the second row, at -140,
        // -140.
        const eng::Vec2 at{-420 + 280 * static_cast<float>(n % 4), n < 4 ? 60.0f : -140.0f};
        ButtonDL* button =
            kit::Button(skills, word, at, {250, 150}, nullptr,
                        {.background = Skills::GetColour(skill), .fontSize = 40, .firstSelection = n == 0});
        // The button carries its skill's assets, found by name from the skill's word: a word of
        // "Speed" loads "Training/SpeedBeginner" and "Training/SpeedPro".
        auto* data = button->GetObject().AddBehaviour<ArcadeSetTrainingButton>();
        data->imageInfo = eng::GetAssets().Load<TrainingImageInfo>("Training/Skills/" + word);
        data->trainingInfoBeginner = eng::GetAssets().Load<TrainingInfo>("Training/" + word + "Beginner");
        data->trainingInfoPro = eng::GetAssets().Load<TrainingInfo>("Training/" + word + "Pro");
        eng::ObjectRef buttonObject(&button->GetObject());
        eng::ObjectRef panelRef(skills->Parent());
        button->onClick.AddListener([self, buttonObject, panelRef] {
            ArcadeUI* m = self.Get();
            if (!m) return;
            // The skill is selected first, then the sprites are set, and only then do the panels
            // move.
            m->SelectTrainingType(buttonObject.Get());
            m->SetIntitalSprites();
            m->TrainingClickLeft(panelRef.Get());
            if (eng::Object* p = m->popUp.Get()) m->TrainingClickMiddle(p);
        });
        ++n;
    }
    kit::Button(skills, "EXIT", {0, -330}, {280, 100},
                [self] {
                    if (ArcadeUI* m = self.Get()) m->ExitButton();
                },
                {.background = palette::stop, .fontSize = 42});
    controller->SetActive(true);
}
}  // namespace older_arcade

ENG_SCENE("Older Arcade", -1, older_arcade::Build)
