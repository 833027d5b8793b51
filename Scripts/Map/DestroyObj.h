#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Engine/Scene/Behaviour.h"

/// A crate or an obstacle that cars and blasts break.
class DestroyObj : public Behaviour {
public:
    /// Broken by the player in this race.
    static inline int& countBox = LaunchScoped(0);

    /// The debris.
    Template destractable;
    /// The x speed that the car must exceed to break it.
    float destrSpeed = 0;
    AudioClip clip;

    void OnContactBegin(const Collider& other) override;
    void OnContactEnd(const Collider& other) override;
    void OnTriggerBegin(const Collider& other) override;

protected:
    /// `bar`: by a blast.
    virtual void ExplodeTheObject(bool bar, bool rival);
    void FallApart(bool bar);

private:
    /// The car's body or its saw: fast enough, it breaks the object and takes a knock.
    void MeetPlayer(const Collider& other);
    void Break(bool bar, bool rival);
    void TaskAchiev();

    bool onGround = false, isBroken = false;
};

/// Breaks like a crate, but counts for nothing.
class DestroyPlank : public DestroyObj {
public:
    /// On a node that outlives the plank.
    Ref<AudioSource> audioSource;

protected:
    void ExplodeTheObject(bool bar, bool rival) override;
};
