// The code-entry screen against the loopback transfer endpoint: typing and stepping letters, when
// a lookup starts, what a miss looks like, and the import that ends in the overworld.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ProfileFixture.h"
#include "TransferServer.h"
#include "TransitionFixture.h"
#include "core/input/Input2.h"
#include "core/ui/Message.h"
#include "engine/input/Input.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/PlatformSetup.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "profile/SaveCodeCanvas.h"
#include "profile/SystemMenu.h"
#include "profile/Transition.h"

using profile_test::ProfileTest;
using profile_test::TransferServer;

namespace {

// Puts the code screen, an input system, a real HTTP client and a loopback transfer endpoint into
// one test world. Tests push input events, step frames and then read the screen's own members. The
// time scale is 0 throughout, so the pauses and lookups tested here have to get by without scaled
// time.
class SaveCodeCanvasTest : public ProfileTest {
  protected:
    SaveCodeCanvasTest() {
        eng::AddRenderSystem(world.GetEngine());
        input = eng::Input::AddTo(world.GetEngine());
        world->AddSystem<eng::CurlHttpClient>();
        // Overworld has to be known beside the starting scene because a successful import ends by
        // loading it.
        for (const char* name : {"Title Screen", "Overworld"}) scenes.Add(name);
        world.LoadScene("Title Screen");
        eng::Object* root = eng::Templates::Instantiate(SystemMenu::kTemplate);
        screen = root->GetInChildren<SaveCodeCanvas>(true);
        screen->GetObject().SetActive(true);
        world.SetTimeScale(0);
        world.Step();
    }

