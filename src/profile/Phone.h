#pragma once
// The phone of the transition overlay: switched on while the screen is covered for a scene change,
// it shows the device's clock and battery, slides up, receives a tip question, "types", shows the
// answer and slides away. It paces the change: the overlay loads the next scene once
// `readyToLoadScene` is set and uncovers once `finished` is. Now and then the tip comes from the
// maker's tip server instead of the tips the game carries.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "profile/PhoneTip.h"

namespace eng {
class Text;
class RectTransform;
}  // namespace eng

class Phone : public eng::Behaviour {
    ENG_BEHAVIOUR(Phone)
  public:
    using TipPtr = std::shared_ptr<const PhoneTip>;

    static constexpr const char* kTipFolder = "PhoneTips";
    static constexpr const char* kTipPath = "/FennickBrackwellVantorMessage.php";
    static constexpr float kWebChance = 0.15f;  // of scene changes, once past the first objectives
    static constexpr float kSlideDistance = 1080;
    // A web side longer than this is cut, so a runaway reply cannot fill the screen.
    static constexpr size_t kMaxWebText = 280;

    eng::Ref<eng::Text> timeText, blueText, greyText, nameText;
    eng::Ref<eng::RectTransform> blueBubble, greyBubble, batteryLevel, messages;
    eng::Gradient chargeColours;
    eng::ObjectRef circles;  // the typing indicator
    eng::ObjectRef chargingIcon;
    float x = 0;  // sideways nudge of the question inside its bubble

    eng::Vec2 targetGreyBubbleSize{110, 60};
    eng::AnimationCurve easeIn, easeOut;
    bool readyToLoadScene = false;
    bool finished = false;

    static inline std::vector<TipPtr> tips;  // every local tip, loaded once

    // Picks the tip's source and hands the tip over, at once or when the web reply is in.
    void GetTip(std::function<void(TipPtr)> callback);
    // A random suitable local tip (null only when the tip data leaves a scene change without one).
    TipPtr GetLocalTip();
    static bool IsSuitableTip(const PhoneTip& tip);
    void SetTip(TipPtr tip);
    // Makes the tip of a reply "question|answer[|...]"; null when the reply holds no bar.
    static TipPtr ParseWebTip(const std::string& reply);

    void Start() override;
    void Update() override;

  private:
    eng::Routine FetchWebTip(std::function<void(TipPtr)> callback);
    eng::Routine ShowTip(TipPtr tip);
    void SetSlide(float y);
    void ShowBattery();
};
