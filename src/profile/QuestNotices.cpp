#include "profile/QuestNotices.h"

#include "engine/core/Log.h"

namespace {
QuestNotices::MessageHook& MessageTarget() {
    static QuestNotices::MessageHook hook;
    return hook;
}
QuestNotices::ObjectiveHook& ObjectiveTarget() {
    static QuestNotices::ObjectiveHook hook;
    return hook;
}
}  // namespace

void QuestNotices::Install(MessageHook message, ObjectiveHook objective) {
    MessageTarget() = std::move(message);
    ObjectiveTarget() = std::move(objective);
}

void QuestNotices::ShowMessage(const QuestNotice& notice) {
    if (MessageTarget()) {
        MessageTarget()(notice);
        return;
    }
    eng::Log::Info(
        eng::LogText("Message (no pop-up queue yet): ", notice.topTitle, " - ", notice.topSubtitle));
}

void QuestNotices::ShowObjectiveMessage(const std::string& text) {
    if (ObjectiveTarget()) {
        ObjectiveTarget()(text);
        return;
    }
    eng::Log::Info(eng::LogText("Objective (no pop-up queue yet): ", text));
}
