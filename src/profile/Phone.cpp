/*
 * Chooses a tip and plays it as a timed conversation on the phone. Start asks GetTip for a tip,
 * which comes back through a callback, at once for a local one or after a web request, and SetTip
 * turns it into the ShowTip routine. ShowTip owns the timing and the two flags that the overlay
 * waits on, while Update only lays out the bubbles, reading the answer label's text to tell typing
 * from answered. A failed web request falls back to a local tip, and having no tip at all sets
 * both flags, so the scene change still goes on.
 */
#include "profile/Phone.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/tween/BlurFade.h"
#include "core/util/ExtensionMethods.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/platform/Http.h"
#include "engine/platform/Services.h"
#include "engine/platform/Settings.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"

namespace {
// A whole number written in decimal; anything else is a data error and fails the condition.
bool ReadCount(const PhoneTip::Prerequisite& p, int& out) {
    // The parse must use up the whole name: "12" gives 12, while "12a" stops early and an empty
    // name has no digits, so both are logged and refused.
    const char* end = p.name.data() + p.name.size();
    auto [at, error] = std::from_chars(p.name.data(), end, out);
    if (error == std::errc() && at == end) return true;
    eng::Log::Error(eng::LogText("Phone tip condition expected a whole number, found \"", p.name, "\""));
    return false;
}

// Counts inventory entries, not distinct items, and skips entries that have no item behind them.
int CountOwned(bool armour) {
    int n = 0;
    for (const auto& entry : Items::inventory) {
        if (!entry.item) continue;
        if (armour ? (entry.item->Is<Hat>() || entry.item->Is<Costume>()) : entry.item->Is<Weapon>()) ++n;
    }
    return n;
}

bool Holds(const PhoneTip::Prerequisite& p) {
    using Type = PhoneTip::PrerequisiteType;
    const auto& profile = SaveData::currentSaveProfile;
    int n = 0;
    switch (p.type) {
        case Type::targetScene:
            // Matches a fragment anywhere in the scene name, with case: "Race" fits "SwimRace" but
            // not "Embrace".
            return Transition::targetScene.find(p.name) != std::string::npos;
        case Type::objectiveCompleted:
            // The && keeps an unreadable number from being compared. The limit itself counts as
            // reached: with objective 4, the name "4" holds and "5" does not.
            return ReadCount(p, n) && profile.currentObjectiveID >= n;
        case Type::weaponCount:
            return ReadCount(p, n) && CountOwned(false) >= n;
        case Type::armourCount:
            return ReadCount(p, n) && CountOwned(true) >= n;
        case Type::jellyCoinCount:
            return ReadCount(p, n) && profile.jellyCoins >= n;
    }
    // Reached when the data holds a type outside the enum; the condition then fails, so the tip
    // stays out of the choice.
    return false;
}

std::string Clip(std::string text) {
    if (text.size() <= Phone::kMaxWebText) return text;
    eng::Log::Warning(
        eng::LogText("Phone: web tip text of ", text.size(), " bytes cut to ", Phone::kMaxWebText));
    // Steps back from byte 280 until the cut falls on the start of a character. With a three-byte
    // character at bytes 279 to 281, byte 280 is a continuation byte, so the cut moves to 279 and
    // the character is left out whole.
    size_t cut = Phone::kMaxWebText;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // whole characters
    return text.substr(0, cut);
}

// Width and height of a label's text, wrapped at `maxWidth`; the label is sized to fit it.
eng::Vec2 FitLabel(eng::Text& text, float maxWidth) {
    auto* rt = text.GetRectTransform();
    if (!rt) return {};
    rt->sizeDelta.x = maxWidth;
    float w = std::min(text.PreferredWidth(), maxWidth);
    // The width has to be set before the height is asked for, since wrapping decides the number of
    // lines. Rounding up and adding 1 keeps the text from wrapping in a box of exactly its own
    // width: 120.4 gives a box of 122, while 120.4 is what the caller gets.
    rt->sizeDelta.x = std::ceil(w) + 1;
    float h = text.PreferredHeight();
    rt->sizeDelta.y = h;
    return {w, h};
}
}  // namespace

bool Phone::IsSuitableTip(const PhoneTip& tip) {
    // A tip without conditions suits every change, as all_of is true for an empty list.
    return std::all_of(tip.prerequisites.begin(), tip.prerequisites.end(), Holds);
}

