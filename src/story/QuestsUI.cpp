/*
 * Fills and runs the quest log page. Enabling it stops time, rebuilds the rows and reloads the
 * quest dialogues; a click then looks up the quest and its dialogue by id, and Describe turns them
 * into strings that are written to the widgets. Closing plays an animation and only then restores
 * the time scale, while leaving for another page keeps time stopped. The member open and
 * QuestLogState::open are set together on each of these paths, and closing_ marks the stretch
 * between the close request and its end.
 */
#include "story/QuestsUI.h"

#include <algorithm>

#include "core/audio/SFX.h"
#include "core/input/GamepadSelectionController.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "looks/AvatarGenerator.h"
#include "shop/BagState.h"
#include "story/DialogueModel.h"
#include "story/QuestLogState.h"

namespace {
// The same ids as the race and battle medal quests in QuestNPC. The numbers that Description puts
// in the text must agree with the thresholds in QuestNPC::CheckQuest.
constexpr int kMedalsRight = 21, kMedalsLeft = 22;  // the two medal quests count by route

// The search resumes behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or the loop would never end.
void QuestLogReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

void QuestLogSetActive(eng::ObjectRef& ref, bool on) {
    if (eng::Object* o = ref.Get()) o->SetActive(on);
}

// Relies on the numeric order of the enum: the log order holds only while finished has the highest
// value and notStarted the lowest.
int StatusRank(const Quest& q) {
    return static_cast<int>(SaveData::GetQuestStatus(q.id));
}
}  // namespace

// Sorts a local copy, so the source list keeps its order. A higher rank goes first, then names in
// plain character order, where "Zoo" comes before "apple". Entries are dereferenced unchecked and
// must not be null.
std::vector<eng::AssetPtr<Quest>> questlog::Ordered() {
    std::vector<eng::AssetPtr<Quest>> quests = SaveData::listedQuests();
    std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) {
        const int ra = StatusRank(*a), rb = StatusRank(*b);
        return ra != rb ? ra > rb : a->name < b->name;
    });
    return quests;
}

// Skips null entries and returns the first match. The result is a plain pointer, so the list
// passed in must keep the dialogue alive.
const QuestDialogue* questlog::DialogueOf(const std::vector<eng::AssetPtr<QuestDialogue>>& dialogues,
                                          int questId) {
    for (const auto& d : dialogues)
        if (d && d->questID == questId) return d.get();
    return nullptr;
}

std::string questlog::Description(const Quest& quest, const QuestDialogue* dialogue) {
    if (!dialogue || dialogue->steps.empty() || dialogue->steps.front().messages.empty()) {
        eng::Log::Error(eng::LogText("Quest log: quest ", quest.id, " (", quest.name,
                                     ") has no dialogue with a first step to describe it"));
        return "";
    }
    // Works on a copy because the dialogue asset is shared and must keep its "<x>" for the next
    // lookup.
    std::string line = dialogue->steps.front().messages.back();
    const bool left = SaveData::currentSaveProfile.wentLeft;
    if (quest.id == kMedalsLeft) QuestLogReplaceAll(line, "<x>", left ? "3" : "10");
    if (quest.id == kMedalsRight) QuestLogReplaceAll(line, "<x>", left ? "10" : "3");
    dialogue::Model placeholders;  // no speaker: the other placeholders only
    return placeholders.ReplacePlaceholders(line);
}

