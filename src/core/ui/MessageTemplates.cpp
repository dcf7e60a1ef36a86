// The pop-up templates: the queued notice ("Message") and the two banners ("QuestMessage",
// "ObjectiveMessage"), laid out on the 1920 by 1080 canvas over a frosted backdrop.
#include "core/ui/Kit.h"
#include "core/ui/Message.h"

namespace {
constexpr int kPopupOrder = 200;

// Makes a square picture with no sprite yet; the notice's icons get theirs in MessageObject::Init,
// the banner's badge in BuildBanner.
eng::Image* Icon(eng::Object* parent, const char* name, eng::Vec2 at, float size) {
    return kit::Picture(kit::Node(parent, name, at, {size, size}), "");
}

struct Slot {
    eng::Object* root;
    eng::Image* icon;
    eng::Image* colourIcon;
    eng::Text* title;
};

// The parts are placed relative to the slot's centre. The badge ends at 30 - 100 = -70 and the
// title starts at -115 + 30 = -85, which leaves 15 units between them. The colour swatch has the
// same place and size as the icon, so it lies exactly over it.
Slot MakeSlot(eng::Object* parent, const char* name, float x) {
    Slot s;
    s.root = kit::Node(parent, name, {x, 40}, {260, 300});
    eng::Object* badge = kit::Node(s.root, "Badge", {0, 30}, {200, 200});
    kit::AddImage(badge, "Ui/Message Slot")->raycastTarget = false;
    s.icon = Icon(s.root, "Icon", {0, 30}, 140);
    s.colourIcon = Icon(s.root, "Colour", {0, 30}, 140);
    s.title = kit::Label(s.root, "Title", "", 34, {0, -115}, {280, 60}, palette::ink);
    return s;
}

// Sets the two references that MessageObject::Open uses, canvas and blur, and hands the behaviour
// back through the reference so the caller can wire the rest.
eng::Object* PopupRoot(const char* name, MessageObject*& object) {
    eng::Object* root = kit::CanvasRoot(name, kPopupOrder);
    object = root->AddBehaviour<MessageObject>();
    object->canvas = root->Get<eng::Canvas>();
    object->blur = kit::Blur(root);
    return root;
}

eng::Object* BuildNotice(eng::Engine&) {
    MessageObject* m = nullptr;
    eng::Object* root = PopupRoot("Message", m);

    // Dark cards under the tinted lines, so any notice colour reads.
    eng::Object* top = kit::Card(root, "Top", {0, 330}, {1160, 250}, palette::night);
    m->topIcon = Icon(top, "Top Icon", {-450, 0}, 160);
    m->topTitle = kit::Label(top, "Top Title", "", 76, {70, 38}, {900, 100}, palette::cream);
    // The ink here is only a starting colour: Init replaces it with the notice's own, as it does
    // for the middle subtitle and the call to action.
    m->topSubtitle = kit::Label(top, "Top Subtitle", "", 46, {70, -52}, {900, 70}, palette::ink);

    eng::Object* middle = kit::Card(root, "Middle", {0, -95}, {1160, 470}, palette::white);
    // Slots 260 wide at steps of 330 leave gaps of 70. Init moves the middle and right ones when
    // there are just two entries.
    Slot left = MakeSlot(middle, "Left", -330);
    Slot mid = MakeSlot(middle, "Mid", 0);
    Slot right = MakeSlot(middle, "Right", 330);
    m->left = left.root;
    m->mid = mid.root;
    m->right = right.root;
    m->midLIcon = left.icon;
    m->lColourIcon = left.colourIcon;
    m->midLTitle = left.title;
    m->midIcon = mid.icon;
    m->midColourIcon = mid.colourIcon;
    m->midTitle = mid.title;
    m->midRIcon = right.icon;
    m->rColourIcon = right.colourIcon;
    m->midRTitle = right.title;
    // The strip spans -222 to -122 inside the card, while the slots end at 40 - 150 = -110, so the
    // subtitle stays clear of the item titles.
    eng::Object* strip = kit::Node(middle, "Subtitle Strip", {0, -172}, {1100, 100});
    kit::Rounded(strip, palette::night)->raycastTarget = false;
    m->midSubtitle = kit::Label(strip, "Mid Subtitle", "", 38, {0, 0}, {1060, 100}, palette::ink,
                                eng::TextAnchor::MiddleCenter, false);

    eng::Object* prompt = kit::Card(root, "Prompt", {0, -430}, {620, 96}, palette::night);
    m->callToAction = kit::Label(prompt, "Call To Action", "", 40, {0, 0}, {600, 90}, palette::cream);

    using P = UIAnimationGroup::Position;
    // Open and Hide play this group in its two directions. The blur is not part of it, because
    // Update fades that by itself.
    m->animationGroup.animations = {
        {top, P::top, P::top}, {middle, P::left, P::right}, {prompt, P::bottom, P::bottom}};
    return root;
}

// Only midTitle is wired among the text fields, since the Init overload that takes a string writes
// no other. The heading, icon and ribbon colour are fixed when the banner is built.
eng::Object* BuildBanner(const char* name, const char* heading, const char* icon, eng::Color ribbon) {
    MessageObject* m = nullptr;
    eng::Object* root = PopupRoot(name, m);
    // Makes Update close the pop-up on its timer and Release lower the banner count instead of
    // clearing the notice flag.
    m->questMessage = true;
    eng::Object* banner = kit::Node(root, "Banner", {0, 300}, {1400, 300});
    kit::AddImage(banner, "Ui/Banner", ribbon)->raycastTarget = false;
    eng::Image* badge = Icon(banner, "Icon", {-470, 20}, 130);
    badge->sprite = eng::Sprites::Load(icon);
    kit::Label(banner, "Heading", heading, 44, {60, 62}, {900, 60}, palette::white.WithAlpha(0.92f));
    m->midTitle = kit::Label(banner, "Title", "", 64, {60, -8}, {960, 90}, palette::cream);
    using P = UIAnimationGroup::Position;
    m->animationGroup.animations = {{banner, P::top, P::top}};
    return root;
}

eng::Object* BuildQuestBanner(eng::Engine&) {
    return BuildBanner("QuestMessage", "NEW QUEST", "Scroll Icon", {0.93f, 0.45f, 0.3f, 1});
}

eng::Object* BuildObjectiveBanner(eng::Engine&) {
    return BuildBanner("ObjectiveMessage", "NEW OBJECTIVE", "Ui/Flag Icon", {0.3f, 0.6f, 0.85f, 1});
}
}  // namespace

ENG_TEMPLATE(Message::kNoticeTemplate, BuildNotice)
ENG_TEMPLATE(Message::kQuestTemplate, BuildQuestBanner)
ENG_TEMPLATE(Message::kObjectiveTemplate, BuildObjectiveBanner)
