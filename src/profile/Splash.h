#pragma once
// The boot splash: the maker's logo, then the partner's, then the title screen. `Splash` holds each
// logo for a fixed time; `SplashWebGL` (the web build's) fades each in and out. In a portal run
// either shows a skip button once the pointer moves over the screen.
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

class SplashSkipWatch : public eng::Behaviour {
  public:
    eng::ObjectRef vantorLogo;
    eng::ObjectRef quillLogo;
    eng::ObjectRef skipUI;
    eng::Vec2 oldMousePos;
    bool init = false;

    void Update() override;
    void Skip();

  protected:
    static void ToTitle();
};

class Splash : public SplashSkipWatch {
    ENG_BEHAVIOUR(Splash)
  public:
    void Start() override;

  private:
    eng::Routine Run();
};

class SplashWebGL : public SplashSkipWatch {
    ENG_BEHAVIOUR(SplashWebGL)
  public:
    void Start() override;

  private:
    eng::Routine Run();
};
