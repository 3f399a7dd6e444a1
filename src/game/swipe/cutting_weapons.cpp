// The pool of knives that `CuttingUI` shows on its tool.

#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "engine/tween/animator.h"
#include "engine/tween/node_tweens.h"
#include "game/scene_names.h"
#include "game/swipe/cutting_ui.h"

namespace {

// GetNextWeapon wraps at this number, so InitWeapons has to fill the pool with exactly as many.
constexpr int _weaponsCount = 5;
constexpr float SwingSeconds = 0.1f;
constexpr float SwingTurnDelay = 0.025f;
const Vec3 SwingTurn{0, 0, -30};
constexpr float LingerSeconds = 0.2f;

// Resets the root only; the child that swings is turned back in DisableWeapon.
void ResetPose(Node& weapon) {
    weapon.SetLocalScale(1);
    weapon.SetPosition(Vec3(0));
    weapon.SetRotation(NoRotation);
}

}  // namespace

void CuttingUI::ChangeWeapon(Template weapon) {
    CuttingWeaponPrefab = std::move(weapon);
    InitWeapons();
}

void CuttingUI::InitWeapons() {
    for (const Ref<Node>& weapon : FindAllWithTag(Tags::Weapon)) weapon->Destroy();
    // The pool is walked as well, for knives the search by tag did not return; references that are
    // empty by now are skipped.
    for (const Ref<Node>& weapon : std::exchange(_instantiatedWeapons, {})) {
        if (weapon) weapon->Destroy();
    }
    for (int i = 0; i < _weaponsCount; ++i) {
        Node& weapon = Instantiate(CuttingWeaponPrefab, {.position = Vec3(0), .rotation = NoRotation});
        weapon.SetName(Format("CuttingWeapon_{0}", i));
        weapon.SetActive(false);
        _instantiatedWeapons.emplace_back(weapon);
    }
}

Ref<Node> CuttingUI::GetNextWeapon() {
    // Steps before use: after a start at 0 the first knife is number 1, and after 4 comes 0. The
    // pool must not be empty, which callers check through UsesWeapon.
    _currentWeaponIndex = (_currentWeaponIndex + 1) % _weaponsCount;
    const Ref<Node> weapon = GetCurrentWeapon();
    weapon->SetActive(true);
    ResetPose(*weapon);
    return weapon;
}

Ref<Node> CuttingUI::GetCurrentWeapon() const {
    return _instantiatedWeapons.empty() ? nullptr : _instantiatedWeapons[_currentWeaponIndex];
}

void CuttingUI::MountWeapon() {
    // The knife comes with its pose reset at the origin; keeping those local values puts it
    // exactly on the tool, turned with it.
    GetNextWeapon()->SetParent(Scissors, Keep::Local);
    // Only the sprite goes off, since the node itself must stay active to carry the knife.
    Scissors->Get<SpriteRenderer>()->SetEnabled(false);
}

void CuttingUI::SwingWeapon() {
    // Held by the callback, so the right knife is put away even if the next one has been mounted
    // meanwhile.
    const Ref<Node> weapon = GetCurrentWeapon();
    Dot->SetActive(false);
    // The turn ends at 0.025 + 0.1 = 0.125 s, shortly after the flight's 0.1 s but well within the
    // time the knife lingers.
    Tweens::LocalRotate(weapon->Child(0), SwingTurn, SwingSeconds)
        .SetDelay(SwingTurnDelay)
        .SetEase(Ease::InCubic);
    Tweens::Move(weapon, Vec3(Vec2(_nextPosFX), 0), SwingSeconds)
        .SetEase(Ease::InCubic)
        .OnComplete({this, [this, weapon] {
                         // Has to come before the tool is hidden, because it detaches the knife
                         // from it.
                         DisableWeapon(weapon, LingerSeconds);
                         // A quick player is aiming again by now.
                         if (!_started) Scissors->SetActive(false);
                         After(LingerSeconds, {this, &CuttingUI::HideKnife});
                     }});
}

// The pose is reset only after the delay, so the knife stays visible where it landed and is ready
// for its next turn afterwards.
void CuttingUI::DisableWeapon(Ref<Node> weapon, float delay) {
    weapon->SetParent(nullptr);
    After(delay, {weapon, [weapon] {
                      ResetPose(*weapon);
                      weapon->Child(0).SetLocalRotation(NoRotation);
                      weapon->SetActive(false);
                  }});
}

void CuttingUI::DestroyWeapon(Ref<Node> weapon, float delay) {
    After(delay, {weapon, &Node::Destroy});
}

void CuttingUI::InstantiateWeapon() {
    if (!CuttingWeaponPrefab || !ReplaceScissorsWithWeapon) return;
    // The press point is stored in screen coordinates and converted only here: world x of 2 and 6
    // give a middle of 4.
    const Vec2 middle = (_cam->ScreenToWorldPoint(_mousePosStart) + PointerInWorld()) / 2.0f;
    Node& weapon = Instantiate(CuttingWeaponPrefab, {.position = Vec3(middle, -3.2f)});
    if (const Ref<Animator> animator = weapon.GetInChildren<Animator>()) animator->SetTrigger("Slice");

    const Vec2 swipe = Normalized(Input::PointerPosition() - Vec2(_mousePosStart));
    // Flips swipes to the right so that the direction never has a positive x: (0.6, 0.8) becomes
    // (-0.6, -0.8), while (-0.6, 0.8) stays.
    weapon.Child(0).SetRotation(LookRotation(Vec3(swipe.x > 0 ? -swipe : swipe, 0)));
    // This copy is not part of the pool, so it is destroyed instead of being put back.
    DestroyWeapon(weapon, 0.35f);
}
