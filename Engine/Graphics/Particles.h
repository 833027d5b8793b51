#pragma once

#include "Engine/Graphics/Drawable.h"
#include "Engine/Graphics/Sprite.h"

/// A value drawn anew for each particle.
struct Spread {
    float least = 0, most = 0;
};

/// How an emitter's particles look and move, in units of its node's space.
struct ParticleStyle {
    /// Each particle takes one of them.
    std::vector<Sprite> sprites = {};
    /// Particles at each `Play`.
    int burst = 0;
    /// Particles a second while it plays.
    float rate = 0;
    /// Seconds until it stops by itself; 0 goes on until `Stop` (or ends at once, for a burst without a rate).
    float duration = 0;
    /// `size` is that of the sprite's longer side.
    Spread life{1, 1}, speed{}, size{1, 1}, angle{}, spin{};
    /// They leave towards `direction` (degrees from the node's right), up to `cone` degrees to either side.
    float direction = 90, cone = 180;
    /// They are born within a box of this size.
    Vec2 area{0};
    Vec2 gravity{0};
    float drag = 0;
    /// The size at the end of life, as a multiple of the first.
    float growth = 1;
    /// Over a particle's life, times the emitter's colour when it was born.
    Colour first = White, last = Clear;
    bool glows = false;
    bool pointsAlongPath = false;
    /// They move with the node, instead of staying where they were born.
    bool followsNode = false;
    bool playsOnShow = false;
    bool isUnscaled = false;
};

/// An emitter of pooled particles. Hiding its node clears them.
class Particles : public Drawable {
public:
    ParticleStyle style;

    explicit Particles(ParticleStyle style, int order = 0);

    void Play();
    /// Ends the emission; the particles live on.
    void Stop();
    /// Whether it is emitting.
    bool IsPlaying() const { return isPlaying; }
    int Count() const { return int(particles.size()); }
    void Draw(Painter& painter) const override;

    static void UpdateAll();

protected:
    void OnResume() override;
    void OnSuspend() override;

private:
    /// In the node's space if it follows the node, and otherwise in the world.
    struct Particle {
        Sprite sprite;
        Colour colour;
        Vec2 position, velocity, gravity;
        float size, angle, spin, life, age;
    };

    Transform BirthSpace() const;
    void Emit(const Transform& space);
    void EmitDue(float seconds);
    void Update();

    /// Its storage is kept and reused from one `Play` to the next.
    std::vector<Particle> particles;
    Vec2 lastOrigin{0};
    float playedTime = 0, owed = 0;
    bool isPlaying = false, isBusy = false;
};
