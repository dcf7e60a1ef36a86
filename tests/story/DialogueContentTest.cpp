// The shipped dialogue assets: each reads as the kind it names, belongs to the NPC of the world plan
// with that id and kind, follows the text rules of the big box and the bubble, and every character
// of the first regions has its lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetPaths.h"
#include "engine/data/AssetStore.h"
#include "engine/data/JsonCodec.h"
#include "looks/VavoCreate.h"
#include "overworld/DoorPlan.h"
#include "profile/Quest.h"
#include "shop/ShopInsideState.h"
#include "story/Dialogue.h"
#include "story/TrainingNPC.h"

namespace {
namespace fs = std::filesystem;
using eng::Json;
using DialoguePtr = eng::AssetPtr<Dialogue>;

// The world plan's dialogue kind names and the asset kinds they stand for.
const std::map<std::string, std::string> kPlanKinds = {{"normal", "Dialogue"},
                                                       {"quest", "QuestDialogue"},
                                                       {"race", "RaceDialogue"},
                                                       {"battle", "BattleDialogue"},
                                                       {"shop", "ShopDialogue"},
                                                       {"training", "TrainingDialogue"},
                                                       {"boss", "BossDialogue"},
                                                       {"jelly", "JellyDialogue"},
                                                       {"vozezHelp", "VozezHelpDialogue"},
                                                       {"vozez", "VozezDialogue"},
                                                       {"cloudBounce", "CloudBounceDialogue"}};

// Skill names in lower case, as the world plan writes them. Names of trainings on doors are cut
// down to this form before they are looked up.
const std::map<std::string, Skills::Skill> kSkillNames = {
    {"speed", Skills::Skill::speed},     {"strength", Skills::Skill::strength},
    {"health", Skills::Skill::health},   {"endurance", Skills::Skill::endurance},
    {"special", Skills::Skill::special}, {"jumping", Skills::Skill::jumping},
    {"flying", Skills::Skill::flying},   {"swimming", Skills::Skill::swimming}};

// The regions built so far: the Nest, Egg Island, the bridges, both first towns and their gates, the
// middle band from Whisperwood and the lagoon up to Waterfall Town, and the high and mountain bands.
bool InFirstRegions(const Json& zone) {
    // A placement without a zone arrives here as null. The integer test comes first, so null
    // counts as outside the built regions instead of making get<int> throw.
    return zone.is_number_integer() && doors::IsBuiltZone(zone.get<int>());
}

// Each placeholder with its longest wording over every kind of input, to measure a page at its widest.
std::map<std::string, std::string> LongestWordings() {
    // These keys are also the complete list of placeholders a line may use: TextProblem rejects a
    // tag that is not found here. Only the length of a wording matters to the measure.
    // <menuaction>, for example, grows to 37 characters, which nearly fills one line of the box.
    return {{"<name>", std::string(VavoCreate::kNameLimit, 'W')},
            {"<skill>", "swimming"},
            {"<x>", "10"},
            {"<Action>", "Press space"},
            {"<action>", "press space"},
            {"<actionsmall>", "click"},
            {"<Actionsmall>", "Click"},
            {"<menuaction>", "Clicking on that menu button up there"}};
}

constexpr size_t kLineChars = 40;  // the big box holds three lines of about forty characters
constexpr size_t kPageLines = 3;
constexpr size_t kBubbleChars = 64;  // one bubble line

// The number of lines a page takes when wrapped at word breaks.
size_t WrappedLines(const std::string& text) {
    // Greedy wrapping: a word joins the line if it fits together with the space before it. After
    // 38 characters a three-letter word would make 42, so it starts a new line. Empty text counts
    // as one line, and a word longer than the limit is not broken but takes one line of its own.
    size_t lines = 1, width = 0, start = 0;
    // The last word has no space after it, so end becomes the text's size and start ends one past
    // it, which stops the loop.
    while (start <= text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        size_t word = end - start;
        if (width == 0)
            width = word;
        else if (width + 1 + word <= kLineChars)
            width += 1 + word;
        else {
            ++lines;
            width = word;
        }
        start = end + 1;
    }
    return lines;
}

Json ReadJsonFile(const fs::path& path) {
    std::ifstream in(path);
    // Parsing without exceptions turns a missing or malformed file into a value that is not an
    // object, which callers can test for.
    return Json::parse(in, nullptr, false);
}

Json WorldTable(const std::string& name) {
    return ReadJsonFile(eng::AssetPath("World/" + name + ".json"));
}

// The bubble flag chooses the measure: a bubble line must fit 64 characters on one line, while a
// page is wrapped and may take three lines of forty.
struct Line {
    std::string where;
    std::string text;
    bool bubble = false;
};

void AddPages(std::vector<Line>& out, const std::string& where, const Pages& pages) {
    // An empty list adds no lines, so the text rules say nothing about absent pages.
    // EveryKindHasThePagesItsBoxAndBubbleShow is what requires them.
    for (size_t i = 0; i < pages.size(); ++i)
        out.push_back({where + "[" + std::to_string(i) + "]", pages[i]});
}

// Every page and bubble line a dialogue can show, named by where it sits.
std::vector<Line> LinesOf(const Dialogue& d) {
    // The kind checks are separate rather than a chain, so a dialogue that answers to more than
    // one type gives the lines of each. Single strings such as smallMessage are added even when
    // empty and then fail the text rules, unlike an empty list of pages.
    std::vector<Line> out;
    AddPages(out, "messages", d.messages);
    out.push_back({"smallMessage", d.smallMessage, true});
    if (auto* c = d.As<CompetitorDialogue>()) out.push_back({"lostMessage", c->lostMessage});
    if (auto* v = d.As<VozezDialogue>()) {
        AddPages(out, "battledFirstMessages", v->battledFirstMessages);
        AddPages(out, "racedFirstMessages", v->racedFirstMessages);
    }
    if (auto* q = d.As<QuestDialogue>()) {
        for (size_t s = 0; s < q->steps.size(); ++s) {
            std::string step = "steps[" + std::to_string(s) + "].";
            AddPages(out, step + "messages", q->steps[s].messages);
            AddPages(out, step + "returnMessages", q->steps[s].returnMessages);
        }
        // The preview and location are measured like bubble text: one line, with no wrapping.
        out.push_back({"preview", q->preview, true});
        out.push_back({"location", q->location, true});
    }
    if (auto* s = d.As<ShopDialogue>()) AddPages(out, "firstTimeMessages", s->firstTimeMessages);
    if (auto* t = d.As<TrainingDialogue>()) {
        AddPages(out, "firstTimeMessages", t->firstTimeMessages);
        AddPages(out, "secondVisitMessages", t->secondVisitMessages);
        AddPages(out, "thirdVisitMessages", t->thirdVisitMessages);
    }
    if (auto* j = d.As<JellyDialogue>()) AddPages(out, "noCoinsMessages", j->noCoinsMessages);
    if (auto* c = d.As<CloudBounceDialogue>()) AddPages(out, "noCoinsMessages", c->noCoinsMessages);
    if (auto* t = d.As<TutorialDialogue>())
        for (size_t s = 0; s < t->steps.size(); ++s)
            AddPages(out, "steps[" + std::to_string(s) + "].messages", t->steps[s].messages);
    return out;
}

// What is wrong with one line by the text rules, or "" when nothing is.
std::string TextProblem(const Line& line) {
    // Returns the first problem found. The text is rebuilt in shown as the player would see it,
    // with stars dropped and placeholders at their longest, and the length is measured on that.
    const std::string& t = line.text;
    if (t.empty()) return "is empty";
    // Works on bytes, so UTF-8 punctuation fails: a curly apostrophe begins with 0xE2, above 0x7E.
    // Tabs and line breaks fall below 0x20 and fail too.
    for (unsigned char c : t)
        if (c < 0x20 || c > 0x7E) return "holds a character outside printable ASCII";
    const auto wordings = LongestWordings();
    std::string shown;
    bool highlighted = false;
    // The loop header does not advance i. Each branch moves it on by itself: one for a star or a
    // letter, past the closing mark for a placeholder.
    for (size_t i = 0; i < t.size();) {
        if (t[i] == '*') {
            highlighted = !highlighted;
            ++i;
            continue;
        }
        if (t[i] == '<') {
            size_t close = t.find('>', i);
            if (close == std::string::npos) return "has a '<' without its '>'";
            std::string tag = t.substr(i, close - i + 1);
            auto it = wordings.find(tag);
            if (it == wordings.end()) return "has the unknown placeholder " + tag;
            // Its wording brings a highlight of its own, which would close the one around it.
            if (tag == "<menuaction>" && highlighted) return "puts <menuaction> inside a highlight";
            // The wording is added as it is, without being scanned for markup. "Win *<x> races*"
            // is therefore measured as "Win 10 races".
            shown += it->second;
            i = close + 1;
            continue;
        }
        if (t[i] == '>') return "has a '>' outside a placeholder";
        shown += t[i++];
    }
    // An odd number of stars leaves the highlight open at the end of the line.
    if (highlighted) return "has a '*' without its partner";
    if (line.bubble && shown.size() > kBubbleChars)
        return "is " + std::to_string(shown.size()) + " characters at its widest (at most " +
               std::to_string(kBubbleChars) + " fit a bubble)";
    if (!line.bubble && WrappedLines(shown) > kPageLines)
        return "takes " + std::to_string(WrappedLines(shown)) + " lines at its widest (at most " +
               std::to_string(kPageLines) + " fit the box)";
    return "";
}

class DialogueContent : public ::testing::Test {
  protected:
    void SetUp() override {
        // Points the asset store at the real asset folder before loading, so the tests judge the
        // shipped files.
        eng::ResetAssets(eng::AssetRoot());
        dialogues_ = eng::GetAssets().LoadAll<Dialogue>("Dialogue");
        npcs_ = WorldTable("npcs");
        ASSERT_TRUE(npcs_.is_object()) << "World/npcs.json does not read";
        // The plan keeps pointers into npcs_, so npcs_ must not be changed or reassigned after
        // this loop. If an id came twice, the later entry would win.
        for (const Json& npc : npcs_["npcs"]) plan_[npc["id"].get<int>()] = &npc;
    }

