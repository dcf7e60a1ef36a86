#include "story/CustomerNPC.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

std::vector<customerNPC::Action> customerNPC::DefaultSequence() {
    using T = Action::Type;
    return {{T::wait, 2, {}}, {T::turn, 0, {}}, {T::wait, 3, {}}, {T::turn, 0, {}}};
}

void customerNPC::Vary(Action& action) {
    eng::Random& random = eng::GlobalRandom();
    if (action.actionType == Action::Type::wait)
        action.waitTime = static_cast<float>(random.RangeInclusive(1, 7));
    else
        action.direction = static_cast<VavoGraphics::Direction>(random.Range(0, 4));
}

void customerNPC::Awake() {
    if (!vavoGraphics) vavoGraphics = GetObject().GetInChildren<VavoGraphics>(true);
    if (vavoGraphics)
        vavoGraphics->ChangeDirection(static_cast<VavoGraphics::Direction>(eng::GlobalRandom().Range(0, 4)));
}

void customerNPC::Update() {
    if (sequence.empty()) return;
    if (currentAction < 0 || currentAction >= static_cast<int>(sequence.size())) currentAction = 0;
    Action& action = sequence[static_cast<size_t>(currentAction)];
    if (currentAction != currentAnimation) {
        Vary(action);
        waited = 0;
        currentAnimation = currentAction;
    }
    if (action.actionType == Action::Type::turn) {
        if (vavoGraphics) vavoGraphics->ChangeDirection(action.direction);
    } else {
        waited += eng::Time::deltaTime();
        if (waited < action.waitTime) return;
    }
    currentAction = (currentAction + 1) % static_cast<int>(sequence.size());
}

ENG_REGISTER(customerNPC, void, [](eng::TypeBuilder<customerNPC>& t) {
    t.Field("currentAction", &customerNPC::currentAction)
        .Field("currentAnimation", &customerNPC::currentAnimation);
})
