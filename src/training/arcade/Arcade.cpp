/*
 * Runs the arcade menu, where the player picks a skill, difficulty and level and pays tickets to
 * start a training. Awake fetches the shared game table, which LoadGames builds once and
 * completes, and Start draws the first selection. The selection methods change static state and
 * then call UpdateInfo, which looks up the matching game and rewrites the labels. Play charges the
 * price of that looked-up game, publishes its trophy thresholds in statics, switches on
 * TrainingGame::arcadeMode and changes scene. Back and Exit switch the mode off again.
 */
#include "training/arcade/Arcade.h"

#include <algorithm>

#include "core/audio/Music.h"
#include "core/tween/MultiAnimate.h"
#include "core/util/ScreenRatio.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StateResets.h"
#include "engine/math/Round.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteRenderer.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"
#include "training/TrainingList.h"
#include "training/TrainingWords.h"

namespace {
std::string Replace50(std::string text) {
    // The search resumes just after the written "5", so each "50" is shortened once: "500" becomes
    // "50" and not "5".
    for (size_t at = text.find("50"); at != std::string::npos; at = text.find("50", at + 1))
        text.replace(at, 2, "5");
    return text;
}

// Counts the levels, over all games, whose saved score reaches the threshold the callback picks.
// One score can count in several totals: 120 against 50, 80 and 100 adds one each to bronze,
// silver and gold. Games whose training did not load are left out.
template <typename Threshold>
int Count(const ArcadeGames& table, Threshold threshold) {
    int n = 0;
    for (const ArcadeGame& g : table.games) {
        if (!g.trainingInfo) continue;
        for (int l = 0; l < 5; ++l) {
            const ArcadeGame::Level* level = g.LevelAt(l);
            if (!level) continue;
            int score = SaveData::currentSaveProfile.arcadeScores.GetScore(
                g.trainingInfo->skill, static_cast<int>(g.trainingInfo->type), l);
            // A level never played holds 0 and earns nothing, whatever its threshold.
            if (score > 0 && score >= threshold(*level)) ++n;
        }
    }
    return n;
}
}  // namespace

// Returns null outside the list, which callers must check. The pointer goes into the levels
// vector, so it is good only while that vector is not resized or replaced.
const ArcadeGame::Level* ArcadeGame::LevelAt(int level) const {
    if (level < 0 || level >= static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(level)];
}

// The price grows with the silver threshold and with the arena duck's XP in the skill: 300 silver
// and 1000 XP cost 30 + 20 = 50 tickets. A missing level or training adds 0 for its part. Since XP
// counts, the same level gets dearer as the duck improves.
int ArcadeGame::GetCost(int level) const {
    const Level* l = LevelAt(level);
    const float silver = l ? static_cast<float>(l->silverScore) : 0;
    const float xp = trainingInfo ? SaveData::currentSaveProfile.avatarStats.GetXP(trainingInfo->skill) : 0;
    return eng::RoundHalfEvenToInt(silver / 10 + xp / 50);
}

int ArcadeGame::Level::GetBestScore(const TrainingInfo* trainingInfo, int level) {
    // Zero stands for an unknown training as well as for a level never played.
    if (!trainingInfo || !Skills::Valid(trainingInfo->skill)) return 0;
    return SaveData::currentSaveProfile.arcadeScores.GetScore(trainingInfo->skill,
                                                              static_cast<int>(trainingInfo->type), level);
}

int ArcadeGames::BronzeCount() const {
    return Count(*this, [](const ArcadeGame::Level& l) { return l.bronzeScore; });
}
int ArcadeGames::SilverCount() const {
    return Count(*this, [](const ArcadeGame::Level& l) { return l.silverScore; });
}
int ArcadeGames::GoldCount() const {
    return Count(*this, [](const ArcadeGame::Level& l) { return l.goldScore; });
}