    // Gives a list because one id can have several dialogues: a gym trainer has one for each skill
    // taught. The pointers are borrowed from dialogues_.
    std::vector<const Dialogue*> WithId(int id) const {
        std::vector<const Dialogue*> out;
        for (const auto& d : dialogues_)
            if (d->id == id) out.push_back(d.get());
        return out;
    }

    std::vector<DialoguePtr> dialogues_;
    Json npcs_;
    std::map<int, const Json*> plan_;
};

TEST_F(DialogueContent, EveryFileReadsAsTheKindItNames) {
    fs::path folder = eng::AssetPath("Dialogue");
    ASSERT_TRUE(fs::is_directory(folder));
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::string stem = entry.path().stem().string();
        Json raw = ReadJsonFile(entry.path());
        ASSERT_TRUE(raw.is_object() && raw.contains("kind")) << stem << " is not a JSON object with a kind";
        auto asset = eng::GetAssets().Load<Dialogue>("Dialogue/" + stem);
        ASSERT_TRUE(asset) << stem << " does not load as a dialogue";
        // The kind is read from the raw JSON and compared with the loaded object, so a file that
        // loads as some other type is caught.
        EXPECT_EQ(asset->Kind().name, raw["kind"].get<std::string>()) << stem;
    }
    // LoadAll must return as many dialogues as there are JSON files in the folder, so a file it
    // skips shows up as a difference.
    EXPECT_EQ(dialogues_.size(), files);
    // Problems with other assets are passed over; only those that mention the dialogue folder fail
    // here.
    for (const std::string& problem : eng::GetAssets().Problems())
        EXPECT_EQ(problem.find("Dialogue/"), std::string::npos) << problem;
}

