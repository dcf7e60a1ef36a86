#pragma once
// The online arena, the scene "Arena" reached through the arena building's door. Its controller
// uploads the player's arena duck (the player's looks and name with the arena skills trained in
// the arcade), offers three stored ducks of other players near its level, hands the chosen one to
// the race or the battle, and on the way back records the result on the arena server and in the
// profile. Around that it runs its menus: main menu, race or battle sub-menu with the player's
// standing, opponent choice, venue choice, name entry for a refused name, and the error menu any
// failed request ends on. Requests: ArenaProtocol; replies: ArenaReplies.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competitions/ArenaState.h"
#include "core/tween/UIAnimationGroup.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/data/Record.h"
#include "engine/data/Refs.h"
#include "engine/math/Color.h"
#include "profile/ArenaVavoInfo.h"
#include "profile/NPCPrize.h"

class AvatarGenerator;
class Badge;
class BattleArena;
class VavoDesignerScrollPanel;
class RaceArea;
class RaceData;
namespace eng {
class Image;
class InputField;
class RawImage;
class RenderTexture;
class Text;
}  // namespace eng

class Arena : public eng::Behaviour, public ArenaState {
    ENG_BEHAVIOUR(Arena)
  public:
    using VavoInfo = ArenaVavoInfo;
    // The name, with the badge's icon behind it when it has one.
    static std::string GetNameWithBadge(const VavoInfo& duck);
    // Shows a duck's name on a name label (as typed, never as markup) and its badge's icon on the
    // label's child "Badge", just behind the name; an unknown badge shows none.
    static void ShowName(eng::Text* label, const VavoInfo& duck);
    // The player's own duck: the profile's id, name, looks and arena skills.
    static VavoInfo PlayerVavoInfo();

    // One opponent card.
    struct OpponentChoice {
        eng::Ref<eng::Text> name, level, difficulty, prizeText;
        eng::ObjectRef loading, main, empty;
        eng::Ref<AvatarGenerator> avatarGenerator;
        VavoInfo vavoInfo;
        NPCPrize prize;
        int points = 0;
        bool filled = false;
    };

    // One battle-arena card.
    struct ArenaChoice {
        eng::Ref<eng::Text> name;
        eng::Ref<eng::Image> bg, platform;
        eng::ObjectRef button;
        eng::AssetPtr<BattleArena> battleArena;
        size_t index = 0;  // which card
        void Init(eng::AssetPtr<BattleArena> arena);
        void Click() const;
    };

    // One race-course card, with a live picture of the course.
    struct RaceChoice {
        eng::Ref<eng::Text> name;
        eng::Ref<eng::Image> bg, mg;
        eng::Ref<eng::RawImage> race;
        eng::ObjectRef button;
        eng::AssetPtr<RaceArea> raceArea;
        eng::AssetPtr<RaceData> raceData;
        eng::ObjectRef gameObject;  // the preview copy of the course
        int index = 0;              // which card: keeps the copies apart
        void Init(int raceId);
        void LoadPreview();
        void Click() const;
    };

    // The streak badge on the opponent choice.
    struct WinStreak {
        eng::ObjectRef gameObject;
        eng::Ref<eng::Text> value;
        std::vector<eng::Color> colors;
        void Init() const;
    };

    // The standing panel of the sub-menu: the player's portrait, name, level and result counts.
    struct Profile {
        eng::Ref<eng::Text> wins, losses, points, rank;
        eng::Ref<eng::Text> winsLabel, lossesLabel, pointsLabel, rankLabel;
        eng::Ref<eng::Text> name, level;
        std::vector<eng::ObjectRef> tabs;
        eng::ObjectRef loadingSpinner, stats;
        eng::Ref<AvatarGenerator> avatarGenerator;
        bool generatedAvatar = false;
        void LoadingAnimation();
        void SelectTab(int id);
        void Populate(const std::string& reply);
        void UpdateName();
    };

