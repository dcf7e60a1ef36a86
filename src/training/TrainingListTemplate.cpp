// The "Training List" template: a frosted backdrop, the training page (skill, preview, type, maximum
// level, XP bar, start and back) with its arrows, and the pro menu of eight skill buttons, each
// locked until its skill reaches level 50.
#include "core/ui/Kit.h"
#include "engine/core/Scene.h"
#include "training/ProTrainingUI.h"
#include "training/TrainingList.h"
#include "training/TrainingWords.h"
#include "training/XPMeter.h"

namespace {
constexpr int kListOrder = 140;
constexpr const char* kPadlock = "Ui/Padlock";

// Builds the asset path of a skill's preview picture. The suffix starts with a space, so the art's
// names must end in " Pro" or " Beginner" exactly.
std::string Preview(Skills::Skill skill, bool pro) {
    return "Training/Previews/" + training_words::SkillWord(skill) + (pro ? " Pro" : " Beginner");
}

// Makes one arrow button without a caption and gives it a blank 100-unit picture. The picture is
// handed back through `icon` and the button's object through the return value, because the list
// keeps both to recolour the arrow for the neighbouring skill.
eng::Object* Arrow(eng::Object* page, const char* name, eng::Vec2 at, eng::Ref<eng::Image>& icon,
                   std::function<void()> onClick) {
    ButtonDL* button = kit::Button(page, "", at, {150, 150}, std::move(onClick),
                                   {.background = palette::white, .text = palette::ink});
    eng::Object* o = &button->GetObject();
    o->name = name;
    eng::Object* iconObject = kit::Node(o, "Icon", {0, 0}, {100, 100});
    icon = kit::Picture(iconObject, "");
    return o;
}

// Lays out the single-training page and stores each part that varies by training in `list`. The
// texts given here are only starting values.
void BuildPage(TrainingList* list, eng::Object* root) {
    eng::Object* title = kit::Node(root, "Main Title", {0, 440}, {640, 120});
    kit::Rounded(title, palette::accent);
    kit::Label(title, "Text", "TRAINING", 64, {0, 0}, {640, 120});
    list->mainTitle = title;

    eng::Object* page = kit::Card(root, "Main", {0, -40}, {1060, 780});
    list->main = page;

    eng::Object* iconBack = kit::Node(page, "Icon Back", {-400, 290}, {150, 150});
    kit::Rounded(iconBack, palette::creamDeep);
    list->trainingIcon = kit::AddImage(kit::Node(iconBack, "Training Icon", {0, 0}, {130, 130}), "");
    list->trainingIcon->preserveAspect = true;
    list->titleType = kit::Label(page, "Title Type", "speed", 84, {-20, 310}, {600, 100}, palette::ink,
                                 eng::TextAnchor::MiddleLeft);
    list->trainingLevel = kit::Label(page, "Training Level", "beginner TRAINING", 44, {-20, 235}, {600, 60},
                                     palette::ink, eng::TextAnchor::MiddleLeft);

    eng::Object* frame = kit::Node(page, "Preview Frame", {0, 40}, {900, 300});
    kit::Rounded(frame, palette::ink);
    list->preview = kit::AddImage(kit::Node(frame, "Preview", {0, 0}, {880, 280}), "");
    list->maxLevel = kit::Label(page, "Max Level", "Max Level: 50", 36, {0, -150}, {940, 90});

    // The meter is built without a position, so it is moved afterwards into the row at y = -265
    // that it shares with BACK and START.
    XPMeter* meter = XPMeter::Build(page);
    if (auto* rect = meter->GetObject().Get<eng::RectTransform>()) rect->anchoredPosition = {-240, -265};
    list->xpMeter = meter;

    // The handlers capture the raw list pointer. That works because every button sits under the
    // root object that also carries the list. BACK and START are 240 apart and 220 wide, which
    // leaves a gap of 20.
    kit::Button(page, "BACK", {150, -265}, {220, 110}, [list] { list->BackButton(); },
                {.background = palette::stop, .text = palette::white});
    kit::Button(page, "START", {390, -265}, {220, 110}, [list] { list->StartButton(); },
                {.background = palette::go, .pulse = true, .firstSelection = true});

    // The card reaches 530 to either side and an arrow's inner edge lies at 640 - 75 = 565, so the
    // arrows stand 35 units clear of it.
    list->prev = Arrow(root, "Prev", {-640, -40}, list->prevIcon, [list] { list->PrevButton(); });
    list->next = Arrow(root, "Next", {640, -40}, list->nextIcon, [list] { list->NextButton(); });

    using P = UIAnimationGroup::Position;
    // The arrows stay out of the slide: only pro pages show them.
    list->animationGroup.animations = {{page, P::bottom, P::bottom}, {title, P::top, P::top}};
}

// Lays out the pro menu in the same place as the page, with its title at the same height, so the
// two are meant to be shown one at a time through the handles kept in `list`.
void BuildProMenu(TrainingList* list, eng::Object* root) {
    eng::Object* title = kit::Node(root, "Pro Menu Title", {0, 440}, {700, 120});
    kit::Rounded(title, palette::accent);
    kit::Label(title, "Text", "PRO TRAINING", 64, {0, 0}, {700, 120});
    list->proMenuTitle = title;

    eng::Object* card = kit::Card(root, "Pro Menu", {0, -40}, {1240, 720});
    list->proMenu = card;
    kit::Label(card, "Hint", "Each pro training opens at level 50 of its skill.", 34, {0, 290}, {1100, 60});

    // Loaded once before the loop and shared by all the skill buttons.
    auto padlock = eng::Sprites::Load(kPadlock);
    int n = 0;
    for (Skills::Skill skill : Skills::kAll) {
        // Four buttons to a row, using integer division for the row: n = 5 gives column 1, row 1,
        // so x = -150 and y = -90. A ninth skill would open a third row at y = -320 and run into
        // the CLOSE button.
        const eng::Vec2 at{-450.0f + 300.0f * static_cast<float>(n % 4),
                           140.0f - 230.0f * static_cast<float>(n / 4)};
        ++n;
        // ProTrainingButton takes the skill as an int. The handler copies it because it runs long
        // after the loop has moved on.
        const int id = static_cast<int>(skill);
        ButtonDL* button =
            kit::Button(card, training_words::Upper(training_words::SkillName(skill)), {at.x, at.y - 55},
                        {270, 190}, [list, id] { list->ProTrainingButton(id); },
                        {.background = palette::white, .text = palette::ink, .fontSize = 34});
        eng::Object* o = &button->GetObject();
        // Relies on the caption being the button's first child. It is pushed down to -55 to leave
        // the upper part for the icon, which spans -30 to 80.
        if (eng::Object* label = o->Child(0))
            if (auto* rect = label->Get<eng::RectTransform>()) rect->anchoredPosition = {0, -55};
        eng::Object* iconObject = kit::Node(o, "Icon", {0, 25}, {110, 110});
        kit::Picture(iconObject, Skills::GetIcon(skill).Name(), Skills::GetColour(skill));
        auto* select = o->AddBehaviour<ProTrainingSelect>();
        select->training = TrainingList::Find(skill, TrainingInfo::Type::pro);
        select->padlock = padlock;
    }
    kit::Button(card, "CLOSE", {0, -300}, {320, 110}, [list] { list->CloseButton(); },
                {.background = palette::stop, .text = palette::white});

    using P = UIAnimationGroup::Position;
    // A separate group from the page's, so the menu can slide without moving the page.
    list->proMenuAnimation.animations = {{card, P::bottom, P::bottom}, {title, P::top, P::top}};
}

// Builds the whole template and returns its root. The list must be added before BuildPage and
// BuildProMenu run, since both write into its fields and capture it in their handlers.
eng::Object* BuildTrainingList(eng::Engine&) {
    eng::Object* root = kit::CanvasRoot(TrainingList::kTemplate, kListOrder);
    // Over the overworld's ducks, whose orders climb row by row.
    root->Get<eng::Canvas>()->SetSortingLayer("Foreground");
    root->AddBehaviour<kit::FitMenuCanvas>();
    // Added before the page and the menu so that it lies beneath them.
    kit::Blur(root);
    auto* list = root->AddBehaviour<TrainingList>();
    // The values follow the field order of SkillGraphic. The icon and both previews have the same
    // type, so swapping the beginner and pro pictures would still compile and show the wrong one.
    for (Skills::Skill skill : Skills::kAll)
        list->skills.push_back(
            {skill, Skills::GetColour(skill), eng::Sprites::Load(Skills::GetIcon(skill).Name()),
             eng::Sprites::Load(Preview(skill, false)), eng::Sprites::Load(Preview(skill, true))});
    BuildPage(list, root);
    BuildProMenu(list, root);
    return root;
}
}  // namespace

// TrainingNPC::OpenUI finds the template by this name, but its default comes from a separate
// constant, kTrainingUITemplate. Change both together.
ENG_TEMPLATE(TrainingList::kTemplate, BuildTrainingList)