std::shared_ptr<const ArcadeGames> Arcade::LoadGames() {
    static std::shared_ptr<ArcadeGames> table;
    // The table is built on the first call and shared from then on, so the loading, checks and
    // additions below happen once.
    if (table) return table;
    table = std::make_shared<ArcadeGames>();
    if (auto loaded = eng::GetAssets().Load<ArcadeGames>(kGamesAsset))
        *table = *loaded;
    else
        eng::Log::Error(std::string("Arcade: expected the game table \"") + kGamesAsset +
                        "\"; found none, so every game is free and has no trophies");
    for (ArcadeGame& g : table->games) {
        g.trainingInfo = eng::GetAssets().Load<TrainingInfo>(g.training);
        if (g.levels.size() < 5) {
            eng::Log::Error("Arcade: expected five levels for " + g.training + "; found " +
                            std::to_string(g.levels.size()) + ", the rest score nothing");
            // Padding to five lets the screen step through levels 0 to 4 and find an entry for
            // each.
            g.levels.resize(5);
        }
    }
    // Every training has a game, even one the table forgot.
    for (const auto& t : TrainingList::trainingList()) {
        bool listed = std::any_of(table->games.begin(), table->games.end(), [&](const ArcadeGame& g) {
            // An entry whose training failed to load has a null trainingInfo and does not count as
            // listed, so that training gets a new game below.
            return g.trainingInfo && g.trainingInfo->skill == t->skill && g.trainingInfo->type == t->type;
        });
        if (listed) continue;
        eng::Log::Warning("Arcade: the game table has no game for " + TrainingList::SceneName(*t));
        ArcadeGame g;
        g.training = t->Path();
        g.trainingInfo = t;
        table->games.push_back(g);
    }
    return table;
}

const std::vector<Arcade::Game>& Arcade::games() const {
    // A static empty list, because the method returns a reference that has to stay valid when
    // there is no table.
    static const std::vector<Game> none;
    return arcadeGames ? arcadeGames->games : none;
}

bool Arcade::TrainingBuilt(const TrainingInfo& training) {
    return eng::SceneRegistry::Get().Find(TrainingList::SceneName(training)) != nullptr;
}

// These values are static so that the choice and its thresholds outlive the arcade scene and can
// be read during the training. Nothing else would return them to their defaults for a new session.
void Arcade::ResetStatics() {
    skill = Skills::Skill::speed;
    difficulty = TrainingInfo::Type::beginner;
    level = 0;
    goldScore = silverScore = bronzeScore = 0;
    currentGame = Game{};
    instance = {};
}

ENG_STATE_RESET(session, "Arcade", [] { Arcade::ResetStatics(); });

void Arcade::Awake() {
    instance = this;
    // Done in Awake so the table is there before Start calls UpdateInfo; a table that is already
    // set is kept.
    if (!arcadeGames) arcadeGames = LoadGames();
}

void Arcade::Start() {
    UpdateInfo();
    for (SkillLevel& s : skillLevels)
        if (auto* label = s.levelLabel.Get())
            label->text =
                "LEVEL " + std::to_string(SaveData::currentSaveProfile.avatarStats.GetLevel(s.skill));
    if (eng::Object* m = menu.Get()) {
        float k = Aspect::Lerp(1, 1.25f, true);
        m->SetLocalScale({k, k, 1});
    }
    Music::CrossFade("Menus", 1);
    // A developer aid for screenshots of the lit screen: DUCK_SETTING_ARCADE_AUTOSTART=1.
    if (eng::Settings::Get().Number("arcade.autostart", 0) > 0) StartButton();
}

