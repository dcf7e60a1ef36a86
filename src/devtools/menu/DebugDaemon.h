#pragma once
// The listener that opens the developers' page from any scene (developer builds only): the access
// code typed on the keyboard ("devtools.accessCode", five lower-case letters), or more than three
// fingers on the screen, then all lifted. It lives for the whole run; a second one removes itself.
#include <string>

#include "devtools/KeepOne.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class DebugDaemon : public eng::Behaviour {
    ENG_BEHAVIOUR(DebugDaemon)
  public:
    static constexpr const char* kCodeSetting = "devtools.accessCode";
    static constexpr const char* kDefaultCode = "plumo";
    static constexpr size_t kLogLength = 5;

    std::string log;     // the last characters typed, trimmed by one a frame to five
    bool ready = false;  // more than three fingers seen since the page last opened

    // The one listener, made as the game starts (before its first scene loads).
    static DebugDaemon* StartListening(eng::Engine& engine);
    static std::string AccessCode();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

  private:
    KeepOne<DebugDaemon> keep_;
};