TEST_F(DialogueContent, IdsAreUniqueAndMatchTheWorldPlan) {
    // Kept in a local for the whole test, because questPlan points into it.
    Json quests = WorldTable("quests");
    std::map<int, const Json*> questPlan;
    for (const Json& q : quests["quests"]) questPlan[q["id"].get<int>()] = &q;

    std::set<std::pair<int, int>> seen;
    for (const auto& d : dialogues_) {
        const std::string name = d->Path();
        // A gym trainer speaks the dialogue of the skill its building teaches: its dialogues share the
        // trainer's id and differ by skill.
        auto* training = d->As<TrainingDialogue>();
        // Pro trainings and dialogues that teach nothing share key 0, so two of them with one id
        // collide. Two ordinary trainings with the same id pass if their skills differ.
        int skillKey = training && !training->proTraining ? static_cast<int>(training->skill) : 0;
        EXPECT_TRUE(seen.insert({d->id, skillKey}).second) << name << " repeats id " << d->id;

        auto it = plan_.find(d->id);
        // An assertion rather than an expectation, because the iterator is dereferenced on the
        // next line.
        ASSERT_NE(it, plan_.end()) << name << ": no NPC " << d->id << " in the world plan";
        const Json& planned = (*it->second)["dialogue"];
        std::string kind = planned["kind"].get<std::string>();
        ASSERT_TRUE(kPlanKinds.count(kind)) << name << ": the plan names an unknown kind " << kind;
        EXPECT_EQ(d->Kind().name, kPlanKinds.at(kind)) << name;

        if (auto* q = d->As<QuestDialogue>()) {
            ASSERT_TRUE(planned.contains("quest")) << name;
            EXPECT_EQ(q->questID, planned["quest"].get<int>()) << name;
            auto quest = questPlan.find(q->questID);
            ASSERT_NE(quest, questPlan.end()) << name;
            // The plan stores only the number of steps, so the dialogue must bring exactly that
            // many, and its speaker must be among the quest's givers.
            EXPECT_EQ(static_cast<int>(q->steps.size()), (*quest->second)["steps"].get<int>()) << name;
            const Json& givers = (*quest->second)["givers"];
            EXPECT_NE(std::find(givers.begin(), givers.end(), Json(d->id)), givers.end())
                << name << " does not give quest " << q->questID;
        }
        if (training) {
            // A flag left out of the plan reads as false, so a pro dialogue needs an explicit
            // entry there.
            EXPECT_EQ(training->proTraining, planned.value("proTraining", false)) << name;
            auto skill = kSkillNames.find(planned.value("skill", ""));
            // When the plan names no skill, or one not in the table, the comparison is skipped.
            // The dialogue's own skill must still be valid.
            if (skill != kSkillNames.end()) {
                EXPECT_EQ(training->skill, skill->second) << name;
            }
            EXPECT_TRUE(Skills::Valid(training->skill)) << name;
        }
        if (auto* v = d->As<VozezDialogue>()) {
            EXPECT_EQ(v->tutorial, planned.value("tutorial", false)) << name;
        }
    }
}

