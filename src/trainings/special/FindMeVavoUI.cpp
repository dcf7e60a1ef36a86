// The intro card between searches: a fill wipes over the screen, the glass and the title pop in and
// spin, hold a second, pop out, and the fill wipes away again.
#include <iterator>

#include "engine/core/StateResets.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/UI.h"
#include "trainings/special/SpecialPro.h"

// Steps the intro card through its states once a frame: hidden, transitionIn, vavoIn, showing,
// vavoOut, transitionOut and back to hidden. One timer serves all the timed phases, counting up on
// the way in and down on the way out, so a state change must also leave the timer where the next
// phase begins. Raising the shared start flag while hidden launches a card. Start itself enters at
// vavoIn with the flag down.
void FindMeVavoUI::Start() {
    start = false;
    ScaleBoth(0);
    RandomFill();
    if (eng::Image* b = backGround.Get()) b->fillAmount = 1;
    // The first card starts covering the screen, its duck-in phase running 1.5 s.
    timer = -2;
    state = State::vavoIn;
}

// The style is drawn once per card, so the closing wipe undoes the same kind of fill that opened
// it.
void FindMeVavoUI::RandomFill() {
    eng::Image* b = backGround.Get();
    if (!b) return;
    eng::Random& r = eng::GlobalRandom();
    static constexpr eng::FillMethod kFills[] = {eng::FillMethod::Horizontal, eng::FillMethod::Vertical,
                                                 eng::FillMethod::Radial90, eng::FillMethod::Radial180,
                                                 eng::FillMethod::Radial360};
    b->fillMethod = kFills[r.PickIndex(std::size(kFills))];
    b->fillFromEnd = r.Value() < 0.5f;
    b->fillClockwise = r.Value() < 0.5f;
}

void FindMeVavoUI::ScaleBoth(float s) {
    for (const eng::ObjectLink* link : {&vavo, &text})
        if (eng::Object* o = link->Get()) o->SetLocalScale({s, s, 1});
}

void FindMeVavoUI::Update() {
    const float dt = eng::Time::deltaTime();
    eng::Image* b = backGround.Get();
    switch (state) {
        case State::hidden:
            if (b) b->GetObject().SetActive(false);
            if (start) {
                state = State::transitionIn;
                timer = 0;
                RandomFill();
                if (b) {
                    // Emptied before the image is switched on, so no leftover fill shows.
                    b->fillAmount = 0;
                    b->GetObject().SetActive(true);
                }
            }
            break;
        case State::transitionIn:
            if (timer < 0.5f) {
                timer += dt;
                // The timer runs to about 0.5 here, hence the doubling: a curve value of 0.5 is a
                // full fill.
                if (b) b->fillAmount = 2 * transitionSpeed.Evaluate(timer);
            } else {
                timer = 0;
                state = State::vavoIn;
            }
            break;
        case State::vavoIn: {
            if (b) b->GetObject().SetActive(true);
            timer += 2 * dt;
            float a = vavoAppear.Evaluate(timer);
            ScaleBoth(a);
            // Rotation follows the curve's value, not time: 0.5 is half a turn, and 1 is a full
            // turn, upright again.
            if (eng::Object* v = vavo.Get()) v->SetLocalRotation(360 * a);
            if (timer > 1) {
                timer = 0;
                state = State::showing;
            }
            break;
        }
        case State::showing:
            timer += dt;
            if (timer > 1) {
                // vavoOut reads the same curve backwards from 1, at double speed, so it lasts half
                // a second.
                timer = 1;
                state = State::vavoOut;
            }
            break;
        case State::vavoOut:
            timer -= 2 * dt;
            ScaleBoth(vavoAppear.Evaluate(timer));
            if (timer <= 0) {
                // Starting at 0.5, where transitionIn ended, lets the wipe retrace its curve down
                // to 0.
                timer = 0.5f;
                state = State::transitionOut;
            }
            break;
        case State::transitionOut:
            timer -= dt;
            if (b) b->fillAmount = 2 * transitionSpeed.Evaluate(timer);
            if (timer <= 0) {
                ScaleBoth(0);
                state = State::hidden;
                // Clearing the flag here also discards a start request raised while the card was
                // still playing.
                start = false;
                if (b) b->GetObject().SetActive(false);
            }
            break;
    }
}

ENG_REGISTER(FindMeVavoUI, void, [](eng::TypeBuilder<FindMeVavoUI>& t) {
    t.Field("vavo", &FindMeVavoUI::vavo);
    t.Field("text", &FindMeVavoUI::text);
    t.Field("vavoAppear", &FindMeVavoUI::vavoAppear);
    t.Field("transitionSpeed", &FindMeVavoUI::transitionSpeed);
});

// A run's card flag and controller start clean as the scene loads, whatever the last run left.
ENG_SCENE_STATE_RESET("Special Pro", "Find the duck run", [] {
    FindMeVavoUI::start = false;
    SpecialVavoSpawn::instance = nullptr;
});