// Touches no widgets, so the text can be worked out without an open page. A missing dialogue
// leaves line empty but still fills in the name and status.
questlog::Detail questlog::Describe(const Quest& quest, const QuestDialogue* dialogue) {
    Detail d;
    d.name = quest.name;
    // The character is taken as unsigned because toupper is undefined for negative values, which
    // bytes outside ASCII can have where char is signed.
    std::transform(d.name.begin(), d.name.end(), d.name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    d.state = SaveData::GetQuestStatus(quest.id);
    switch (d.state) {
        case SaveData::QuestStatus::started:
            d.status = "Started";
            d.line = Description(quest, dialogue);
            break;
        case SaveData::QuestStatus::finished:
            d.status = "Finished";
            if (dialogue)
                d.line = dialogue->smallMessage;
            else
                eng::Log::Error(eng::LogText("Quest log: finished quest ", quest.id, " has no dialogue"));
            break;
        // The asterisks mark the place name as a highlight, which QuestsUI::Colourise handles when
        // the line is shown.
        case SaveData::QuestStatus::notStarted:
            d.status = "Not Started";
            if (dialogue)
                d.line = "This quest starts in *" + dialogue->location + "*";
            else
                eng::Log::Error(
                    eng::LogText("Quest log: quest ", quest.id, " has no dialogue to say where it starts"));
            break;
    }
    return d;
}

void QuestsUI::Awake() {
    instance = eng::Ref<QuestsUI>(this);
}

// Only the page that is the current instance clears the shared state, so destroying an older page
// does not wipe out a newer one.
void QuestsUI::OnDestroy() {
    if (instance.Get() == this) {
        instance = {};
        QuestLogState::open = false;
    }
}

// Runs each time the page is activated, so the flags, rows and colours follow the profile as it
// stands at that moment.
void QuestsUI::OnEnable() {
    if (eng::Canvas* canvas = eng::Canvas::Of(GetObject())) canvas->worldCamera = CameraFinder::ui();
    eng::Log::Info("Quest log opened");
    timer = 0;
    StopTime();
    open = true;
    closing_ = false;
    QuestLogState::open = true;
    BuildRows();
    // Cleared first, because a second opening would otherwise append each dialogue again. The cast
    // then drops dialogues that belong to no quest.
    questDialogues.clear();
    for (const auto& d : eng::GetAssets().LoadAll<Dialogue>("Dialogue"))
        if (auto q = std::dynamic_pointer_cast<const QuestDialogue>(d)) questDialogues.push_back(q);
    QuestLogSetActive(intro, true);
    QuestLogSetActive(questDetails, false);
    StartRoutine(animationGroup.Animate(true, nullptr, false));
    StartRoutine(GamepadSelectionController::SelectDefault(0.2f));
}

// Without a content object this returns before questInfos is filled, so clicks and lookups have no
// fresh list to search.
void QuestsUI::BuildRows() {
    if (!list.content) return;
    // Loops over a copy of the children, so changes that Destroy makes to the real list cannot
    // upset the iteration.
    for (eng::Object* row : std::vector<eng::Object*>(list.content->Children())) GetEngine().Destroy(row);
    list.rows = 0;
    questInfos = questlog::Ordered();
    for (size_t k = 0; k < questInfos.size(); ++k) {
        const Quest& q = *questInfos[k];
        const auto state = SaveData::GetQuestStatus(q.id);
        const eng::Color colour = state == SaveData::QuestStatus::finished  ? finished
                                  : state == SaveData::QuestStatus::started ? started
                                                                            : notStarted;
        // The click handler outlives this loop, so it captures the id by value and looks the quest
        // up again when pressed.
        const int id = q.id;
        kit::ButtonLook look{.background = palette::white, .text = colour, .fontSize = 38};
        look.firstSelection = k == 0;
        ButtonDL* row = kit::ListRow(
            list, q.name, nullptr, [this, id] { QuestClick(id); }, look);
        row->GetObject().name = "Quest " + std::to_string(id);
    }
}

void QuestsUI::QuestClick(int id) {
    const Quest* quest = GetQuestWithID(id);
    if (!quest) return;
    const questlog::Detail d = questlog::Describe(*quest, questlog::DialogueOf(questDialogues, id));
    // A quest that has not begun shows the mystery avatar, and no portrait is generated for it.
    const bool begun = d.state != SaveData::QuestStatus::notStarted;
    const eng::Color colour = d.state == SaveData::QuestStatus::finished  ? finished
                              : d.state == SaveData::QuestStatus::started ? started
                                                                          : notStarted;
    if (eng::Text* t = currentQuestName.Get()) t->text = d.name;
    if (eng::Text* t = currentQuestStatus.Get()) {
        t->text = d.status;
        t->color = colour;
    }
    if (eng::Text* t = speechBubble.Get()) t->text = Colourise(d.line);
    QuestLogSetActive(mysteryAvatar, !begun);
    QuestLogSetActive(avatar, begun);
    if (AvatarGenerator* p = portrait.Get(); p && begun)
        p->Generate(quest->npcAppearance, d.state == SaveData::QuestStatus::finished, false);
    QuestLogSetActive(intro, false);
    QuestLogSetActive(questDetails, true);
}

// The pointer belongs to an entry of questInfos, so do not keep it across BuildRows, which
// replaces that list.
const Quest* QuestsUI::GetQuestWithID(int id) const {
    for (const auto& q : questInfos)
        if (q->id == id) return q.get();
    eng::Log::Error(eng::LogText("Could not find quest with id: ", id));
    return nullptr;
}

std::string QuestsUI::GetDescription(int id) const {
    const Quest* quest = GetQuestWithID(id);
    return quest ? questlog::Description(*quest, questlog::DialogueOf(questDialogues, id)) : "";
}

std::string QuestsUI::Colourise(std::string_view input) {
    return dialogue::ShowPlain(dialogue::Colourise(input, false, "7BBEF1"));
}

void QuestsUI::Update() {
    // Uses unscaled time because the time scale is 0 here and a scaled timer would never advance.
    timer += eng::Time::unscaledDeltaTime();
    // Repeated every frame while open, so time is stopped again if other code restarts it. This
    // goes on through the closing animation, since open stays true until Close.
    if (open) StopTime();
    if (!open || closing_) return;
    if (Input2::backDown() || Input2::menuDown()) {
        CloseButton();
        return;
    }
    // The page switches wait half a second after opening, so a press meant for the previous page
    // does not flip straight on; back and menu work at once.
    if (timer > 0.5f) {
        if (Input2::LDown())
            Inventory();
        else if (Input2::RDown())
            System();
    }
}

// A second press during the animation is ignored. The page stays active until the animation calls
// Close, because deactivating it sooner would cut the animation short.
void QuestsUI::CloseButton() {
    if (closing_) return;
    closing_ = true;
    StartRoutine(animationGroup.Animate(
        false, [this] { Close(); }, false));
}

// The one place on this page that sets time running again; LeaveFor and Inventory deliberately
// leave the scale at 0.
void QuestsUI::Close() {
    GetObject().SetActive(false);
    open = false;
    closing_ = false;
    QuestLogState::open = false;
    eng::Time::SetTimeScale(1);
}

void QuestsUI::StopTime() {
    eng::Time::SetTimeScale(0);
}

// The target is checked before any flag changes, so a missing page leaves the log open and usable.
void QuestsUI::LeaveFor(eng::ObjectRef& page) {
    eng::Object* target = page.Get();
    if (!target) {
        eng::Log::Warning("Quest log: that page is not in this scene; staying here");
        return;
    }
    // The other page holds time from here; this one steps aside so it hears no more input.
    open = false;
    QuestLogState::open = false;
    target->SetActive(true);
    GetObject().SetActive(false);
}

void QuestsUI::Inventory() {
    SFX::Play("Menu Whoosh " + std::to_string(eng::GlobalRandom().Range(1, 7)));
    // A bag page linked in this scene takes precedence; the separate canvas is used only when
    // there is none.
    if (inventory.Get()) return LeaveFor(inventory);
    // The bag lives on a canvas of its own: this page steps aside and the bag takes the held time.
    open = false;
    QuestLogState::open = false;
    GetObject().SetActive(false);
    BagState::Open();
}

void QuestsUI::System() {
    LeaveFor(system);
}

ENG_STATE_RESET(session, "Quest log", [] { QuestLogState::Reset(); });

ENG_REGISTER(QuestsUI, void, [](eng::TypeBuilder<QuestsUI>&) {})
