#pragma once

#include <vector>

#include "engine/core/timer.h"
#include "engine/scene/template.h"
#include "game/level/game_events.h"

class Animator;
class AudioPlayerManager;
class Camera;
class LineRenderer;
class SpriteRenderer;
class TrailRenderer;

/// What the player sees and feels of a swipe: the tool and its aim, then the slash and the juice of a cut.
/// It cuts nothing itself.
class CuttingUI : public Component {
public:
    /// How far in front of the main camera the plane of the swipe lies.
    static constexpr float Depth = 19.4f;

    /// The tool, with a sprite renderer. Its y axis points along the swipe.
    Ref<Node> Scissors;
    bool HideScissors = false;
    /// At the finger.
    Ref<Node> Dot;
    /// Its x axis must lie along the tool's y axis.
    Ref<LineRenderer> AimLine;
    /// The trail of a free swipe.
    Ref<TrailRenderer> _constantSlicingFX;

    /// A knife stands in for the tool's sprite, if there is a template. Its point is along its y axis, its
    /// root is tagged "Weapon", and its first child swings at a cut.
    bool ReplaceScissorsWithWeapon = false;
    Template CuttingWeaponPrefab;
    Ref<Node> KnifeShopButton;

    /// Its children each carry a `CuttingFXScript`, and are used in turn.
    Ref<Node> CuttingTrail;
    bool HideSlashTrail = false;

    bool JuiceFXEnabled = false;
    /// Its children each carry a `JuiceFXScript`, and are used in turn.
    Ref<Node> splatter;
    /// It and its first two children carry particle systems.
    Ref<Node> slashParticles;
    std::vector<Ref<SpriteRenderer>> splashAnimRenderer;

    /// For recordings: a pointer that follows the finger, and with `UA_Knife` hides while it is down.
    bool UA_enabled = false;
    bool UA_Knife = false;
    Ref<Node> UApointer;
    Ref<Animator> UA_Anim;

    void SetConstantSlicing(bool constantSlicing);
    bool IsOverUI() const;
    bool IsTouchOverUI(int fingerId) const;
    /// Shows the recording pointer again.
    void HideKnife();

    void ChangeWeapon(Template weapon);
    /// Replaces the pool of knives by fresh copies of the template.
    void InitWeapons();
    Ref<Node> GetNextWeapon();
    /// Empty without a template.
    Ref<Node> GetCurrentWeapon() const;
    /// Shows a short-lived knife in the middle of the swipe.
    void InstantiateWeapon();
    /// Detaches the knife now, and puts it back in the pool after the delay.
    void DisableWeapon(Ref<Node> weapon, float delay);
    void DestroyWeapon(Ref<Node> weapon, float delay);

private:
    void OnStart() override;
    void OnFrame() override;

    void OnTouchDown();
    void OnTouchHeld();
    void OnTouchReleased();
    void AbandonSwipe();
    void RotateToTarget(Vec3 mouseWorldPos);
    void ShowTool(bool shown);
    void ShowPressed(bool pressed);
    void PulseCounterKnife();
    void SpendCounterKnife();
    Vec3 PointerInWorld() const;

    bool UsesWeapon() const { return ReplaceScissorsWithWeapon && !_instantiatedWeapons.empty(); }
    void MountWeapon();
    void SwingWeapon();

    void OnObjectSliced(const CutEvent& event);
    void PlaySlash();
    void PlayJuice(const Gradient& colors);
    void PlaceAlongCut(Node& effect, float divisor, float z) const;

    Ref<Camera> _cam;
    Ref<AudioPlayerManager> _audio;
    bool _constantSlicing = false;
    /// A touch is under way that did not begin on a control.
    bool _started = false;
    float _hapticDelay = 0;
    Vec3 _mousePosStart{0};
    /// Where the last swipe ended, in the world.
    Vec3 _nextPosFX{0};
    Timer _trailOff;

    int child = 0;
    int juiceChild = 0;
    std::vector<Ref<Node>> _instantiatedWeapons;
    std::size_t _currentWeaponIndex = 0;
    std::vector<Ref<Node>> _cutCounterKnives;
};
