/*
 * Runs three separate instruments that share no state. The controller readout polls each named
 * axis and button every frame and writes the result into its labels. The frame counter sizes its
 * box once at the start and then only counts. The music model keeps a current song and two mutes,
 * and logs what would start or stop when one of them changes.
 */
#include "devtools/diagnostics/Diagnostics.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

ENG_REGISTER(DetectUnknownControllerMappings, void, nullptr)
ENG_REGISTER(FrameCounter, void,
             [](eng::TypeBuilder<FrameCounter>& t) { t.Field("safeZone", &FrameCounter::safeZone); })
ENG_REGISTER(MusicTest, void, [](eng::TypeBuilder<MusicTest>& t) {
    t.Field("globalMute", &MusicTest::globalMute).Field("adMute", &MusicTest::adMute);
})

std::string DetectUnknownControllerMappings::AxisWord(float value) {
    // There is no dead zone: 0.01 already reads "positive", and only a value at rest gives an
    // empty word.
    return value > 0 ? "positive" : value < 0 ? "negative" : "";
}

void DetectUnknownControllerMappings::Update() {
    const eng::Input& input = eng::Input::Get();
    // Axis names count from 1 while the array counts from 0, so index 0 reads "Axis 1". Buttons
    // count from 0 in both.
    for (int k = 0; k < kAxes; ++k)
        if (eng::Text* text = axisValues[k].Get())
            text->text = AxisWord(input.GetAxis("Axis " + std::to_string(k + 1)));
    for (int b = 0; b < kButtons; ++b)
        if (eng::Text* text = buttonValues[b].Get())
            text->text = input.GetKey("joystick button " + std::to_string(b)) ? "pressed" : "";
}

void FrameCounter::Start() {
    const int width = eng::Input::Get().ScreenWidth();
    // Worked out once, so a later change of screen width has no effect. At 1920 pixels the zone is
    // 96 and the box 104 wide.
    safeZone = SafeZoneFor(width);
    // The box keeps clear of the right edge by the safe zone: 200 pixels less the zone wide.
    if (eng::Object* o = box.Get())
        if (auto* rect = o->Get<eng::RectTransform>()) {
            rect->sizeDelta.x = static_cast<float>(BoxWidthFor(width));
            rect->anchoredPosition.x = -static_cast<float>(safeZone);
        }
    if (eng::Text* text = label.Get()) text->fontSize = static_cast<float>(fontSize);
}

void FrameCounter::Update() {
    ++frameCount;
    if (eng::Text* text = label.Get()) text->text = std::to_string(frameCount);
}

void MusicTest::Play(const std::string& song) {
    eng::Log::Info("Playing " + song);
}

void MusicTest::Stop(const std::string& song) {
    eng::Log::Info("Stopping " + song);
}

void MusicTest::ChangeSong(const std::string& songName) {
    const std::string previous = currentSong;
    currentSong = songName;
    // A song changed while muted becomes current silently and plays on unmuting.
    if (globalMute || adMute || previous == songName) return;
    // "none" is the starting value, when no song has been played that could be stopped.
    if (previous != "none") Stop(previous);
    Play(songName);
}

void MusicTest::GlobalMute(bool mute) {
    // Acts only on a change of state, so a repeated call logs nothing.
    if (mute && !globalMute) {
        globalMute = true;
        Stop(currentSong);
    } else if (!mute && globalMute) {
        globalMute = false;
        // The advert mute may still be on; the song then stays silent until that is lifted as
        // well.
        if (!adMute) Play(currentSong);
    }
}

void MusicTest::AdMute(bool mute) {
    if (globalMute) return;
    if (mute && !adMute) {
        adMute = true;
        Stop(currentSong);
    } else if (!mute && adMute) {
        adMute = false;
        Play(currentSong);
    }
}
