#pragma once
// Full-screen notices, first in first out, one at a time; each stops the game until the player
// dismisses it. Quest and objective banners skip the queue, play a stinger and close by
// themselves. A notice and a banner may be up together: time restarts only when the last of them
// closes, and a queued notice waits while a banner shows.
#include <deque>
#include <memory>
#include <string>

#include "core/tween/UIAnimationGroup.h"
#include "core/ui/MessageInfo.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/UI.h"

class Message : public eng::Behaviour {
    ENG_BEHAVIOUR(Message)
  public:
    using InfoPtr = std::shared_ptr<const MessageInfo>;
    static constexpr const char* kNoticeTemplate = "Message";
    static constexpr const char* kQuestTemplate = "QuestMessage";
    static constexpr const char* kObjectiveTemplate = "ObjectiveMessage";
    static constexpr const char* kItemNotice = "Messages/Item Pick Up";

    static inline eng::Ref<Message> instance;
    static inline std::deque<InfoPtr> messageQueue;
    // A queued notice is on screen (pause buttons close it instead of pausing).
    static inline bool showing = false;
    // Banners on screen; they have their own count so they never release a notice's pause.
    static inline int bannersShowing = 0;
    // The next queued notice waits until this has run below 0 (real seconds).
    static inline float delay = 0;

    eng::ObjectRef message;  // the pop-up opened last

    static void ShowMessage(InfoPtr messageInfo);
    static void ShowMessage(InfoPtr messageInfo, float delay);
    static void ShowMessage(const std::string& text);
    static void ShowMessage(const std::string& title, const std::string& body);
    static std::shared_ptr<MessageInfo> DefaultMessage();
    // Queues the "Item Pick Up" notice filled in for the item (a copy per notice).
    static void ItemMessage(const MessageItem& item);
    static void ShowQuestMessage(const std::string& questName);
    static void ShowObjectiveMessage(const std::string& objective);
    static void CloseMessage();
    // Restarts time unless another pop-up still holds it; `banner` names the one asking.
    static void Resume(bool banner);
    // Empties the queue and forgets the pop-ups (a new run, or a test).
    static void Reset();

    void Update() override;
    void OnDestroy() override;

  private:
    static Message& EnsureInstance();
    static void ShowBanner(const char* templateName, const std::string& text);
};

// The behaviour on the three pop-up templates.
class MessageObject : public eng::Behaviour {
    ENG_BEHAVIOUR(MessageObject)
  public:
    eng::Ref<eng::Text> topTitle, topSubtitle, midTitle, midRTitle, midLTitle, midSubtitle, callToAction;
    eng::Ref<eng::Image> topIcon, midIcon, midRIcon, midLIcon, midColourIcon, lColourIcon, rColourIcon, blur;
    eng::ObjectRef left, right, mid;
    eng::Ref<eng::Canvas> canvas;
    bool showing = false;
    bool readyToDismiss = false;
    Message::InfoPtr messageInfo;
    float delay = 0.5f;
    bool hiding = false;
    bool questMessage = false;  // set on the two banner templates
    UIAnimationGroup animationGroup;

    void Init(Message::InfoPtr info);
    void Init(const std::string& questName);
    void Hide();
    void Close();

    void Update() override;
    void OnDestroy() override;

  private:
    void Open();
    void Release();
    bool released_ = false;
};
