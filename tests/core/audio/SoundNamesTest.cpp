// Every sound and music name the game asks for is in its list, and the scene behaviours that play
// sounds without code.
#include <string>
#include <vector>

#include "core/SoundWorld.h"
#include "core/audio/PlaySoundEffectOnLoad.h"

namespace {
// Numbers start at 1 and nothing is put between stem and number, so the stem brings its own space:
// Numbered("Menu Whoosh ", 6) gives "Menu Whoosh 1" to "Menu Whoosh 6". A count of 0 gives an
// empty vector.
std::vector<std::string> Numbered(const std::string& stem, int count) {
    std::vector<std::string> out;
    for (int n = 1; n <= count; ++n) out.push_back(stem + std::to_string(n));
    return out;
}
}  // namespace

TEST(SoundNames, EveryNameTheGameUsesIsInItsList) {
    eng::ClipList sfx = eng::ClipList::Load(SFX::kListPath);
    eng::ClipList music = eng::ClipList::Load(Music::kListPath);
    std::vector<std::string> effects = {"Pinwheel 1",    "Collect Coin", "Water Splash 1",
                                        "Vantor Accent", "Confetti",     "Shop Bell"};
    for (const auto& group :
         {Numbered("Menu Whoosh ", 6), Numbered("Vavo Foot Dirt ", 4), Numbered("Vavo Foot Concrete ", 4)})
        effects.insert(effects.end(), group.begin(), group.end());
    // EXPECT rather than ASSERT, so one run reports each absent name instead of stopping at the
    // first.
    for (const auto& name : effects) EXPECT_TRUE(sfx.Has(name)) << name;

    std::vector<std::string> tracks = {"Title Screen", "Menus",         "Mini Game",    "Shop",
                                       "Winner",       "Loser",         "Race 1",       "Race 2",
                                       "Battle 1",     "Battle 2",      "New Quest",    "Quest Complete",
                                       "New Item",     "Jelly Prize 1", "Jelly Prize 2"};
    for (const auto& name : tracks) EXPECT_TRUE(music.Has(name)) << name;

    for (const auto& name : sfx.Names()) {
        eng::ClipPtr clip = sfx.Find(name);
        // ASSERT here, because the next line dereferences the clip.
        ASSERT_TRUE(clip) << name;
        EXPECT_LT(clip->Length(), 3) << name << " is long for an effect";
    }
    for (const auto& name : {"Title Screen", "Shop", "Mini Game", "Race 1", "Battle 2"})
        EXPECT_GE(music.Find(name)->Length(), 6) << name << " is short for a looping track";
}

namespace {
class PlaySoundEffectOnLoadTest : public SoundWorld {
  protected:
    // Hands back the behaviour before the world has stepped, so a test can still set delay, pan or
    // loop ahead of its first frame.
    PlaySoundEffectOnLoad* Add(std::string clip, eng::Vec3 at = {}) {
        eng::Object* o = world.Create("Sound Spot");
        o->SetPosition(at);
        auto* p = o->AddBehaviour<PlaySoundEffectOnLoad>();
        p->clipName = std::move(clip);
        return p;
    }
};
}  // namespace

TEST_F(PlaySoundEffectOnLoadTest, PlaysAfterItsDelayOnRealTimeInEachOfItsThreeWays) {
    // With game time stopped, a delay that still runs out can only be counting real time.
    world.SetTimeScale(0);
    // 5 * 16 / 9 is about 8.89, half the width of a 16:9 view whose half height is 5. That puts
    // the sound on the edge, where pan reaches 1.
    auto* positional = Add("Confetti", {5 * 16.0f / 9.0f, 0, 0});
    positional->delay = 0.5f;
    positional->randomisePitch = false;
    positional->pitch = 1.3f;
    positional->volume = 0.8f;
    auto* fixed = Add("Shop Bell", {-100, 0, 0});
    fixed->getPanFromPosition = false;
    fixed->pan = -0.5f;
    auto* looped = Add("Menu Whoosh 4");
    looped->loop = true;
    looped->pan = 0.25f;

    // Two frames are far short of the 0.5 s delay, so only the two sounds that keep their default
    // delay have played.
    world.Step(2);
    EXPECT_TRUE(Plays("Confetti").empty());
    ASSERT_EQ(Plays("Shop Bell").size(), 1u);
    EXPECT_FLOAT_EQ(Plays("Shop Bell")[0].pan, -0.5f);  // far away, yet heard: no distance
    EXPECT_FLOAT_EQ(Plays("Shop Bell")[0].volume, 1);
    ASSERT_EQ(Plays("Menu Whoosh 4").size(), 1u);
    EXPECT_TRUE(Plays("Menu Whoosh 4")[0].loop);
    EXPECT_TRUE(SFX::IsPlaying("Menu Whoosh 4"));

    // Together with the two frames above this passes 0.5 s, and the size of 1 below also shows
    // that the sound does not repeat.
    world.StepSeconds(0.5f);
    auto plays = Plays("Confetti");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].pan, 1);  // the right edge of the view
    EXPECT_FLOAT_EQ(plays[0].pitch, 1.3f);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);
}
