#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Graphics/Drawable.h"

class Image;

/// Keyframed changes to nodes, written as a chain: `clip.Scale(panel, {{0, 0.7f}, {0.3f, 1, Ease::Back}}).Loop()`.
/// Positions and angles are local. A track whose target has been destroyed is skipped.
class Clip {
public:
    Clip& Position(Ref<Node> node, Curve<Vec2> curve);
    Clip& X(Ref<Node> node, Curve<float> curve);
    Clip& Y(Ref<Node> node, Curve<float> curve);
    Clip& Angle(Ref<Node> node, Curve<float> curve);
    Clip& Scale(Ref<Node> node, Curve<float> curve);
    Clip& Stretch(Ref<Node> node, Curve<Vec2> curve);
    Clip& Opacity(Ref<Node> node, Curve<float> curve);
    Clip& Tint(Ref<Drawable> drawable, Curve<Colour> curve);
    Clip& Fill(Ref<Image> image, Curve<float> curve);

    // These act once, as the clip passes `time`.
    Clip& Active(Ref<Node> node, float time, bool isActive);
    Clip& Enabled(Ref<Component> component, float time, bool isEnabled);
    Clip& Event(float time, std::function<void()> action);

    Clip& Loop();
    /// Goes on with that clip of the same animation when this one ends.
    Clip& Then(std::string_view name);

private:
    friend class Animation;

    struct Cue {
        float time;
        std::function<void()> action;
    };

    template <class Target, class T>
    Clip& Track(Ref<Target> target, Curve<T> curve, auto apply);

    std::string name, next;
    std::vector<std::function<void(float)>> tracks;
    std::vector<Cue> cues;
    float length = 0;
    bool loops = false;
};
