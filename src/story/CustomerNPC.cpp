/*
 * Keeps a shop customer's looping script from repeating itself exactly. Update watches the index
 * of the action that OverworldAnimation is playing and, when it changes, has Vary redraw that
 * action in the customer's own copy. That copy must be the very object the animation plays, or the
 * new values have no effect.
 */
#include "story/CustomerNPC.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/data/AssetStore.h"
#include "engine/math/Random.h"

std::shared_ptr<OverworldAnimationSequence> customerNPC::CopyOfScript() {
    auto authored = eng::GetAssets().Load<OverworldAnimationSequence>(kSequence);
    if (!authored) {
        eng::Log::Warning(std::string("Shop customer: expected the script \"") + kSequence +
                          "\"; the customer stands still");
        // An empty script rather than null, so the result can always be dereferenced.
        return std::make_shared<OverworldAnimationSequence>();
    }
    return std::make_shared<OverworldAnimationSequence>(*authored);
}

void customerNPC::Vary(Action& action) {
    using T = OverworldAnimationSequence::ActionType;
    eng::Random& random = eng::GlobalRandom();
    if (action.actionType == T::wait)
        action.waitTime = static_cast<float>(random.RangeInclusive(1, 7));
    else if (action.actionType == T::turn)
        action.direction = static_cast<VavoGraphics::Direction>(random.Range(0, 4));
}

void customerNPC::Awake() {
    if (!vavoGraphics) vavoGraphics = GetObject().GetInChildren<VavoGraphics>(true);
    if (vavoGraphics)
        vavoGraphics->ChangeDirection(static_cast<VavoGraphics::Direction>(eng::GlobalRandom().Range(0, 4)));
}

void customerNPC::Start() {
    myAnim = GetObject().Get<OverworldAnimation>();
}

void customerNPC::Update() {
    if (!myAnim || !sequence) return;
    const int at = myAnim->currentAction;
    // Without this check the values would be redrawn every frame instead of once per action.
    if (at == currentAnimation) return;
    // The action now under way is varied for its next time round.
    if (at >= 0 && at < static_cast<int>(sequence->sequence.size()))
        Vary(sequence->sequence[static_cast<size_t>(at)]);
    // Remembered even when the index lies outside the script, where nothing is varied.
    currentAnimation = at;
}

ENG_REGISTER(customerNPC, void, [](eng::TypeBuilder<customerNPC>& t) {
    t.Field("currentAnimation", &customerNPC::currentAnimation);
})