TEST_F(DialogueContent, EveryCharacterOfTheFirstRegionsHasItsLines) {
    for (const auto& [id, npc] : plan_) {
        bool placed = false;
        // One placement in a built region is enough to require lines, even if the NPC also stands
        // elsewhere.
        for (const Json& p : (*npc)["placements"]) placed = placed || InFirstRegions(p.value("zone", Json()));
        if (placed) {
            EXPECT_FALSE(WithId(id).empty()) << (*npc)["name"] << " (" << id << ") has no dialogue";
        }
    }

    Json doors = WorldTable("doors");
    for (const Json& door : doors["doors"]) {
        if (!InFirstRegions(door["zone"])) continue;
        std::string doorId = door["id"].get<std::string>();
        if (door.contains("keeper")) {
            int keeper = door["keeper"]["usual"].get<int>();
            auto lines = WithId(keeper);
            // A keeper needs exactly one dialogue. None would make lines[0] invalid, and two would
            // leave it open which one the shop uses.
            ASSERT_EQ(lines.size(), 1u) << doorId << ": keeper " << keeper;
            EXPECT_TRUE(lines[0]->Is<ShopDialogue>()) << doorId;
        }
        if (!door.contains("trainings")) continue;
        // A route's training, or (the first trainer's barn) the swim and fly choice's two.
        std::vector<std::pair<std::string, std::string>> trainings;
        for (const auto& [route, training] : door["trainings"].items()) {
            if (route == "pro") {
                // The city dojo's pro trainings are all Master Dove's.
                bool pro = false;
                // Several dialogues may carry the pro trainer's id, so one pro training among them
                // is enough.
                for (const Dialogue* d : WithId(TrainingNPC::kProTrainerId))
                    pro = pro || (d->As<TrainingDialogue>() && d->As<TrainingDialogue>()->proTraining);
                EXPECT_TRUE(pro) << doorId << " has no pro trainer";
                continue;
            }
            // A route holds either one training name or an object of choices. Both are flattened
            // into pairs of route and training, with the choice added to the route so that a
            // failure message can tell them apart.
            if (training.is_object())
                for (const auto& [choice, name] : training.items())
                    trainings.emplace_back(route + " " + choice, name.get<std::string>());
            else
                trainings.emplace_back(route, training.get<std::string>());
        }
        for (const auto& [route, training] : trainings) {
            std::string skillName = training;
            // The skill is the training's first word with a small first letter: "Speed one" would
            // give "speed". A name without a space is used whole.
            skillName = skillName.substr(0, skillName.find(' '));
            skillName[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(skillName[0])));
            ASSERT_TRUE(kSkillNames.count(skillName)) << doorId << " teaches " << training;
            bool found = false;
            // Looks through all the dialogues rather than those of one id, since the door names
            // the training and not who gives it. Pro trainings do not count towards an ordinary
            // one.
            for (const auto& d : dialogues_)
                if (auto* t = d->As<TrainingDialogue>())
                    found = found || (!t->proTraining && t->skill == kSkillNames.at(skillName));
            EXPECT_TRUE(found) << doorId << " (" << route << ") has no trainer for " << training;
        }
    }
}

