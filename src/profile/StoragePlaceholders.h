#pragma once
// Behaviours older scenes still hold: a console save storage that was never filled in, and empty
// online and event hooks.
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

class SimpleStorage : public eng::Behaviour {
    ENG_BEHAVIOUR(SimpleStorage)
  public:
    static constexpr const char* kContainerName = "MyContainer";
    static constexpr const char* kBufferName = "StringBuffer";
    static constexpr const char* kSaveText = "TextToSave";
    static constexpr int kMaxSaveSize = 16384;
    static inline SimpleStorage* instance = nullptr;
    int mUserId = 0;

    // Nothing of it is used: its object goes as soon as it is made.
    void Awake() override;
    void SaveData(const std::string& dataString) {}
    void LoadData(const std::function<void(const std::string&)>& callBack) {}
    void DeleteData() {}
};

class Online : public eng::Behaviour {
    ENG_BEHAVIOUR(Online)
};

class EventTracker : public eng::Behaviour {
    ENG_BEHAVIOUR(EventTracker)
  public:
    void Start() override {}
    void Update() override {}
};
