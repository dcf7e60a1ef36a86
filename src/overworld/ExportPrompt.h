#pragma once
// The question the export word asks before a save leaves the device: SEND uploads it (the code
// shows only once the server has kept it), KEEP IT HERE leaves everything as it was. Time stands
// still while the question is up.
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class ExportPrompt : public eng::Behaviour {
    ENG_BEHAVIOUR(ExportPrompt)
  public:
    static constexpr const char* kTitle = "Send Your Save?";
    static constexpr const char* kBody =
        "Your duck will be uploaded so you can carry on elsewhere. Only send it if you mean to.";

    // Puts the question up unless one is already showing; returns whether it is up now.
    static bool Ask();
    static bool Showing();

    void Send();
    void Cancel();
    void Update() override;
    void OnDestroy() override;

  private:
    void Dismiss();
    bool done_ = false;
};
