/*
 * Looks up the opponent's weapon, costume and hat once, lays out their element icons, and
 * afterwards only keeps the two warning notices current. Battle::enemyAppearence must be filled
 * before the panel's Start runs, because the items aren't looked up again. The player's side is
 * read from the saved profile each frame, so a change of equipment shows at once. The cameras work
 * apart from the panel: Start records where they stand, and nothing moves until `go` is set. From
 * then on Update blends towards the end framing, then hides the banner and switches the camera's
 * own object off.
 */
#include "competitions/BattleIntro.h"

#include "competitions/Battle.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "engine/ui/UI.h"
#include "profile/SaveData.h"

namespace {
// An id of 0 or less and an id with no item both end in the fallback made with `none` for both
// elements. Start dereferences the results unchecked, so `empty` has to return an item.
template <typename T>
eng::AssetPtr<T> OrEmpty(int id, eng::AssetPtr<T> (*empty)(Items::Element, Items::Element)) {
    if (id > 0)
        if (auto item = Items::GetItem<T>(id)) return item;
    return empty(Items::Element::none, Items::Element::none);
}

// Two `none` values don't count as a match, or an item without an element would seem to resist a
// weapon without one.
bool Matches(Items::Element e, Items::Element against) {
    return e != Items::Element::none && e == against;
}
}  // namespace

void EnemyApproaching::Awake() {
    instance = this;
}

// A newer panel may have registered itself in Awake before this one goes; the test leaves its
// registration alone.
void EnemyApproaching::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

// The first entry for the element wins, and an element missing from the list gets the `none` icon.
std::string EnemyApproaching::IconFor(Items::Element element) const {
    for (const ElementIcon& e : elementIcons)
        if (e.element == element) return e.icon;
    return noneIcon;
}

void EnemyApproaching::PlaceIcon(eng::Object* row, std::vector<Placed>& placed, const std::string& sprite,
                                 float x) {
    // Recorded before the null check, so the list describes the row even when there is no object
    // to draw it in.
    placed.push_back({sprite, x});
    if (!row) return;
    eng::Object* icon = eng::Engine::Current().CreateObject("Element", row);
    icon->layer = row->layer;
    auto* rect = icon->AddBehaviour<eng::RectTransform>();
    rect->sizeDelta = {100, 100};
    rect->anchoredPosition = {x, 0};
    icon->SetLocalScale({1, 1, 1});
    auto* image = icon->AddBehaviour<eng::Image>();
    image->sprite = eng::Sprites::Load(sprite);
    image->raycastTarget = false;
}

void EnemyApproaching::BuildPairRow(eng::Object* row, std::vector<Placed>& placed, Items::Element hatElement,
                                    Items::Element costumeElement) {
    const bool hatSet = hatElement != Items::Element::none;
    // An element shared by hat and costume is shown once. Two different ones sit at x 0 and 120,
    // and a costume's alone moves up to 0.
    const bool costumeSet = costumeElement != Items::Element::none && costumeElement != hatElement;
    if (!hatSet && costumeElement == Items::Element::none) {
        PlaceIcon(row, placed, noneIcon, 0);
        return;
    }
    if (hatSet) PlaceIcon(row, placed, IconFor(hatElement), 0);
    if (costumeSet) PlaceIcon(row, placed, IconFor(costumeElement), hatSet ? 120.0f : 0.0f);
}

void EnemyApproaching::Start() {
    const VavoAppearance& look = Battle::enemyAppearence;
    weapon = OrEmpty<Weapon>(look.weaponID, &Weapon::EmptyElementalWeapon);
    costume = OrEmpty<Costume>(look.costumeID, &Costume::EmptyElementalCostume);
    hat = OrEmpty<Hat>(look.hatID, &Hat::EmptyElementalHat);

    PlaceIcon(attackElementsTransform, attackRow, IconFor(weapon->element), 0);
    if (weapon->specialElement != weapon->element)
        PlaceIcon(attackElementsTransform, attackRow, IconFor(weapon->specialElement), 120);
    BuildPairRow(weaknessElementsTransform, weaknessRow, hat->weakness, costume->weakness);
    BuildPairRow(resistenceElementsTransform, resistanceRow, hat->resistance, costume->resistance);
    if (weaponIcon) {
        const std::string icon = weapon->icon.Name();
        weaponIcon->sprite = eng::Sprites::Load(icon.empty() ? noneIcon : icon);
    }
    // Sets both notices right away instead of leaving them as built until the next frame.
    Update();
}