Phone::TipPtr Phone::GetLocalTip() {
    std::vector<TipPtr> suitable;
    for (const auto& tip : tips)
        if (IsSuitableTip(*tip)) suitable.push_back(tip);
    if (suitable.empty()) {
        eng::Log::Error(eng::LogText("Phone: no tip in \"", kTipFolder, "\" suits a change to \"",
                                     Transition::targetScene,
                                     "\"; the tip data needs one without conditions"));
        return nullptr;
    }
    TipPtr tip = ExtensionMethods::Shuffle(suitable).front();
    // The sender's name follows the tip's asset name. Both tests run, so a name holding both words
    // ends as "Master Dove"; with neither, the label keeps its text.
    if (nameText) {
        if (tip->Name().find("Training") != std::string::npos) nameText->text = "Trainer";
        if (tip->Name().find("Pro") != std::string::npos) nameText->text = "Master Dove";
    }
    return tip;
}

Phone::TipPtr Phone::ParseWebTip(const std::string& reply) {
    size_t bar = reply.find('|');
    if (bar == std::string::npos) return nullptr;
    size_t second = reply.find('|', bar + 1);
    auto tip = std::make_shared<PhoneTip>();
    tip->question = Clip(reply.substr(0, bar));
    // With "Why?|Because.|x" the bars are at 4 and 13, so the answer is the 13 - 4 - 1 = 8
    // characters between them. Without a second bar the rest of the reply is the answer. It goes
    // into pcAnswer, which GetAnswer returns while differentAnswerForMobile keeps its default of
    // false.
    tip->pcAnswer =
        Clip(reply.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1));
    return tip;
}

void Phone::GetTip(std::function<void(TipPtr)> callback) {
    float roll = eng::GlobalRandom().Value();
    // A roll above 0.85 picks the web, and only from objective 4 on; otherwise the callback runs
    // before GetTip returns, so callers must be ready for it by then.
    if (roll > 1 - kWebChance && SaveData::currentSaveProfile.currentObjectiveID > 3)
        StartRoutine(FetchWebTip(std::move(callback)));
    else
        callback(GetLocalTip());
}

eng::Routine Phone::FetchWebTip(std::function<void(TipPtr)> callback) {
    std::string url = eng::Settings::Get().Url("tips", kTipPath);
    if (url.empty()) {
        eng::Log::Warning("Phone: the tip host setting \"hosts.tips\" is unusable; showing a local tip");
        callback(GetLocalTip());
        co_return;
    }
    float timeout = eng::Settings::Get().Number("tips.timeoutSeconds", 4);
    // A tip is a line or two; anything longer is not a tip.
    eng::HttpCall call = eng::Http().Get(url, this, timeout, size_t{16} << 10);
    eng::HttpResult result = co_await call;
    eng::Log::Info(eng::LogText("Phone web tip reply: ", eng::Log::Digest(result.body)));
    TipPtr tip;
    if (result.IsNetworkError()) {
        eng::Log::Warning(
            eng::LogText("Phone: tip request failed (", result.error, "); showing a local tip"));
    } else if (result.Done()) {
        tip = ParseWebTip(result.body);
        if (tip && nameText) nameText->text = "Vantor Games";
    }
    // Covers a network error, an unfinished call and a reply without a bar alike: each leaves the
    // tip null and a local one takes its place.
    callback(tip ? tip : GetLocalTip());
}

void Phone::Start() {
    if (timeText) {
        auto& clock = eng::Service<eng::DeviceClock>();
        char time[8];
        // The clamps hold the text to five characters at most, such as "23:59", which fits the
        // eight-byte buffer with its terminator.
        std::snprintf(time, sizeof time, "%d:%02d", std::clamp(clock.LocalHour(), 0, 23),
                      std::clamp(clock.LocalMinute(), 0, 59));
        timeText->text = time;
    }
    // The list is static, so later phones find it filled and skip the load.
    if (tips.empty())
        for (const auto& tip : eng::GetAssets().LoadAll<PhoneTip>(kTipFolder)) tips.push_back(tip);
    // The curves must be ready before GetTip, because a local tip starts ShowTip, which evaluates
    // them, within that call.
    easeIn = ExtensionMethods::EaseIn();
    easeOut = ExtensionMethods::EaseOut();
    GetTip([this](TipPtr tip) { SetTip(std::move(tip)); });
    // Puts the phone 1080 units down at once; a web tip may take seconds, and nothing else moves
    // the phone until ShowTip runs.
    SetSlide(-kSlideDistance);
    ShowBattery();
}