TEST_F(DialogueContent, EveryKindHasThePagesItsBoxAndBubbleShow) {
    for (const auto& d : dialogues_) {
        const std::string name = d->Path();
        EXPECT_FALSE(d->smallMessage.empty()) << name;
        // These three kinds share lostMessage through CompetitorDialogue, which is why the cast
        // below is used without a null check.
        if (d->Is<RaceDialogue>() || d->Is<BattleDialogue>() || d->Is<BossDialogue>()) {
            EXPECT_FALSE(d->messages.empty()) << name;
            EXPECT_FALSE(d->As<CompetitorDialogue>()->lostMessage.empty()) << name;
        }
        if (auto* v = d->As<VozezDialogue>()) {
            EXPECT_FALSE(v->battledFirstMessages.empty()) << name;
            EXPECT_FALSE(v->racedFirstMessages.empty()) << name;
        }
        if (auto* q = d->As<QuestDialogue>()) {
            EXPECT_FALSE(q->preview.empty()) << name;
            EXPECT_FALSE(q->location.empty()) << name;
            EXPECT_EQ(q->location.find('*'), std::string::npos) << name << ": the quest log highlights it";
            for (size_t s = 0; s < q->steps.size(); ++s) {
                EXPECT_FALSE(q->steps[s].messages.empty()) << name << " step " << s;
                EXPECT_FALSE(q->steps[s].returnMessages.empty()) << name << " step " << s;
            }
        }
        // Only the first-visit and standing pages are required. The second and third visit pages
        // may be empty.
        if (auto* t = d->As<TrainingDialogue>()) {
            EXPECT_FALSE(t->firstTimeMessages.empty()) << name;
            EXPECT_FALSE(t->messages.empty()) << name;
        }
        // The shop customers only ever speak in their bubble.
        const bool customer = ShopInsideState::CustomerLine(d->id) != nullptr;
        // Compares the kind's name because the other kinds are dialogues too; the name picks out
        // the plain ones alone.
        if (d->Is<ShopDialogue>() || (d->Kind().name == "Dialogue" && !customer) ||
            d->Is<VozezHelpDialogue>()) {
            EXPECT_FALSE(d->messages.empty()) << name;
        }
    }
}