bool EnemyApproaching::PlayerWeaponResisted() const {
    const VavoAppearance& mine = SaveData::currentSaveProfile.appearance;
    if (mine.weaponID == 0 || !costume || !hat) return false;
    auto own = Items::GetItem<Weapon>(mine.weaponID);
    if (!own) return false;
    // Either of the weapon's elements, normal or special, is enough against either the costume or
    // the hat.
    for (Items::Element e : {own->element, own->specialElement})
        if (Matches(costume->resistance, e) || Matches(hat->resistance, e)) return true;
    return false;
}

bool EnemyApproaching::PlayerWeakAgainstOpponent() const {
    const VavoAppearance& mine = SaveData::currentSaveProfile.appearance;
    // The id is tested besides the pointer because Start gives an unarmed opponent a fallback
    // weapon, so `weapon` alone doesn't tell.
    if (Battle::enemyAppearence.weaponID == 0 || !weapon) return false;
    if (mine.costumeID == 0 && mine.hatID == 0) return false;
    auto ownHat = mine.hatID ? Items::GetItem<Hat>(mine.hatID) : nullptr;
    auto ownCostume = mine.costumeID ? Items::GetItem<Costume>(mine.costumeID) : nullptr;
    for (Items::Element e : {weapon->element, weapon->specialElement}) {
        if (ownHat && Matches(ownHat->weakness, e)) return true;
        if (ownCostume && Matches(ownCostume->weakness, e)) return true;
    }
    return false;
}

void EnemyApproaching::Update() {
    if (resistanceNotification) resistanceNotification->SetActive(PlayerWeaponResisted());
    if (attackNotification) attackNotification->SetActive(PlayerWeakAgainstOpponent());
}

BattleVsCamera::CameraState BattleVsCamera::EndStateFor(const CameraState& at43, const CameraState& at169,
                                                        float aspect) {
    // Gives 0 at 4:3 and 1 at 16:9, without clamping: 16:10 gives 0.6, and 21:9 gives 2.25, well
    // past the 16:9 framing.
    const float t = (aspect - 4.0f / 3.0f) / (16.0f / 9.0f - 4.0f / 3.0f);
    CameraState s;
    s.size = at43.size + (at169.size - at43.size) * t;
    s.position = at43.position + (at169.position - at43.position) * t;
    return s;
}

void BattleVsCamera::Start() {
    cam = GetObject().Get<eng::Camera>();
    if (cam) startSize = cam->orthographicSize;
    startPosition = GetObject().Position();
    // The framing follows the whole screen's shape, not this camera's slice of it.
    float aspect = 16.0f / 9.0f;
    if (eng::Camera* main = eng::Camera::Main()) aspect = main->Aspect();
    endState = EndStateFor(endState43, endState169, aspect);
}

void BattleVsCamera::Update() {
    if (!go) return;
    // Progress grows by 2 a second, so the move takes half a second; the cap makes the last step
    // land exactly on the curve's end.
    i = std::min(1.0f, i + 2 * eng::Time::deltaTime());
    const float c = animationCurve.Evaluate(i);
    const eng::Vec2 from{startPosition.x, startPosition.y};
    const eng::Vec2 p = from + (endState.position - from) * c;
    GetObject().SetPosition({p.x, p.y, startPosition.z});
    if (cam) cam->orthographicSize = startSize + (endState.size - startSize) * c;
    // Switching the object off also ends these updates, so this block runs once per move.
    if (i >= 1) {
        if (vsui) vsui->SetActive(false);
        GetObject().SetActive(false);
    }
}

ENG_REGISTER(EnemyApproaching, void, nullptr)
ENG_REGISTER(BattleVsCamera, void, nullptr)