void Phone::ShowBattery() {
    eng::PowerInfo power = eng::Service<eng::DeviceClock>().Battery();
    // Written as a negated test so that a NaN level is turned away along with 0 and below; the
    // battery display then stays as it was.
    if (!(power.level > 0)) return;
    float level = std::min(power.level, 1.0f);
    if (batteryLevel) {
        batteryLevel->SetSize({level * 31, 14});
        if (auto* image = batteryLevel->GetObject().Get<eng::Image>())
            image->color = chargeColours.Evaluate(level);
    }
    if (chargingIcon) chargingIcon->SetActive(power.charging);
}

void Phone::SetTip(TipPtr tip) {
    if (!tip) {
        // No tip suits this change: let the scene load and the screen uncover without the phone.
        readyToLoadScene = finished = true;
        return;
    }
    StartRoutine(ShowTip(std::move(tip)));
}

void Phone::SetSlide(float y) {
    if (auto* rt = GetObject().Get<eng::RectTransform>()) rt->anchoredPosition = {0, y};
}

// Slides in for half a second, types for 1 s, fades the answer in over 0.2 s, lets the scene load,
// waits out the reading time and slides away. It runs on unscaled time, so a time scale of 0 does
// not stall it.
eng::Routine Phone::ShowTip(TipPtr tip) {
    if (blueText) blueText->text = tip->question;
    float i = 0;
    while (i < 1) {
        float dt = eng::Time::unscaledDeltaTime();
        // Progress of 2 * dt takes the slide from 0 to 1 in half a second, about 30 frames at 60
        // per second. A frame of 0.1 s or longer adds nothing.
        if (dt < 0.1f) i += 2 * dt;  // the hitch of a scene load does not jump the slide
        SetSlide(-kSlideDistance * (1 - easeOut.Evaluate(std::min(i, 1.0f))));
        co_await eng::NextFrame{};
    }
    eng::WaitRealSeconds typing{1};
    co_await typing;
    if (greyText) {
        // Filling this label is also the signal for Update to hide the typing circles and grow the
        // bubble to the answer's size.
        greyText->text = tip->GetAnswer();
        ExtensionMethods::SetAlpha(*greyText, 0);
        ExtensionMethods::FadeIn(*greyText, 0.2f);
    }
    eng::WaitRealSeconds settle{0.2f};
    co_await settle;
    readyToLoadScene = true;
    eng::WaitRealSeconds reading{tip->GetReadTime()};
    co_await reading;
    i = 0;
    for (;;) {
        i += 2 * eng::Time::unscaledDeltaTime();
        SetSlide(-kSlideDistance * easeIn.Evaluate(std::min(i, 1.0f)));
        // Tested after SetSlide, so the last position, with i clamped to 1, is applied before the
        // loop ends.
        if (i >= 1) break;
        co_await eng::NextFrame{};
    }
    finished = true;
}

void Phone::Update() {
    constexpr float kMaxBubbleText = 290;  // the phone's screen is 426 units wide
    if (blueText && blueBubble) {
        eng::Vec2 size = FitLabel(*blueText, kMaxBubbleText);
        if (auto* rt = blueText->GetRectTransform()) rt->anchoredPosition.x = x;
        blueBubble->SetSize({size.x + 50, size.y + 40});
    }
    bool typing = !greyText || greyText->text.empty();
    if (!typing) {
        eng::Vec2 size = FitLabel(*greyText, kMaxBubbleText);
        targetGreyBubbleSize = {size.x + 50, size.y + 40};
    } else {
        targetGreyBubbleSize = {110, 60};
    }
    if (circles) circles->SetActive(typing);
    if (greyBubble) {
        eng::Vec2 size = greyBubble->Size();
        // Covers half of the remaining distance each frame: a height going from 60 to 100 passes
        // 80, 90 and 95. The messages then rise by what the bubble has beyond its typing height of
        // 60.
        greyBubble->SetSize(size + (targetGreyBubbleSize - size) / 2);
        if (messages) messages->anchoredPosition = {0, greyBubble->Size().y - 60};
    }
}

// The local tips are loaded once and kept for the program.
ENG_STATE_RESET(program, "Phone tips", [] { Phone::tips.clear(); });

ENG_REGISTER(Phone, void, [](eng::TypeBuilder<Phone>& t) {
    t.Field("x", &Phone::x)
        .Field("readyToLoadScene", &Phone::readyToLoadScene)
        .Field("finished", &Phone::finished);
})
