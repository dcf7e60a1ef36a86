#pragma once
// A player for the whole game, headless: the real scenes in one world, driven by the keyboard as a
// player would drive them, with the real encrypted save on disk in a folder of its own. It keeps
// the books the walkthrough reports from: every error line, every missing dialogue, asset or
// template, every frame slower than a frame's budget, and the live objects after each stretch.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Vec.h"
#include "engine/testing/TestWorld.h"
#include "profile/Skills.h"

class OverworldVavo;
class NPC;

namespace walkthrough {

class WalkPlayer {
  public:
    // The world with the game's systems and a preferences store in `saveFolder`.
    explicit WalkPlayer(const std::string& saveFolder, uint64_t seed);
    ~WalkPlayer();

    // --- the title, a new duck, the intro and the Nest
    // From the title with no duck saved: PLAY, the designer (a rolled name, Done) to the intro.
    bool DesignANewDuck();
    // From the title with a saved duck: PLAY, the newest card, on to where the duck stands.
    bool LoadTheSavedDuck();
    // The intro held at ten times, into the Nest.
    bool WatchTheIntro();
    // The guide's four lessons and the road to the garden gate's iris, onto Egg Island.
    bool LearnTheNestLessons();
    // Saves and ends the run the way the pause menu's quit does.
    void Quit();

    // --- the overworld
    // Walks to `to` by direction keys along a way planned over the live scene's solids and tiles;
    // notices on the way are read and closed. Replans when the duck stops short. A talk that opens
    // on the way is heard out and turned down (`hearOut`), or ends the walk, left open.
    bool WalkTo(eng::Vec2 to, bool hearOut = true, int maxPlans = 12);
    // Holds one walking key ('W', 'A', 'S', 'D') until the duck has come level with `to` along it:
    // for the moves no plan makes, such as jumping off a ledge.
    bool Hold(char key, eng::Vec2 to) { return Leg(key, to); }
    // Walks beside the NPC of this id that stands in the live scene, faces it and talks: pages read
    // with the action key; the last page's offer accepted (`accept`) or turned down.
    bool TalkTo(int npc, bool accept);
    // Reads an open talk to its end, answering its last page as TalkTo does.
    bool ReadTalk(bool accept);
    // Waits for a dialogue that opens by itself (a scene's talk), up to `frames`.
    bool AwaitTalk(int frames);
    // Presses the action key until no notice or banner holds the game still.
    bool DismissNotices();
    // The pause menu's first opening: the menu tutorial, read to its end by the keys.
    bool ReadTheMenuTutorial();

    // --- competitions and trainings, played by their own input
    // A race from its start to its results and back (or to the prize chest): the action key tapped
    // as the duck runs and the boost now and then. True when the player finished first.
    bool RunTheRace();
    // A battle from its opening panel to its end: the action pressed for timed hits and pages.
    bool FightTheBattle();
    // Into the training building whose door stands at `door`, up to its coach, TRAIN, and his
    // first training run after run (RETRY) until the skill stands at `level`; then MENU, back out
    // below the door. Each run is played by the training's own input (see Trainings.cpp).
    bool TrainAt(eng::Vec2 door, Skills::Skill skill, int level);
    // Pages through a training's upgrade screen when it shows; true if it did.
    bool ReadTheUpgrade();
    // The prize chest or results scene after a win, pressed through back to the overworld.
    bool BackToTheOverworld(int frames = 60 * 60);

    // --- the books
    std::string Scene() const;
    eng::Vec2 At() const;
    OverworldVavo* Duck() const;
    int Zone() const;
    size_t LiveObjects() const;
    // Error lines and lines naming something missing, gathered since the last call.
    void Collect();
    std::vector<std::string> errors, missing, slowFrames;
    long frames = 0;
    std::string story;  // what the player did, one line a step, for a failing rung's message

    // Steps the world one frame at a time, timing each.
    void Step(int n = 1);
    template <typename Pred>
    bool StepUntil(Pred pred, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Step(1);
        }
        return pred();
    }
    void Key(eng::Key key, bool down);
    void Tap(eng::Key key);
    bool Arrives(const std::string& scene, int maxFrames);
    void Note(const std::string& line);

    eng::TestWorld world;
    eng::Input* input = nullptr;

  private:
    NPC* FindNPC(int id) const;
    bool Leg(char key, eng::Vec2 to);
    std::vector<std::pair<char, eng::Vec2>> Plan(eng::Vec2 from, eng::Vec2 to,
                                                 const std::vector<eng::Vec2>& also) const;
    std::vector<eng::Vec2> blockedByTrying_;  // cells the duck was stopped short of, twice
    std::vector<eng::Vec2> stoppedAt_;
};

}  // namespace walkthrough
