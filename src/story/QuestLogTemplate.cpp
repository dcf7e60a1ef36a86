// The "QuestLog" page: a cream card with the quest list on the left and the chosen quest on the
// right (name, state, the giver's portrait over a speech bubble). It is built into the system
// menu's canvas beside the options panel, or on a canvas of its own when a scene opens it alone.
#include "core/ui/ButtonDL.h"
#include "core/ui/Kit.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/UI.h"
#include "looks/AvatarGenerator.h"
#include "story/QuestLogState.h"
#include "story/QuestsUI.h"

namespace {
constexpr int kQuestLogOrder = 120;  // with the system menu, over the game's own canvases
constexpr eng::Vec2 kCardSize{1560, 900};

eng::Object* BuildQuestPage(eng::Object* canvas, eng::Object* systemPanel) {
    eng::Object* panel = kit::Fill(canvas, "Quest Log");
    panel->SetActive(false);  // opened by activating it
    auto* ui = panel->AddBehaviour<QuestsUI>();
    kit::AddImage(panel, "", palette::dim);  // the island stays behind, a shade darker
    kit::Blur(panel);
    ui->system = systemPanel;

    eng::Object* card = kit::Card(panel, "Card", {0, -10}, kCardSize);
    eng::Object* tab = kit::Node(card, "Tab", {0, kCardSize.y / 2 - 20}, {440, 110});
    kit::Rounded(tab, palette::calm);
    kit::Label(tab, "Title", "QUESTS", 62, {0, 0}, {440, 110});
    ui->title = tab;
    kit::ButtonLook closeLook{.background = palette::stop, .fontSize = 46};
    kit::Button(
        card, "X", {kCardSize.x / 2 - 60, kCardSize.y / 2 - 60}, {90, 90}, [ui] { ui->CloseButton(); },
        closeLook)
        ->GetObject()
        .name = "Close";

    // Left: the list, one row per quest, coloured by its state.
    eng::Object* left = kit::Node(card, "Left", {-390, -30}, {660, 760});
    ui->leftMain = left;
    ui->list = kit::AddScrollList(left, {0, 0}, {660, 740}, 66, 74);

    // Right: a line to begin with, then the chosen quest.
    eng::Object* right = kit::Node(card, "Right", {360, -30}, {760, 760});
    ui->rightMain = right;
    eng::Object* intro = kit::Node(right, "Intro", {0, 0}, {760, 760});
    kit::Label(intro, "Hint", "Pick a quest to see who asked and what they want.", 42, {0, 40}, {640, 200},
               palette::inkSoft);
    ui->intro = intro;

    eng::Object* details = kit::Node(right, "Details", {0, 0}, {760, 760});
    ui->currentQuestName = kit::Label(details, "Name", "", 54, {0, 320}, {740, 80}, palette::ink);
    ui->currentQuestStatus = kit::Label(details, "Status", "", 40, {0, 255}, {740, 60}, palette::inkSoft);

    eng::Object* frame = kit::Node(details, "Portrait Frame", {0, 60}, {300, 300});
    kit::Rounded(frame, palette::creamDeep);
    eng::Object* shot = kit::Fill(frame, "Avatar");
    shot->Get<eng::RectTransform>()->Stretch({10, 10});
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    ui->portrait = shot->AddBehaviour<AvatarGenerator>();
    ui->avatar = shot;
    eng::Object* mystery = kit::Fill(frame, "Mystery Avatar");
    kit::Label(mystery, "Mark", "?", 200, {0, 0}, {300, 300}, palette::shade);
    ui->mysteryAvatar = mystery;

    // The giver's line sits in a speech bubble under the portrait; its tail points up at them.
    eng::Object* bubble = kit::Node(details, "Bubble", {0, -230}, {700, 230});
    kit::Rounded(bubble, palette::white);
    eng::Object* tail = kit::Node(bubble, "Tail", {0, 112}, {56, 56});
    kit::Rounded(tail, palette::white);
    tail->SetLocalRotation(45);
    ui->speechBubble = kit::Label(bubble, "Line", "", 36, {0, 0}, {640, 200}, palette::ink);
    ui->questDetails = details;
    details->SetActive(false);

    // The sibling page: the options panel, when the page shares its canvas.
    if (systemPanel) {
        kit::ButtonLook look{.background = palette::calm, .fontSize = 40};
        kit::Button(
            card, "OPTIONS", {-kCardSize.x / 2 + 150, kCardSize.y / 2 - 60}, {240, 84},
            [ui] { ui->System(); }, look)
            ->GetObject()
            .name = "Options";
        // Beside it, the bag: a quest's items are looked at there.
        kit::Button(
            card, "BAG", {-kCardSize.x / 2 + 410, kCardSize.y / 2 - 60}, {240, 84}, [ui] { ui->Inventory(); },
            look)
            ->GetObject()
            .name = "Bag";
    }

    using P = UIAnimationGroup::Position;
    ui->animationGroup.animations = {{card, P::top, P::top}};
    return panel;
}

eng::Object* BuildQuestLog(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(QuestsUI::kTemplate, kQuestLogOrder);
    BuildQuestPage(root, nullptr);
    return root;
}

// Opens the scene's page, building a lone one the first time a scene without a menu asks.
void OpenQuestLog() {
    QuestsUI* ui = QuestsUI::instance.Get();
    if (!ui) {
        eng::Object* root = eng::Templates::Instantiate(QuestsUI::kTemplate);
        ui = root ? root->GetInChildren<QuestsUI>(true) : nullptr;
    }
    if (!ui) {
        eng::Log::Error("Quest log: the page could not be built");
        return;
    }
    ui->GetObject().SetActive(true);
}

void CloseQuestLog() {
    if (QuestsUI* ui = QuestsUI::instance.Get(); ui && ui->open) ui->CloseButton();
}

[[maybe_unused]] const bool kQuestLogHooks =
    (QuestLogState::buildPage = BuildQuestPage, QuestLogState::openPage = OpenQuestLog,
     QuestLogState::closePage = CloseQuestLog, true);
}  // namespace

ENG_TEMPLATE(QuestsUI::kTemplate, BuildQuestLog)
