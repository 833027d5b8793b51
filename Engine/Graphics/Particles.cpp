/*
 * Emits, moves and draws short-lived particles. `Play` sends out the burst at once and enters the
 * emitter in the shared `busy` list. `UpdateAll` then moves the particles of the listed emitters,
 * emits what their rates owe, and takes out those that neither play nor hold particles. `isBusy`
 * keeps an emitter from being listed twice. Particles live in the node's space or the world's, as
 * `followsNode` says, and `Draw` picks its painter to match.
 */
#include "Engine/Graphics/Particles.h"

#include <utility>

#include "Engine/Core/LaunchScoped.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Painter.h"
#include "Engine/Scene/Clock.h"

namespace {

constexpr size_t MostParticles = 512;

/// The emitters that play or hold particles. All others cost nothing.
auto& busy = LaunchScoped<std::vector<Ref<Particles>>>();

float Pick(Spread spread) { return Random::Looks().Float(spread.least, spread.most); }
float Either(float reach) { return Pick({-reach, reach}); }
float LongerSide(Sprite sprite) { return std::max(sprite.Size().x, sprite.Size().y); }

}  // namespace

Particles::Particles(ParticleStyle style, int order) : style(std::move(style)) { this->order = order; }

void Particles::Play() {
    if (!IsRunning()) return;
    const Transform space = BirthSpace();
    for (int count = 0; count < style.burst; ++count) Emit(space);
    // Played again while it plays, it keeps the old origin, so the way come since the last update
    // still gets its trail.
    if (!isPlaying) lastOrigin = space.origin;
    // A bare burst does not count as playing; it stays busy just until its particles are gone.
    isPlaying = style.rate > 0 || style.duration > 0;
    playedTime = 0;
    if (!std::exchange(isBusy, true)) busy.emplace_back(this);
}

void Particles::Stop() { isPlaying = false; }

void Particles::OnResume() {
    if (style.playsOnShow) Play();
}

// It stays in `busy` until the next `UpdateAll` finds it idle; a `Play` before then does not list
// it again.
void Particles::OnSuspend() {
    Stop();
    particles.clear();
}

void Particles::UpdateAll() {
    std::erase_if(busy, [](const Ref<Particles>& emitter) {
        if (emitter) emitter->Update();
        return !emitter || !emitter->isBusy;
    });
}

Transform Particles::BirthSpace() const { return style.followsNode ? Transform{} : node->ToWorld(); }

void Particles::Emit(const Transform& space) {
    // At the limit the new particle is dropped, and `EmitDue` does not owe it again.
    if (particles.size() >= MostParticles) return;
    // One even scale for size and gravity: axes of 2 and 8 give 4. Velocity gets its scale from
    // `space.Vector`. Gravity is not turned with the node.
    const float scale = std::sqrt(std::abs(space.Determinant()));
    Particle& particle = particles.emplace_back();
    if (!style.sprites.empty()) particle.sprite = Random::Looks().Pick(style.sprites);
    particle.colour = colour;
    particle.position = space * Vec2{Either(style.area.x / 2), Either(style.area.y / 2)};
    particle.velocity = space.Vector(Direction(style.direction + Either(style.cone)));
    particle.velocity *= Pick(style.speed);
    particle.gravity = style.gravity * scale;
    particle.size = Pick(style.size) * scale;
    // Along a path, `Draw` adds the angle of the velocity, which already holds the node's turn.
    particle.angle = Pick(style.angle) + (style.pointsAlongPath ? 0 : AngleOf(space.right));
    particle.spin = Pick(style.spin);
    particle.life = Pick(style.life);
}

void Particles::EmitDue(float seconds) {
    const Transform space = BirthSpace();
    // The fraction carries over: at 100 a second and 0.016 s a frame, 1.6 are owed, one is born,
    // and the next frame's 2.2 bear two.
    owed += style.rate * seconds;
    const float count = std::floor(owed);
    owed -= count;
    // Along the way that the node has come, so that a fast car leaves a trail and not a row of puffs.
    for (float born = 1; born <= count; ++born) {
        Emit({space.right, space.up, glm::mix(lastOrigin, space.origin, born / count)});
    }
    lastOrigin = space.origin;
    playedTime += seconds;
    if (style.duration > 0 && playedTime >= style.duration) Stop();
}

void Particles::Update() {
    const float seconds = style.isUnscaled ? Clock::UnscaledFrameTime() : Clock::FrameTime();
    // An exponential, so that drag slows alike over one long frame or two short ones.
    const float speedKept = std::exp(-style.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + particle.gravity * seconds) * speedKept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // After the moves, so that new particles first show where they were born.
    if (isPlaying) EmitDue(seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    isBusy = isPlaying || !particles.empty();
}

void Particles::Draw(Painter& painter) const {
    if (painter.IsRehearsing()) {
        for (const Sprite sprite : style.sprites) {
            for (const float size : {style.size.least, style.size.most, style.size.most * style.growth}) {
                painter.Ready(sprite, size / LongerSide(sprite));
            }
        }
    }
    if (particles.empty()) return;

    Painter space = style.followsNode ? painter : painter.InWorld();
    for (const Particle& particle : particles) {
        const float share = particle.age / particle.life, size = particle.size * EaseTowards(1.f, style.growth, share);
        const Ink ink{particle.colour * EaseTowards(style.first, style.last, share), style.glows};
        if (!particle.sprite) {
            space.Fill(Rect{particle.position - size / 2, particle.position + size / 2}, ink);
            continue;
        }
        const float angle = particle.angle + (style.pointsAlongPath ? AngleOf(particle.velocity) : 0);
        // The longer side comes to `size`: a sprite of 200 by 100 at size 2 is scaled by 0.01, to
        // 2 by 1.
        const Vec2 scale(size / LongerSide(particle.sprite));
        space.Stamp(particle.sprite, Transform::Of(particle.position, angle, scale), ink);
    }
}
