/*
 * Turns the cues of a timeline into subtitles, poses, camera shakes and the change of scene. The
 * cues find their methods by the names registered at the end, so the timeline sets the order of
 * events while Update only changes how fast it plays. The scene builder fills in the object
 * pointers before the start, and each is tested before use, so a missing one drops its own effect
 * and the rest goes on.
 */
#include "story/IntroCutscene.h"

#include "core/audio/Music.h"
#include "core/input/Input2.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Timeline.h"
#include "engine/core/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/ui/UI.h"
#include "looks/VavoGraphics.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

// The position in this list is the number a cue passes to Subtitle: 4 is the question about a true
// champion, 12 the last line. Inserting a line shifts the number of every line after it, and the
// timeline's cues must follow.
const std::vector<IntroCutscene::Line>& IntroCutscene::Lines() {
    static const std::vector<Line> lines = {
        {"Reporter:", "Good evening, and welcome to the Egg Island Evening News!"},
        {"Reporter:", "Tonight, for the fifth year running, one duck rules the grand tournament..."},
        {"Reporter:", "...the fastest, strongest, bravest Vavo-lete of them all: Devevu!"},
        {"Devevu:", "Thank you, thank you! Honk if you love winning!"},
        {"Reporter:", "Devevu, what is the secret of a true champion?"},
        {"Devevu:", "Train every day, race everyone, and never, ever give up."},
        {"Devevu:", "And eat your bread crusts."},
        {"Reporter:", "Wise words. Back to you in the studio!"},
        {"Mum:", "A Vavo-lete? Don't be silly, dear. You're far too little. Off to bed!"},
        {"Reporter:", "Breaking news! The grand tournament opens its gates to new entrants."},
        {"Reporter:", "Any duck, from any nest, may train and enter."},
        {"Devevu:", "Every champion starts out small. I'll be waiting!"},
        {"Reporter:", "Good luck, little ones. Goodnight!"},
    };
    return lines;
}

// Looks for the name with its colon anywhere in the label, so "Reporter" without the colon would
// get the pink meant for the rest.
eng::Color IntroCutscene::SpeakerColour(const std::string& label) {
    if (label.find("Reporter:") != std::string::npos) return {1, 1, 0, 1};
    if (label.find("Devevu:") != std::string::npos) return {0, 1, 0, 1};
    return {1, 0, 0.8f, 1};
}

void IntroCutscene::Start() {
    Music::CrossFade("", 1);
    if (playableDirector) playableDirector->SetSpeed(speedMultiplier);
    // -1 fails the test for showing but stays below the bound that logs an error, so the panel
    // hides quietly.
    Subtitle(-1);
    if (fastForward) fastForward->SetActive(false);
}

void IntroCutscene::Update() {
    float speed = speedMultiplier;
    bool fast = true;
    // F is tested first and wins when both are held. With a multiplier of 1, F gives 10, the
    // action 3 and neither 1; the speed is worked out afresh each frame, so letting go restores it
    // at once.
    if (eng::Input::Get().GetKey(eng::Key::F))
        speed = speedMultiplier * 10;
    else if (Input2::action())
        speed = speedMultiplier * 3;
    else
        fast = false;
    if (playableDirector) playableDirector->SetSpeed(speed);
    if (fastForward && fastForward->ActiveSelf() != fast) fastForward->SetActive(fast);
}

void IntroCutscene::Shake() {
    // A direction of length 1 scaled by 0.1 makes every shake equally strong, whichever way it
    // goes.
    const eng::Vec2 dir = eng::GlobalRandom().OnUnitCircle();
    eng::ShakeCamera(eng::Vec3{dir.x * 0.1f, dir.y * 0.1f, 0}, 1);
    ++shakes;
}

void IntroCutscene::CutsceneOver() {
    // Ignores the cue while a transition is running, so a repeated one cannot start a second.
    if (Transition::isTransitioning) return;
    // Home for the first time: the guide's lessons begin.
    if (auto& p = SaveData::currentSaveProfile; p.nestLesson <= 0) p.nestLesson = 1;
    Transition::ToScene("Overworld", Transition::Type::slider, 4);
}

// With 13 lines, 0 to 12 show, -1 hides the panel, and 13 hides it and logs an error.
void IntroCutscene::Subtitle(int line) {
    const auto& lines = Lines();
    const bool show = line >= 0 && line < static_cast<int>(lines.size());
    if (line >= static_cast<int>(lines.size()))
        eng::Log::Error(eng::LogText("IntroCutscene: the timeline asks for subtitle ", line, " of ",
                                     lines.size(), "; none shows"));
    if (subtitles) subtitles->SetActive(show);
    if (!show) return;
    const Line& l = lines[static_cast<size_t>(line)];
    if (subtitleName) {
        subtitleName->text = l.speaker;
        subtitleName->color = SpeakerColour(l.speaker);
    }
    if (subtitleText) subtitleText->text = l.text;
}

void IntroCutscene::DuckPose(std::string state) {
    if (vavo && vavo->animator) vavo->animator->Play(state);
}

void IntroCutscene::DuckFace(int direction) {
    // Numbers outside 0 to 3 leave the duck facing as it was, and never reach the cast.
    if (vavo && direction >= 0 && direction <= 3)
        vavo->ChangeDirection(static_cast<VavoGraphics::Direction>(direction));
}

void IntroCutscene::MumFace(int direction) {
    if (mum && direction >= 0 && direction <= 3)
        mum->ChangeDirection(static_cast<VavoGraphics::Direction>(direction));
}

void IntroCutscene::DuckHappy() {
    if (vavo) vavo->Happy(4);
}

void IntroCutscene::DuckHurt() {
    if (vavo) vavo->Hurt(3, 0, false);
}

// Renaming a string here cuts off the timeline cues that use it, with no help from the compiler.
ENG_REGISTER(IntroCutscene, void, [](eng::TypeBuilder<IntroCutscene>& t) {
    t.Field("speedMultiplier", &IntroCutscene::speedMultiplier)
        .Method("Shake", &IntroCutscene::Shake)
        .Method("CutsceneOver", &IntroCutscene::CutsceneOver)
        .Method("Subtitle", &IntroCutscene::Subtitle)
        .Method("DuckPose", &IntroCutscene::DuckPose)
        .Method("DuckFace", &IntroCutscene::DuckFace)
        .Method("MumFace", &IntroCutscene::MumFace)
        .Method("DuckHurt", &IntroCutscene::DuckHurt)
        .Method("DuckHappy", &IntroCutscene::DuckHappy);
})
