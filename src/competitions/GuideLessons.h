#pragma once
// The guide's lessons in her tutorial race and battle: one tutorial dialogue whose steps the big
// box shows one at a time. The box of the scene counts the steps, so a new scene starts at the
// first lesson.
#include <string>
#include <string_view>

#include "engine/data/AssetStore.h"

class Dialogue;

class GuideLessons {
  public:
    // Loads the lessons ("Tutorials/Race Tutorial") and builds the scene's box for them.
    void Load(std::string_view path);
    bool loaded() const { return static_cast<bool>(dialogue_); }
    // The next lesson to show: the box's tutorial step (0 before the box exists).
    int Step() const;
    // The box is up, or has pages queued that will open it next frame.
    bool BoxOpen() const;
    // Shows the lesson at Step(); outside the overworld the box moves the step on and stops time.
    void ShowNext();

  private:
    eng::AssetPtr<Dialogue> dialogue_;
    std::string path_;
};