    // The leaderboard: the best racers or battlers over a period, 20 rows a page as the list is
    // scrolled, the player's own standing below, any listed duck open to a challenge.
    struct Leaderboard {
        struct Row {
            eng::ObjectRef gameObject;  // children "BG/Position", "BG/Name", "BG/Score", "BG/AvatarBG"
            VavoInfo vavoInfo;
            void Init(int position, int points, bool player);
        };
        eng::ObjectRef gameObject;     // the list's panel
        eng::ObjectRef opponentPanel;  // the card of a duck picked from the list
        eng::ObjectRef content;
        eng::Ref<VavoDesignerScrollPanel> list;
        std::vector<Row> rows;  // other players' rows; the player's is `playerRow`
        Row playerRow;
        eng::ObjectRef loadingSpinner, nothingToShow;
        OpponentChoice opponentChoice;
        std::vector<eng::ObjectRef> tabs;
        eng::Ref<eng::Text> title;
        int currentPage = 0;
        void SelectTab(int id);
        void LoadingAnimation();
    };

    // The badge menu: every badge, locked ones as such; a complete one can be pinned.
    struct BadgeSelect {
        struct Row {
            eng::ObjectRef gameObject;
            eng::AssetPtr<Badge> badge;
        };
        eng::ObjectRef content;
        eng::Ref<VavoDesignerScrollPanel> list;
        bool initialised = false;
        std::vector<Row> rows;
    };

    static inline eng::Ref<Arena> instance;
    // Venue data, loaded on first use and kept for the run.
    static inline std::vector<eng::AssetPtr<BattleArena>> _battleArenas;
    static inline std::vector<eng::AssetPtr<RaceArea>> _raceAreas;
    static inline std::vector<eng::AssetPtr<RaceData>> _races;

    // Scene fields.
    eng::ObjectRef loading, menu, subMenu, raceMenu, battleMenu, opponentChoosing, battleArenaChoosing,
        raceArenaChoosing, error, bannedName, nameEntry;
    eng::ObjectRef currentMenu, targetMenu;
    std::vector<UIAnimationGroup> uiAnimationGroups;
    std::vector<ArenaChoice> arenaChoices;
    std::vector<RaceChoice> raceChoices;
    std::vector<OpponentChoice> opponentChoices;
    eng::Ref<eng::Text> subMenuTitle, menuName, menuLevel, errorText;
    eng::Ref<AvatarGenerator> menuAvatar;
    eng::Ref<eng::InputField> nameInput;
    Profile profile;
    WinStreak winStreak;
    bool racing = true;
    eng::ObjectRef leaderboardMenu, friendSearch, badgeMenu;
    Leaderboard leaderboard;
    int currentDays = 1;
    BadgeSelect badgeSelect;
    eng::Ref<eng::Text> menuCode;  // "Your code: ..." on the main menu

    // Friend search.
    std::string codeInput;
    std::vector<eng::Ref<eng::Text>> codeLetters;
    eng::Ref<eng::Image> selector, selection;
    bool readyToSearch = true;
    eng::ObjectRef friendSpinner;
    eng::ObjectRef letters, foundChoice, yourCodeBG;
    eng::Ref<eng::Text> yourCode;
    bool found = false;
    float _i = 0;
    int currentLetter = 0;
    std::string lastCodeInput;
    OpponentChoice friendChoice;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Flow.
    void Init();
    void UpdateAndLoad(const std::string& reply);
    void LoadArena(const std::string& reply);
    void SwitchMenu(eng::Object* newMenu);
    UIAnimationGroup* GetAnimationGroup(const eng::Object* menu);
    void Back();
    void Quit();
    void ShowErrorMessage();
    // A menu is sliding in or out.
    bool IsSliding() const { return sliding_ > 0; }