void Arcade::NextSkill() {
    // Relies on the eight skills being numbered 1 to 8: 3 % 8 + 1 gives 4, and 8 % 8 + 1 wraps to
    // 1.
    SetSkill(static_cast<Skills::Skill>(static_cast<int>(skill) % 8 + 1));
}
void Arcade::PrevSkill() {
    int s = (static_cast<int>(skill) - 2) % 8 + 1;
    // The remainder keeps its sign in C++, so skill 1 gives -1 % 8 + 1 = 0 and needs the extra 8
    // to wrap to skill 8. Skill 2 gives 0 + 1 = 1 and needs no correction.
    SetSkill(static_cast<Skills::Skill>(s <= 0 ? s + 8 : s));
}
void Arcade::SetSkill(Skills::Skill newSkill) {
    skill = newSkill;
    UpdateInfo();
}
void Arcade::ToggleDifficulty() {
    difficulty =
        difficulty == TrainingInfo::Type::pro ? TrainingInfo::Type::beginner : TrainingInfo::Type::pro;
    UpdateInfo();
}
void Arcade::NextLevel() {
    // Levels are stored as 0 to 4 and shown one higher, so 4 wraps to 0.
    level = (level + 1) % 5;
    UpdateInfo();
}
void Arcade::PrevLevel() {
    level = level <= 0 ? 4 : level - 1;
    UpdateInfo();
}

void Arcade::UpdateInfo() {
    // Starts from an empty game, so when nothing matches the previous selection's data does not
    // linger. The first match wins, and the steps below, including the best score and the price,
    // read this member and must come after the search.
    game = Game{};
    for (const Game& g : games())
        if (g.trainingInfo && g.trainingInfo->skill == skill && g.trainingInfo->type == difficulty) {
            game = g;
            break;
        }
    currentGame = game;
    if (auto* t = skillLabel.Get()) t->text = std::string(training_words::SkillName(skill));
    if (auto* t = difficultyLabel.Get()) t->text = difficulty == TrainingInfo::Type::pro ? "pro" : "beginner";
    if (auto* t = levelLabel.Get())
        t->text =
            std::to_string(level + 1) + "." +
            Replace50(game.trainingInfo ? game.trainingInfo->GetLevelName(level) : std::string("Normal"));
    if (skillBg) skillBg->color = Skills::GetColour(skill);
    if (difficultyBg)
        difficultyBg->color = difficulty == TrainingInfo::Type::pro ? proColour : beginnerColour;
    const Game::Level* l = game.LevelAt(level);
    if (auto* t = trophyScoresLabel.Get()) {
        Game::Level none;
        const Game::Level& v = l ? *l : none;
        t->text = "<sprite=0><color=#F9D649>" + std::to_string(v.goldScore) +
                  "</color> <sprite=1><color=#B3BEC4>" + std::to_string(v.silverScore) +
                  "</color> <sprite=2><color=#B9ABA5>" + std::to_string(v.bronzeScore) + "</color>";
    }
    if (auto* t = bestLabel.Get()) t->text = GetBestScoreString(level);
    for (SkillLevel& s : skillLevels)
        if (s.skill == skill) {
            if (auto* m = s.animation.Get()) m->Play(true);
            break;
        }
    const bool built = game.trainingInfo && TrainingBuilt(*game.trainingInfo);
    // Shows price and balance, such as "50/120 PLAY". The price comes from the same GetCost call
    // that Play charges, so the label and the charge agree.
    if (auto* t = playLabel.Get())
        t->text = "<sprite=0>" + std::to_string(game.GetCost(level)) + "/" +
                  std::to_string(SaveData::currentSaveProfile.arcadeTickets) + " PLAY";
    if (auto* t = notBuiltLabel.Get()) {
        t->text = built ? "" : "COMING SOON";
        t->GetObject().SetActive(!built);
    }
    StartRoutine(ChangePreview());
}

std::string Arcade::GetBestScoreString(int levelIndex) const {
    const Game::Level* l = game.LevelAt(levelIndex);
    const int best = Game::Level::GetBestScore(game.trainingInfo.get(), levelIndex);
    std::string prefix = " ";
    if (l && best > 0) {
        // Gold is tested first because a gold score passes the lower thresholds too. With 100, 80
        // and 50, a best of 85 fails gold and takes the silver sprite and colour. A best of 0 gets
        // no trophy, even against a threshold of 0.
        if (best >= l->goldScore)
            prefix = "<sprite=0><color=#F9D649>";
        else if (best >= l->silverScore)
            prefix = "<sprite=1><color=#B3BEC4>";
        else if (best >= l->bronzeScore)
            prefix = "<sprite=2><color=#B9ABA5>";
    }
    std::string text = "Your Best:" + prefix + std::to_string(best);
    // The closing tag is added only when a trophy prefix opened a colour.
    if (text.find("color") != std::string::npos) text += "</color>";
    return text;
}

