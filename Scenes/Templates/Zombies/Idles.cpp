/*
 * Turns a named row of numbers into the looping clip of a zombie that stands or walks. DefineIdle
 * picks the row, and Cycle samples functions of the loop's angle into keys for the bones and,
 * where there is a stride, for the feet. The skeleton has to be built first, since the curves
 * attach to its nodes.
 */
#include "Engine/Animation/Animation.h"
#include "Engine/Core/Assets.h"
#include "Scenes/Templates/Zombies/Skeleton.h"

namespace {

/// A loop in which each bone swings about its drawn pose, a little behind the one that carries it.
struct Idle {
    float period;
    /// How far the hips sink, and shift to either side.
    float dip, shift;
    /// Degrees to either side.
    float chest, head, backArm, frontArm;
    /// Swings of the head in one period.
    int nods = 1;
    /// How far each foot goes to either side.
    float stride = 0;
};

const std::map<std::string, Idle> Idles{
    {"reach", {1.3f, 0.05f, 0.04f, 7, 8, 16, -14}},
    {"sway", {1.7f, 0.04f, 0.08f, 10, 14, 14, 16}},
    {"lurch", {1.1f, 0.08f, 0.05f, 9, -7, 12, 10}},
    {"twitch", {0.9f, 0.03f, 0.02f, 4, 10, 18, -9, 3}},
    {"wave", {0.8f, 0.04f, 0.03f, 5, 7, 30, 8}},
    {"bounce", {0.55f, 0.12f, 0.02f, 5, 10, 18, 10}},
    {"rock", {0.7f, 0, 0.03f, 7, 9, 14, 22}},
    {"heave", {1.4f, 0.09f, 0.02f, 6, -8, 12, 12}},
    {"headbang", {0.42f, 0.07f, 0.02f, 11, 22, 16, 9}},
    {"brace", {1.0f, 0.06f, 0.05f, 4, 7, -4, -5, 2}},
    {"walk", {0.52f, 0.07f, 0, 5, 7, 32, -32, 2, 0.27f}},
};

constexpr int KeysPerSwing = 12;

/// `at` takes the loop's angle, 0 to 360.
template <class T>
Curve<T> Cycle(float period, int swings, const std::function<T(float)>& at) {
    Curve<T> curve;
    // Keys lie 30 degrees of swing apart, so 3 swings take 36 steps. One more key, at 360 degrees,
    // repeats the first and closes the loop, which works because swings are whole numbers.
    const int keys = KeysPerSwing * swings;
    for (int key = 0; key <= keys; ++key) {
        const float share = float(key) / float(keys);
        curve.push_back({share * period, at(360 * share), Ease::Linear});
    }
    return curve;
}

void Stride(Clip& clip, const Skeleton& skeleton, const Idle& idle) {
    constexpr float Lift = 0.2f;
    for (const int foot : {0, 1}) {
        clip.Position(skeleton.feet[foot], Cycle<Vec2>(idle.period, 1, [&](float angle) {
                          // The feet are half a turn apart. In "walk" a foot goes from x 0.31 to
                          // -0.23 in the air, then back along the ground while the other is up.
                          const Vec2 turn = Direction(angle + 180 * float(foot));
                          return Vec2(0.04f + idle.stride * turn.x, Lift * std::max(turn.y, 0.f));
                      }));
    }
}

}  // namespace

void DefineIdle(const Ragdoll& zombie, const Skeleton& skeleton, const ZombieLook& look) {
    if (!Idles.contains(look.idle)) throw AssetError("Tuning/ZombieLooks.json", "no idle is called " + look.idle);
    const Idle& idle = Idles.at(look.idle);
    Clip& clip = zombie.animator->Define("Idle").Loop();
    const auto swing = [&](const std::string& bone, float degrees, float lag, int swings = 1) {
        // The lag is in degrees of the swing: the head in "reach" starts at 8 * sin(-50), about -6
        // degrees.
        clip.Angle(skeleton[bone], Cycle<float>(idle.period, swings, [&](float angle) {
                       return degrees * Direction(angle * float(swings) - lag).y;
                   }));
    };
    swing("chest", idle.chest, 0);
    swing("head", idle.head, 50, idle.nods);
    swing("arm-back-upper", idle.backArm, 70);
    swing("arm-back-lower", idle.backArm / 2, 130);
    swing("arm-front-upper", idle.frontArm, 40);
    swing("arm-front-lower", idle.frontArm / 2, 100);

    // A walk sinks once per step: lowest at 0 and 180 degrees, when the feet are furthest apart,
    // and highest as they pass.
    const float dips = idle.stride > 0 ? 2 : 1;
    clip.Position(skeleton["hips"], Cycle<Vec2>(idle.period, 1, [&](float angle) {
                      return Vec2(-idle.shift * Direction(angle).y, -idle.dip * (1 + Direction(angle * dips).x) / 2);
                  }));
    if (idle.stride > 0) Stride(clip, skeleton, idle);
}