    // Buttons.
    void RaceBtn();
    void BattleBtn();
    void RankedRace() { ChooseOpponents(); }
    void RankedBattle() { ChooseOpponents(); }
    void ChooseOpponent(int id);
    void NewName();
    void SelectName();
    void DeselectName();
    void SetName();
    // The standing panel's period tabs: 0 daily, 1 weekly, 2 monthly, 3 yearly, 4 all time.
    void SelectProfileTab(int id, int days);
    static constexpr int kPeriods[5] = {1, 7, 30, 365, 500000};
    // The period tabs of the standing panel and the leaderboard: the chosen one dark, the rest light.
    static void ColourTabs(const std::vector<eng::ObjectRef>& tabs, int id);

    // Leaderboard.
    void TopPlayers();
    void TopRacers();
    void TopBattlers();
    void SelectLeaderboardTab(int id, int days);
    void NextPageLeaderboard();
    void ChooseOpponentLeaderboard();
    void PopulateLeaderboard(const std::string& reply);
    void PopulateNextPage(const std::string& reply);
    void ClickLeaderboardRow(size_t index);
    // Stops taking new pages and hides the list's rows when the list is entered again.
    int leaderboardRequest = 0;

    // Badges.
    void InitBadges();
    void ChooseBadge();
    void ClickBadge(size_t index);

    // Friend codes.
    void RaceFriends();
    void BattleFriends();
    void SearchForCode();
    void GetVavoCallback(const std::string& reply);
    void ChooseOpponentFriend();
    void UpdateFriendSearch();
    // "Your code: " and the player's friend code, "-" for an id without one.
    static std::string YourCodeText();

    // Opponents.
    void ChooseOpponents();
    void ShowEnemyDucks(const std::string& reply);
    void SetupOpponentChoice(OpponentChoice& choice, const VavoInfo& duck);
    void ChallengeOpponent(OpponentChoice& choice);

    // Venues.
    void ShowBattleArenas();
    void ShowRaces();
    static int GetRaceIdInArea(int areaType);
    static const std::vector<eng::AssetPtr<BattleArena>>& battleArenas();
    static const std::vector<eng::AssetPtr<RaceArea>>& raceAreas();
    static const std::vector<eng::AssetPtr<RaceData>>& races();

    // Requests (each one a routine on this arena).
    eng::Routine SendMessageToServer(std::function<void(const std::string&)> then, std::string methodName,
                                     std::vector<std::string> parameters);
    void UpdateVavoInfo(std::optional<VavoInfo> vavoInfo, std::function<void(const std::string&)> then,
                        bool player);
    void GetEnemyDucks(std::function<void(const std::string&)> then);
    void GetPlayerInfo(int days, std::function<void(const std::string&)> then);
    // `offset` is the rows already shown (page x 20).
    void GetTopPlayers(int days, const std::string& table, std::function<void(const std::string&)> then,
                       int offset);
    // One duck by id; the friend-code search reads it.
    void GetVavo(const std::string& id, std::function<void(const std::string&)> then);
    void RecordRace(const std::string& winnerID, const std::string& loserID,
                    std::function<void(const std::string&)> then);
    void RecordBattle(const std::string& winnerID, const std::string& loserID,
                      std::function<void(const std::string&)> then);
    std::string RecentEncountersString() const;
    std::string resultsTable() const { return racing ? "RaceResults" : "BattleResults"; }

    // The result of the last fight once "Record" succeeded: the streak bonus and the counters.
    static void ApplyResult(LastAction action);

    // The typed name goes into the profile and the player's arena entry, and is saved at once.
    static void SetName(const std::string& name);

  private:
    void Send(std::string method, std::vector<std::string> parameters,
              std::function<void(const std::string&)> then);
    void ShowMenuButtons();
    void HideMenus();
    void AddLeaderboardRows(const std::string& reply, bool firstPage);
    eng::Routine ShowLeaderboardOpponent();
    eng::Routine FadeInRow(eng::ObjectRef row, float delay);
    void SlideIn();
    eng::ObjectRef pendingMenu_;
    bool switching_ = false;  // the current menu is sliding out
    int sliding_ = 0;
    bool failed_ = false;  // the error menu is up
    bool nameFocused_ = false;
};
