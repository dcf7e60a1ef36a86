// "PortraitGallery": cards of live duck portraits with their owners' savings in coins, a
// full-body portrait, a happy one, and a large dye-shop portrait whose hat keeps changing colour.
#include "core/ui/Kit.h"
#include "engine/math/Random.h"
#include "looks/AvatarGenerator.h"
#include "looks/VavoRig.h"
#include "profile/Coins.h"

namespace {
const eng::Color kFrame{0.72f, 0.88f, 0.97f, 1};

// Steps the large portrait's hat through its colours, as the dye shop's buttons would.
class PortraitDyeCycler : public eng::Behaviour {
    ENG_BEHAVIOUR(PortraitDyeCycler)
  public:
    AvatarGenerator* generator = nullptr;
    void Update() override {
        timer_ += eng::Time::deltaTime();
        // The timer is cleared only once an avatar exists, so if the portrait takes longer than
        // 1.2 s to appear, the first colour step comes on the first update that finds it.
        if (timer_ < 1.2f || !generator || !generator->currentAvatar) return;
        timer_ = 0;
        // A reference into the live avatar's look: the steps below change it in place, without
        // generating the portrait again.
        VavoAppearance& look = generator->currentAvatar->appearance;
        // Wraps within 0 to 5, so 5 is followed by 0. Hat and costume step together and keep their
        // distance from each other round the cycle.
        look.hatColourID = (look.hatColourID + 1) % 6;
        look.costumeColourID = (look.costumeColourID + 1) % 6;
    }

  private:
    float timer_ = 0;
};

// Builds the frame and the portrait area at the same size but draws no duck: the caller still has
// to call one of the generator's Generate methods, by which time `small` is already set.
AvatarGenerator* PortraitIn(eng::Engine& e, eng::Object* card, float x, float y, float size, bool small) {
    eng::Object* frame = kit::TopLeft(card, "Frame", x, y, size, size);
    kit::Rounded(frame, kFrame);
    eng::Object* shot = kit::TopLeft(frame, "Portrait", 0, 0, size, size);
    shot->AddBehaviour<eng::RawImage>()->raycastTarget = false;
    auto* generator = shot->AddBehaviour<AvatarGenerator>();
    generator->small = small;
    return generator;
}

void BuildPortraitGallery(eng::Engine& e) {
    eng::ScreenSetup screen = eng::CreateScreen(e, {0.98f, 0.86f, 0.62f, 1});
    eng::Object* title = kit::TopLeft(screen.canvas, "Title", 60, 30, 1800, 90);
    kit::AddText(title, "<b>Duck portraits</b>", 64, palette::ink, eng::TextAnchor::MiddleLeft, false);

    // A fixed seed gives the same ducks on each run. The dye card draws from the same sequence
    // after the six cards, so adding a card or another draw changes its duck too.
    eng::Random random(77);
    // One amount per card; the length has to match the loop's count of six.
    const int savings[] = {0, 1234, 1004, 105, 100, 57};
    for (int i = 0; i < 6; ++i) {
        // Three cards to a row, using integer division for the row: card 4 lands in column 1, row
        // 1, at x = 60 + 370 = 430 and y = 150 + 450 = 600.
        const float x = 60 + (i % 3) * 370.0f, y = 150 + (i / 3) * 450.0f;
        eng::Object* card = kit::TopLeft(screen.canvas, "Card", x, y, 340, 420);
        kit::Rounded(card, palette::cream);
        AvatarGenerator* g = PortraitIn(e, card, 30, 24, 280, true);
        const VavoAppearance look = vavo::RandomDressedLook(random, 0.6f, 0.7f);
        g->Generate(look, i == 1, i == 4);
        eng::Object* name = kit::TopLeft(card, "Name", 10, 310, 320, 50);
        kit::AddText(name, "<b>" + look.GetName(i) + "</b>", 30, palette::ink, eng::TextAnchor::MiddleCenter,
                     false)
            ->wrap = false;
        // The coin colours are made for dark backgrounds.
        eng::Object* coins = kit::TopLeft(card, "Coins", 20, 360, 300, 46);
        kit::Rounded(coins, palette::ink);
        eng::Text* t = kit::AddText(coins, Coins::GetCoinString(savings[i], i % 2 == 0), 32, palette::ink,
                                    eng::TextAnchor::MiddleCenter, false);
        t->spriteAsset = "Ui/Coins";
    }

    // As tall as both rows of cards together: they end at 600 + 420 = 1020, and so does this one
    // at 150 + 870.
    eng::Object* big = kit::TopLeft(screen.canvas, "Dye Card", 1200, 150, 660, 870);
    kit::Rounded(big, palette::cream);
    AvatarGenerator* dye = PortraitIn(e, big, 30, 30, 600, false);
    VavoAppearance look = vavo::RandomDressedLook(random, 0.6f, 0.7f);
    // Set after the random draw, so the preview has this hat and costume whatever the draw gave,
    // while the rest of the look stays random.
    look.hatID = 5;
    look.costumeID = 5;
    dye->GenerateLargeForDyeShop(look, nullptr, true);
    big->AddBehaviour<PortraitDyeCycler>()->generator = dye;
    eng::Object* caption = kit::TopLeft(big, "Caption", 20, 650, 620, 80);
    kit::AddText(caption, "<b>Dye shop preview</b>", 40, palette::ink, eng::TextAnchor::MiddleCenter, false);
    eng::Object* price = kit::TopLeft(big, "Price", 40, 740, 580, 80);
    kit::Rounded(price, palette::ink);
    kit::AddText(price,
                 "Each dye " + Coins::GetCoinString(250, false) + "   " + Coins::GetCoinCollectString(35) +
                     "   " + Coins::GetJellyString(3),
                 36, eng::Color::White(), eng::TextAnchor::MiddleCenter, false)
        ->spriteAsset = "Ui/Coins";
}
}  // namespace

ENG_REGISTER(PortraitDyeCycler, void, nullptr)
ENG_SCENE("PortraitGallery", -1, BuildPortraitGallery)
