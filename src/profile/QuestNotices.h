#pragma once
// What the quest and objective operations put on screen. The pop-up queue is installed here from
// the start; tests may install hooks of their own, and with no hook the notices are only logged.
#include <functional>
#include <string>
#include <vector>

#include "engine/data/Refs.h"
#include "engine/math/Color.h"

struct QuestNotice {
    struct IconArea {
        std::string subtitle;
        eng::SpriteRef icon;
    };
    std::string topTitle;
    std::string topSubtitle;
    std::string middleSubtitle;
    eng::Color colour = eng::Color::White();
    eng::SpriteRef topIcon;
    std::vector<IconArea> icons;
};

namespace QuestNotices {
using MessageHook = std::function<void(const QuestNotice&)>;
using ObjectiveHook = std::function<void(const std::string&)>;

// Either hook may be empty; the previous ones are replaced.
void Install(MessageHook message, ObjectiveHook objective);
void ShowMessage(const QuestNotice& notice);
void ShowObjectiveMessage(const std::string& text);
}  // namespace QuestNotices
