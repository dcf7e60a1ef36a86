/*
 * Passes quest and objective notices to whichever hooks are installed, or to the log when a hook
 * is empty. A static initialiser installs hooks that forward to Message, and a later Install call
 * replaces both at once.
 */
#include "profile/QuestNotices.h"

#include "core/ui/Message.h"
#include "engine/core/Log.h"

namespace {
// A function-local static exists as soon as it is first asked for, so Install can already run
// during static initialisation.
QuestNotices::MessageHook& MessageTarget() {
    static QuestNotices::MessageHook hook;
    return hook;
}
QuestNotices::ObjectiveHook& ObjectiveTarget() {
    static QuestNotices::ObjectiveHook hook;
    return hook;
}

// Copies every field into a shared object of its own, so the message does not depend on the
// caller's notice, which may be a temporary.
std::shared_ptr<const MessageInfo> FromNotice(const QuestNotice& notice) {
    auto info = std::make_shared<MessageInfo>();
    info->topTitle = notice.topTitle;
    info->topSubtitle = notice.topSubtitle;
    info->midSubtitle = notice.middleSubtitle;
    info->colour = notice.colour;
    info->topIcon = notice.topIcon;
    for (const auto& icon : notice.icons) {
        MessageInfo::IconArea area;
        area.iconSubtitle = icon.subtitle;
        area.icon = icon.icon;
        info->iconArea.push_back(std::move(area));
    }
    return info;
}

// The quest and objective operations reach the screen through their hook from the start.
[[maybe_unused]] const bool kHooked = [] {
    QuestNotices::Install([](const QuestNotice& notice) { Message::ShowMessage(FromNotice(notice)); },
                          [](const std::string& text) { Message::ShowObjectiveMessage(text); });
    return true;
}();
}  // namespace

void QuestNotices::Install(MessageHook message, ObjectiveHook objective) {
    MessageTarget() = std::move(message);
    ObjectiveTarget() = std::move(objective);
}

void QuestNotices::ShowMessage(const QuestNotice& notice) {
    // Calling an empty std::function throws, so the hook is tested first.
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