    // Sends text as typed input, separate from the key events of Tap; "\b" sent this way deletes a
    // letter. The frame stepped here lets the screen handle one piece of input before the next
    // arrives.
    void Type(const std::string& text) {
        input->Push(eng::InputEvent::Typed(text));
        world.Step();
    }
    // Press and release get a frame each, so a second Tap of the same key counts as a new press.
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step();
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step();
    }
    // Real time passes in frames; replies from the server thread are awaited with short sleeps.
    void Wait(float seconds) {
        auto end =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        // The deadline was taken before this step, so the sleep below only fills what stepping
        // left of the span. Afterwards the wall clock has moved on by the full time as well.
        world.StepSeconds(seconds);
        while (std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Steps frames with a short sleep between them, which gives the server thread time to answer,
    // and gives up after five seconds. The condition is evaluated again at the end, so one that
    // comes true just at the deadline still counts.
    bool PumpUntil(const std::function<bool()>& done) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            world.Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Joins the boxes in order and shows an empty one as "_", so the code "ab" reads "ab__".
    std::string Shown() {
        std::string s;
        for (auto& letter : screen->codeLetters) s += letter->text.empty() ? "_" : letter->text;
        return s;
    }

    TransferServer transfer;
    eng::Input* input = nullptr;
    SaveCodeCanvas* screen = nullptr;
    // The stand-ins give the game's own scenes back afterwards.
    transition_test::SceneStandIns scenes;
};

TEST_F(SaveCodeCanvasTest, TypedLettersMakeALowerCaseCodeThatIsLookedUpOnceAfterThePause) {
    EXPECT_EQ(screen->instructions->text, SaveCodeCanvas::kInstructions);
    // Sets the last swipe to now, so the pause tested is the one after a recent swipe. Nothing may
    // be sent in the first 1.5 s; the request is awaited only after a further 0.7 s, 2.2 s in
    // total.
    Input2::timeLastSwiped = eng::Time::realtimeSinceStartup();
    for (const char* letter : {"Q", "d", "x", "a"}) Type(letter);
    EXPECT_EQ(screen->codeInput, "qdxa");
    EXPECT_EQ(Shown(), "qdxa");
    Wait(1.5f);
    EXPECT_TRUE(transfer.server.Received().empty());
    Wait(0.7f);
    ASSERT_TRUE(PumpUntil([&] { return transfer.server.Received().size() == 1; }));
    auto form = transfer.server.Received()[0];
    EXPECT_EQ(form.Form("id"), "qdxa");
    EXPECT_EQ(form.Form("load"), "1");
    // The signature is the MD5 digest of the code as sent, in lower case, with the key appended;
    // the same code in capitals would give another digest.
    EXPECT_EQ(form.Form("key"), MD5::Encrypt(std::string("qdxa") + TransferServer::kSigningKey));
    ASSERT_EQ(form.form.size(), 3u);  // key, id, load in that order, and no saved data
    EXPECT_EQ(form.form[0].first, "key");
    EXPECT_EQ(form.form[1].first, "id");
    EXPECT_EQ(form.form[2].first, "load");

    // A miss: red letters, a shake, and the same code is not asked for again.
    ASSERT_TRUE(PumpUntil([&] { return screen->codeLetters[0]->color.r > 0.8f; }));
    EXPECT_FALSE(screen->loadingSpinner->ActiveSelf());
    // Longer than the 2.2 s allowed before the first lookup, so a repeat of the missed code would
    // have reached the server by now.
    Wait(2.5f);
    EXPECT_EQ(transfer.server.Received().size(), 1u);
}

TEST_F(SaveCodeCanvasTest, LettersStayFourAndOnlyLettersCount) {
    // The digit and the mark are ignored and "e" finds the four boxes full, so seven inputs leave
    // "abcd".
    for (const char* typed : {"a", "b", "1", "!", "c", "d", "e"}) Type(typed);
    EXPECT_EQ(screen->codeInput, "abcd");
    // With a full code the cursor rests on the last box, index 3, and does not run on to 4.
    EXPECT_EQ(screen->currentLetter, 3);
    Type("\b");
    Type("\b");
    EXPECT_EQ(screen->codeInput, "ab");
    EXPECT_EQ(screen->currentLetter, 2);
    // Two letters are left for three deletions; the extra one on an empty code has to do nothing.
    for (int i = 0; i < 3; ++i) Type("\b");
    EXPECT_EQ(screen->codeInput, "");
}

TEST_F(SaveCodeCanvasTest, StepsWrapRoundTheAlphabetAndTheCursorStaysInTheBoxes) {
    EXPECT_EQ(SaveCodeCanvas::NextCharacter('z'), 'a');
    EXPECT_EQ(SaveCodeCanvas::PrevCharacter('a'), 'z');
    EXPECT_EQ(SaveCodeCanvas::NextCharacter('y'), 'z');
    // An empty box steps up to "a", and further down another steps down to "z".
    Tap(eng::Key::UpArrow);
    EXPECT_EQ(screen->codeInput, "a");
    Tap(eng::Key::RightArrow);
    Tap(eng::Key::RightArrow);
    EXPECT_EQ(screen->currentLetter, 1);  // at most the first empty box
    Tap(eng::Key::DownArrow);
    EXPECT_EQ(screen->codeInput, "az");
    // Three presses from box 1: the first reaches box 0 and the others have to leave it there.
    for (int i = 0; i < 3; ++i) Tap(eng::Key::LeftArrow);
    EXPECT_EQ(screen->currentLetter, 0);
}

TEST_F(SaveCodeCanvasTest, SwipesStepTheLettersAndMoveTheCursorAsTheScreenSays) {
    // A finger dragged a long way across the screen and lifted: up and down step the letter,
    // right and left move between the boxes.
    auto swipe = [&](eng::Vec2 from, eng::Vec2 to) {
        // Down, move and up get a frame each so that the drag is seen as a sequence; one more
        // frame passes before the result is read.
        input->Push(eng::InputEvent::FingerDown(1, from));
        world.Step();
        input->Push(eng::InputEvent::FingerMove(1, to));
        world.Step();
        input->Push(eng::InputEvent::FingerUp(1, to));
        world.Step();
        world.Step();
    };
    // Screen y grows upwards here: 300 to 800 is a swipe up and turns the empty box into "a". The
    // reverse swipe then wraps that "a" round to "z", as PrevCharacter does.
    swipe({960, 300}, {960, 800});
    EXPECT_EQ(screen->codeInput, "a");
    swipe({960, 800}, {960, 300});
    EXPECT_EQ(screen->codeInput, "z");
    // Box 0 is filled, so the cursor may move to box 1, the first empty one, where the next swipe
    // down starts at "z".
    swipe({500, 540}, {1400, 540});
    EXPECT_EQ(screen->currentLetter, 1);
    swipe({960, 800}, {960, 300});
    EXPECT_EQ(screen->codeInput, "zz");
    swipe({1400, 540}, {500, 540});
    EXPECT_EQ(screen->currentLetter, 0);
    // A tap is no swipe.
    swipe({960, 540}, {960, 540});
    EXPECT_EQ(screen->codeInput, "zz");
}

TEST_F(SaveCodeCanvasTest, AStoredCodeBringsTheDuckOverToTheOverworld) {
    SaveData::SaveProfile moved;
    moved.name = "Puddles";
    moved.coins = 321;
    // Stored under capitals and typed in lower case, as happens between an export and an import,
    // so the endpoint has to match codes whatever their case.
    transfer.Store("WXYZ", SaveData::EncodeProfile(moved));
    Type("w");
    Type("x");
    Type("y");
    Type("z");
    ASSERT_TRUE(PumpUntil([&] { return world->ActiveSceneName() == "Overworld"; }));
    EXPECT_EQ(SaveData::currentSaveProfile.name, "Puddles");
    // The imported profile has openedMenu clear, which an unforced save would skip, so this key
    // shows that the import forced its save into the first free slot.
    EXPECT_TRUE(store->HasKey("profile 0"));
}

TEST_F(SaveCodeCanvasTest, ANetworkErrorHidesTheSpinnerAndTriesTheCodeAgain) {
    eng::LoopbackServer::Response down{503, "down"};
    transfer.AnswerWith(down);
    Type("a");
    Type("b");
    Type("c");
    Type("d");
    ASSERT_TRUE(PumpUntil([&] { return transfer.server.Received().size() == 1; }));
    // Both conditions are awaited before timing the retry: the pause can only be measured once the
    // failed lookup has ended and the importer is armed again.
    ASSERT_TRUE(
        PumpUntil([&] { return !screen->loadingSpinner->ActiveSelf() && screen->importer->readyToSearch; }));
    EXPECT_NE(screen->instructions->text, SaveCodeCanvas::kInstructions);
    // The first failure of a code sets a pause of 2 s, so the retry is due within this wait.
    Wait(2.2f);
    EXPECT_TRUE(PumpUntil([&] { return transfer.server.Received().size() == 2; }));
    // Each failure of the same code doubles the pause: the third try waits 4 s, not 2.
    ASSERT_TRUE(
        PumpUntil([&] { return screen->importer->readyToSearch && screen->importer->failuresInARow == 2; }));
    // 2.5 s lies inside the 4 s pause, so the count has to stay at 2; the further 2 s bring the
    // total to 4.5 s, past its end.
    Wait(2.5f);
    EXPECT_EQ(transfer.server.Received().size(), 2u);
    Wait(2.0f);
    EXPECT_TRUE(PumpUntil([&] { return transfer.server.Received().size() == 3; }));
}

}  // namespace
