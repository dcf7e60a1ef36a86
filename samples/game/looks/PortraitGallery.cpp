// "PortraitGallery": cards of live duck portraits with their owners' savings in coins, a
// full-body portrait, a happy one, and a large dye-shop portrait whose hat keeps changing colour.
#include "engine/math/Random.h"
#include "looks/AvatarGenerator.h"
#include "looks/LooksUi.h"
#include "looks/VavoRig.h"
#include "profile/Coins.h"

namespace {
using namespace looksui;
const eng::Color kInk{0.23f, 0.17f, 0.14f, 1};
const eng::Color kCard{1.0f, 0.97f, 0.90f, 1};
const eng::Color kFrame{0.72f, 0.88f, 0.97f, 1};

// Steps the large portrait's hat through its colours, as the dye shop's buttons would.
class PortraitDyeCycler : public eng::Behaviour {
    ENG_BEHAVIOUR(PortraitDyeCycler)
  public:
    AvatarGenerator* generator = nullptr;
    void Update() override {
        timer_ += eng::Time::deltaTime();
        if (timer_ < 1.2f || !generator || !generator->currentAvatar) return;
        timer_ = 0;
        VavoAppearance& look = generator->currentAvatar->appearance;
        look.hatColourID = (look.hatColourID + 1) % 6;
        look.costumeColourID = (look.costumeColourID + 1) % 6;
    }

  private:
    float timer_ = 0;
};

AvatarGenerator* PortraitIn(eng::Engine& e, eng::Object* card, float x, float y, float size, bool small) {
    eng::Object* frame = Box(e, card, "Frame", x, y, size, size);
    Panel(frame, kFrame);
    eng::Object* shot = Box(e, frame, "Portrait", 0, 0, size, size);
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    auto* generator = shot->AddBehaviour<AvatarGenerator>();
    generator->small = small;
    return generator;
}

void BuildPortraitGallery(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.98f, 0.86f, 0.62f, 1});
    eng::Object* title = Box(e, screen.canvas, "Title", 60, 30, 1800, 90);
    Label(title, "<b>Duck portraits</b>", 64, eng::TextAnchor::MiddleLeft, kInk);

    eng::Random random(77);
    const int savings[] = {0, 1234, 1004, 105, 100, 57};
    for (int i = 0; i < 6; ++i) {
        const float x = 60 + (i % 3) * 370.0f, y = 150 + (i / 3) * 450.0f;
        eng::Object* card = Box(e, screen.canvas, "Card", x, y, 340, 420);
        Panel(card, kCard);
        AvatarGenerator* g = PortraitIn(e, card, 30, 24, 280, true);
        const VavoAppearance look = vavo::RandomDressedLook(random, 0.6f, 0.7f);
        g->Generate(look, i == 1, i == 4);
        eng::Object* name = Box(e, card, "Name", 10, 310, 320, 50);
        Label(name, "<b>" + look.GetName(i) + "</b>", 30, eng::TextAnchor::MiddleCenter, kInk)->wrap = false;
        // The coin colours are made for dark backgrounds.
        eng::Object* coins = Box(e, card, "Coins", 20, 360, 300, 46);
        Panel(coins, kInk);
        eng::Text* t = Label(coins, Coins::GetCoinString(savings[i], i % 2 == 0), 32,
                             eng::TextAnchor::MiddleCenter, kInk);
        t->spriteAsset = "Ui/Coins";
    }

    eng::Object* big = Box(e, screen.canvas, "Dye Card", 1200, 150, 660, 870);
    Panel(big, kCard);
    AvatarGenerator* dye = PortraitIn(e, big, 30, 30, 600, false);
    VavoAppearance look = vavo::RandomDressedLook(random, 0.6f, 0.7f);
    look.hatID = 5;
    look.costumeID = 5;
    dye->GenerateLargeForDyeShop(look, nullptr, true);
    big->AddBehaviour<PortraitDyeCycler>()->generator = dye;
    eng::Object* caption = Box(e, big, "Caption", 20, 650, 620, 80);
    Label(caption, "<b>Dye shop preview</b>", 40, eng::TextAnchor::MiddleCenter, kInk);
    eng::Object* price = Box(e, big, "Price", 40, 740, 580, 80);
    Panel(price, kInk);
    Label(price,
          "Each dye " + Coins::GetCoinString(250, false) + "   " + Coins::GetCoinCollectString(35) + "   " +
              Coins::GetJellyString(3),
          36, eng::TextAnchor::MiddleCenter, eng::Color::White())
        ->spriteAsset = "Ui/Coins";
}
}  // namespace

ENG_REGISTER(PortraitDyeCycler, void, nullptr)
ENG_SCENE("PortraitGallery", -1, BuildPortraitGallery)
