#pragma once

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Phrase.h"

/// What a pickup box does.
class BoxEffect {
public:
    Phrase nameEffect;
    /// The voice line.
    AudioClip clip;
    /// Seconds that it lasts when a random box starts it.
    int action = 0;

    virtual ~BoxEffect() = default;
    virtual void Use() const = 0;
    virtual void CancelUse() const {}
};

using SharedEffect = std::shared_ptr<const BoxEffect>;

/// Refills the nitro.
class BoostEffect : public BoxEffect {
    void Use() const override;
};

/// Gives back half of the car's health.
class HealthEffect : public BoxEffect {
    void Use() const override;
};

/// Two more rockets.
class RocketEffect : public BoxEffect {
    void Use() const override;
};

/// Three more rounds for the weapon.
class WeaponEffect : public BoxEffect {
    void Use() const override;
};

/// Presses the car to the road.
class JupiterEffect : public BoxEffect {
    void Use() const override;
    void CancelUse() const override;
};

/// Makes the car nearly weightless.
class MoonEffect : public BoxEffect {
    void Use() const override;
    void CancelUse() const override;
};

/// Grows the zombies in sight, and deepens their voices.
class HugeZombieEffect : public BoxEffect {
    void Use() const override;
    void CancelUse() const override;
};

/// Shrinks the zombies in sight, and makes them squeak.
class LittleZombieEffect : public BoxEffect {
    void Use() const override;
    void CancelUse() const override;
};
