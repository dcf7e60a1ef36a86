/*
 * Shows queued notices one at a time with the game's time stopped, and banners at once beside that
 * queue. ShowMessage adds to a queue shared by the whole program and makes sure a live Message
 * exists; its Update opens the front notice when no pop-up is up and the delay has run out.
 * CloseMessage asks the latest pop-up to hide, and Resume restarts time only when no other pop-up
 * still holds it.
 */
#include "core/ui/Message.h"

#include "core/audio/Music.h"
#include "core/input/Input2.h"
#include "core/util/CameraFinder.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/data/AssetStore.h"

ENG_REGISTER(Message, void, nullptr)
ENG_REGISTER(MessageObject, void, nullptr)

// The notice queue outlives scenes and games.
ENG_STATE_RESET(program, "Notices", [] { Message::Reset(); });
ENG_ASSET_KIND(MessageInfo, eng::Asset, "MessageInfo")

std::string MessageInfo::callToAction() const {
    return Input2::GetString("PRESS A TO CONTINUE", "TAP TO CONTINUE", "PRESS A TO CONTINUE",
                             "PRESS SPACE TO CONTINUE", "CLICK TO CONTINUE");
}

// The host is normally the camera's object, so the instance can vanish with a scene. The queue is
// static and survives that; the next call here creates a new instance, which carries on with the
// waiting notices.
Message& Message::EnsureInstance() {
    if (Message* live = instance.Get()) return *live;
    eng::Object* host = nullptr;
    if (eng::Camera* camera = CameraFinder::GetCamera()) {
        host = camera->ObjectPtr();
    } else {
        eng::Log::Warning(
            "Message: expected a main camera to carry the notice queue, found none; using an object of its "
            "own");
        host = eng::CreateObject("Messages");
    }
    Message* created = host->AddBehaviour<Message>();
    instance = created;
    return *created;
}

void Message::ShowMessage(InfoPtr messageInfo) {
    if (!messageInfo) {
        eng::Log::Error("Message: expected a notice to show, found none; a default notice is shown");
        messageInfo = DefaultMessage();
    }
    // Without an engine the notice is still queued, but nothing shows it until a later call
    // creates an instance.
    if (eng::Engine::CurrentOrNull()) EnsureInstance();
    messageQueue.push_back(std::move(messageInfo));
}

void Message::ShowMessage(InfoPtr messageInfo, float newDelay) {
    // One delay serves the whole queue: this overwrites whatever was left of it and also holds
    // back notices already waiting.
    delay = newDelay;
    ShowMessage(std::move(messageInfo));
}

void Message::ShowMessage(const std::string& text) {
    auto info = DefaultMessage();
    info->topTitle = text;
    ShowMessage(InfoPtr(std::move(info)));
}

void Message::ShowMessage(const std::string& title, const std::string& body) {
    auto info = DefaultMessage();
    info->topTitle = title;
    info->midSubtitle = body;
    ShowMessage(InfoPtr(std::move(info)));
}

std::shared_ptr<MessageInfo> Message::DefaultMessage() {
    eng::Log::Info("default message");
    auto info = std::make_shared<MessageInfo>();
    info->topIcon = eng::SpriteRef("ImageMissing");
    return info;
}

void Message::ItemMessage(const MessageItem& item) {
    eng::Log::Info("Showing item message");
    std::shared_ptr<MessageInfo> info;
    if (auto loaded = eng::GetAssets().TryLoad(kItemNotice); loaded && loaded->Is<MessageInfo>()) {
        // Each notice gets its own copy, so two queued pick-ups show their own items.
        info = eng::CopyAsset(static_cast<const MessageInfo&>(*loaded));
    } else {
        eng::Log::Error(eng::LogText("Message: expected the notice asset \"", kItemNotice,
                                     "\", found none; a default notice is shown"));
        info = DefaultMessage();
    }
    // The code below writes to the first icon area, so an asset or default notice without one gets
    // an empty one.
    if (info->iconArea.empty()) info->iconArea.emplace_back();
    info->midSubtitle = item.description;
    MessageInfo::IconArea& area = info->iconArea[0];
    area.icon = item.icon;
    area.iconSubtitle = item.name;
    area.colourIcon = item.colourIcon;
    // An item without a colour keeps the one from the notice asset.
    if (item.colour) area.colour = *item.colour;
    ShowMessage(InfoPtr(std::move(info)));
}

// Banners ignore the queue and its delay, and are dropped rather than stored when no engine is
// running.
void Message::ShowBanner(const char* templateName, const std::string& text) {
    if (!eng::Engine::CurrentOrNull()) return;
    Message& queue = EnsureInstance();
    eng::Object* popup = eng::Templates::Instantiate(templateName);
    MessageObject* object = popup ? popup->Get<MessageObject>() : nullptr;
    if (!object) {
        eng::Log::Error(eng::LogText("Message: expected the template \"", templateName,
                                     "\" with a pop-up on it, found none; banner \"", text, "\" not shown"));
        if (popup) eng::Destroy(popup);
        return;
    }
    // Only the newest pop-up is remembered, so a banner opened over a notice becomes the one
    // CloseMessage hides.
    queue.message = popup;
    object->Init(text);
    Music::DipMusicAndPlay("New Quest");
}

void Message::ShowQuestMessage(const std::string& questName) {
    ShowBanner(kQuestTemplate, questName);
}

void Message::ShowObjectiveMessage(const std::string& objective) {
    ShowBanner(kObjectiveTemplate, objective);
}

void Message::CloseMessage() {
    Message* live = instance.Get();
    if (!live) return;
    if (eng::Object* popup = live->message.Get())
        if (auto* object = popup->Get<MessageObject>()) object->Hide();
}

void Message::Resume(bool banner) {
    // A closing banner is expected to be still counted, hence `> 1`: with two banners up time
    // stays as it is, with one and no notice it returns to 1. A closing notice looks only at the
    // banners, so its own `showing` flag does not hold it back.
    bool othersHold = banner ? showing || bannersShowing > 1 : bannersShowing > 0;
    if (!othersHold) eng::Time::SetTimeScale(1);
}

void Message::Reset() {
    messageQueue.clear();
    showing = false;
    bannersShowing = 0;
    delay = 0;
    instance = nullptr;
}

void Message::Update() {
    if (instance.Get() != this) return;  // a queue left behind by a reset
    // Unscaled time is needed because a notice sets the time scale to 0, which would freeze a
    // scaled countdown.
    delay -= eng::Time::unscaledDeltaTime();
    // The delay must drop below zero, so a delay of 2 opens the notice on the first update after
    // more than two real seconds.
    if (messageQueue.empty() || showing || bannersShowing > 0 || delay >= 0) return;
    eng::Object* popup = eng::Templates::Instantiate(kNoticeTemplate);
    MessageObject* object = popup ? popup->Get<MessageObject>() : nullptr;
    if (!object) {
        eng::Log::Error(eng::LogText("Message: expected the template \"", kNoticeTemplate,
                                     "\" with a pop-up on it, found none; the queue waits"));
        if (popup) eng::Destroy(popup);
        // The notice has not been taken off the queue yet, so it is retried in about a second, and
        // the error is not logged on every frame.
        delay = 1;
        return;
    }
    showing = true;
    // The pointer is copied first because `pop_front` destroys the queue's own element.
    InfoPtr next = messageQueue.front();
    messageQueue.pop_front();
    message = popup;
    object->Init(std::move(next));
    eng::Time::SetTimeScale(0);
}

void Message::OnDestroy() {
    // An old instance destroyed after its replacement was made must not clear the pointer to the
    // new one.
    if (instance.Get() == this) instance = nullptr;
}