TEST(DialogueTextRules, FindTheFaultsOfALine) {
    struct Case {
        const char* text;
        bool bubble;
        bool ok;
    };
    // The two good lines cover placeholders inside and outside a highlight. The last line is 73
    // characters long: too much for a bubble's 64, though it would pass as a page of two lines.
    for (const Case& c :
         {Case{"Win *<x> races* and come back, <name>!", false, true},
          {"<Action> to talk. <menuaction> opens the menu.", false, true},
          {"A lone * star", false, false},
          {"An <unknown> placeholder", false, false},
          {"Half a <name placeholder", false, false},
          {"A stray > mark", false, false},
          {"*<menuaction>* highlighted twice", false, false},
          {"Curly \xE2\x80\x99 apostrophe", false, false},
          {"", false, false},
          {"A bubble line that runs on and on far beyond one short line of the bubble", true, false}}) {
        EXPECT_EQ(TextProblem({"case", c.text, c.bubble}).empty(), c.ok) << c.text;
    }
    std::string line(kLineChars, 'a');
    // Three words of forty letters fill three lines exactly. One more letter would need 42
    // characters on the third line, so it opens a fourth.
    EXPECT_TRUE(TextProblem({"case", line + " " + line + " " + line}).empty());
    EXPECT_FALSE(TextProblem({"case", line + " " + line + " " + line + " a"}).empty());
    // "<name>" counts at the longest name the designer takes.
    std::string room(kLineChars - VavoCreate::kNameLimit - 1, 'a');
    // The filler, a space and the longest name add up to exactly forty, so the third line is just
    // full. The extra letter in the next check makes it 41 and pushes the name onto a fourth line.
    EXPECT_TRUE(TextProblem({"case", line + " " + line + " " + room + " <name>"}).empty());
    EXPECT_FALSE(TextProblem({"case", line + " " + line + " " + room + "a <name>"}).empty());
}

// The quest log describes a listed quest by its giver's dialogue (the first step's last page):
// every quest whose giver stands in the world has one. Givers of regions not laid out yet fall
// back to an empty description, which the log reports.
TEST_F(DialogueContent, EveryQuestWhoseGiverStandsInTheWorldCanBeDescribed) {
    // Gathered from the overworld's own placement files, not from the plan, so a giver that is
    // planned but not yet laid out does not count as standing in the world.
    std::set<int> placed;
    for (const auto& entry : fs::directory_iterator(eng::AssetPath("OverworldNPCs"))) {
        const Json file = ReadJsonFile(entry.path());  // kept: the loop walks a part of it
        for (const Json& npc : file["npcs"]) placed.insert(npc["id"].get<int>());
    }
    int described = 0;
    for (const auto& quest : eng::GetAssets().LoadAll<Quest>("Quests")) {
        if (quest->isAnObjective) continue;
        bool givenHere = false;
        for (const auto& [id, npc] : plan_) {
            const std::string role = (*npc)["role"].get<std::string>();
            const size_t at = role.find("quest giver");
            // The quest's name must follow a colon somewhere after the words "quest giver", as in
            // "quest giver: Lost Eggs" for a quest named Lost Eggs. Searching from that position
            // ignores a match earlier in the role text.
            if (at != std::string::npos && role.find(": " + quest->name, at) != std::string::npos &&
                placed.count(id))
                givenHere = true;
        }
        const QuestDialogue* giver = nullptr;
        for (const auto& d : dialogues_)
            if (auto* q = d->As<QuestDialogue>(); q && q->questID == quest->id && !giver) giver = q;
        // Skipped only when there is neither a placed giver nor a dialogue. A quest that has a
        // dialogue is checked and counted even if its giver is not placed yet.
        if (!givenHere && !giver) continue;
        ASSERT_NE(giver, nullptr) << quest->name << " has a giver in the world but no dialogue";
        ASSERT_FALSE(giver->steps.empty()) << quest->name;
        EXPECT_FALSE(giver->steps.front().messages.empty()) << quest->name;
        ++described;
    }
    // Keeps the test from passing on nothing, which would happen if the roles or folders stopped
    // matching and every quest were skipped.
    EXPECT_GE(described, 6) << "the first regions' givers";
}

TEST_F(DialogueContent, EveryLineFollowsTheTextRules) {
    for (const auto& d : dialogues_)
        for (const Line& line : LinesOf(*d)) {
            std::string problem = TextProblem(line);
            // An expectation, so one run lists all the faulty lines, each with its dialogue, its
            // place in it and its text.
            EXPECT_TRUE(problem.empty())
                << d->Path() << " " << line.where << " " << problem << ": \"" << line.text << "\"";
        }
}

}  // namespace
