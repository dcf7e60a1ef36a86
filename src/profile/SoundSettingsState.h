#pragma once
// The player's sound and music switches as the audio reads them. The live profile sets the hooks
// once; without them sound and music play.
struct SoundSettingsState {
    static inline bool (*soundOn)() = nullptr;
    static inline bool (*musicOn)() = nullptr;

    static bool SoundOn() { return !soundOn || soundOn(); }
    static bool MusicOn() { return !musicOn || musicOn(); }
};