// Returns true only once the scene change has been requested. The checks for a running transition,
// a built scene and enough tickets come before any charge, so a refused press costs nothing.
bool Arcade::Play() {
    // One charge per game: a second press while the scene change runs is ignored.
    if (playing_ || Transition::isTransitioning) return false;
    if (!game.trainingInfo || !TrainingBuilt(*game.trainingInfo)) {
        const std::string name =
            game.trainingInfo ? TrainingList::SceneName(*game.trainingInfo) : "this game";
        eng::Log::Info("Arcade: " + name + " is not built yet");
        if (auto* t = notBuiltLabel.Get()) {
            t->text = "COMING SOON";
            t->GetObject().SetActive(true);
        }
        return false;
    }
    const int price = game.GetCost(level);
    SaveData::SaveProfile& profile = SaveData::currentSaveProfile;
    // A balance equal to the price is enough and leaves 0 tickets.
    if (profile.arcadeTickets < price) {
        eng::Log::Info("not enough tickets");
        blockMessageClose = true;
        if (eng::Object* m = notEnoughTickets.Get()) m->SetActive(true);
        return false;
    }
    profile.arcadeTickets -= price;
    if (const Game::Level* l = game.LevelAt(level)) {
        goldScore = l->goldScore;
        silverScore = l->silverScore;
        bronzeScore = l->bronzeScore;
    }
    currentGame = game;
    // Set before the scene change so the training starts in arcade mode; XPMeter, for one, uses
    // the flag to choose the arena duck's stats.
    TrainingGame::arcadeMode = true;
    playing_ = true;
    Transition::ToScene(TrainingList::SceneName(*game.trainingInfo), Transition::Type::slider, 4);
    return true;
}

void Arcade::Back() {
    // Cleared on the way out, as in Exit, since the flag is static and would otherwise carry over
    // into story trainings.
    TrainingGame::arcadeMode = false;
    StartRoutine(ScreenOff());
}

void Arcade::Exit() {
    TrainingGame::arcadeMode = false;
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

void Arcade::StartButton() {
    // The callback can run after this object is gone, so it captures a Ref and checks it instead
    // of holding a bare pointer. The intro is hidden first, then ScreenOn starts.
    eng::Ref<Arcade> self(this);
    StartRoutine(titleAnimation.Animate(
        false,
        [self] {
            Arcade* a = self.Get();
            if (!a) return;
            if (eng::Object* intro = a->introUI.Get()) intro->SetActive(false);
            a->StartRoutine(a->ScreenOn());
        },
        false));
}

// The strings are separate from the C++ names, so renaming a method in the class does not change
// the name it is registered under.
ENG_REGISTER(Arcade, void, [](eng::TypeBuilder<Arcade>& t) {
    t.Field("interaction", &Arcade::interaction)
        .Field("gamepadSelection", &Arcade::gamepadSelection)
        .Method("NextSkill", &Arcade::NextSkill)
        .Method("PrevSkill", &Arcade::PrevSkill)
        .Method("ToggleDifficulty", &Arcade::ToggleDifficulty)
        .Method("NextLevel", &Arcade::NextLevel)
        .Method("PrevLevel", &Arcade::PrevLevel)
        .Method("Back", &Arcade::Back)
        .Method("Exit", &Arcade::Exit)
        .Method("StartButton", &Arcade::StartButton);
})
ENG_ASSET_KIND(ArcadeGames, eng::Asset, "ArcadeGames")
