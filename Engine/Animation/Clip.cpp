/*
 * Fills a clip with two kinds of content. Changes along a curve go through `Track`, which binds
 * target, curve and setter into one function of time; single actions go through `Event`, which
 * files them as cues by time. Both stretch the clip's length to cover what they add. `Animation`
 * later calls the tracks on each advance and each cue as its time is passed.
 */
#include "Engine/Animation/Clip.h"

#include "Engine/Ui/Image.h"

template <class Target, class T>
Clip& Clip::Track(Ref<Target> target, Curve<T> curve, auto apply) {
    // Reads the last keyframe, so the curve must not be empty, and must do so before the curve is
    // moved away. Curves ending at 0.3 and 0.5 give a length of 0.5.
    length = std::max(length, curve.back().time);
    tracks.emplace_back([target, curve = std::move(curve), apply](float time) {
        if (target) apply(*target, Sample(curve, time));
    });
    return *this;
}

Clip& Clip::Position(Ref<Node> node, Curve<Vec2> curve) {
    return Track(node, std::move(curve), std::mem_fn(&Node::SetLocalPosition));
}

Clip& Clip::X(Ref<Node> node, Curve<float> curve) {
    // The other coordinate is read afresh each time, so an `X` and a `Y` track can move the same
    // node together.
    return Track(node, std::move(curve), [](Node& it, float x) { it.SetLocalPosition({x, it.LocalPosition().y}); });
}

Clip& Clip::Y(Ref<Node> node, Curve<float> curve) {
    return Track(node, std::move(curve), [](Node& it, float y) { it.SetLocalPosition({it.LocalPosition().x, y}); });
}

Clip& Clip::Angle(Ref<Node> node, Curve<float> curve) {
    return Track(node, std::move(curve), std::mem_fn(&Node::SetLocalAngle));
}

Clip& Clip::Scale(Ref<Node> node, Curve<float> curve) {
    return Track(node, std::move(curve), [](Node& it, float scale) { it.SetLocalScale(scale); });
}

Clip& Clip::Stretch(Ref<Node> node, Curve<Vec2> curve) {
    return Track(node, std::move(curve), [](Node& it, Vec2 scale) { it.SetLocalScale(scale); });
}

Clip& Clip::Opacity(Ref<Node> node, Curve<float> curve) {
    // `Ease::Back` runs past its end value, to about 1.1 on the way from 0 to 1, hence the clamp.
    return Track(node, std::move(curve), [](Node& it, float opacity) { it.opacity = Clamp01(opacity); });
}

Clip& Clip::Tint(Ref<Drawable> drawable, Curve<Colour> curve) {
    return Track(drawable, std::move(curve), [](Drawable& it, Colour colour) { it.colour = colour; });
}

Clip& Clip::Fill(Ref<Image> image, Curve<float> curve) {
    return Track(image, std::move(curve), [](Image& it, float fill) { it.fill = fill; });
}

Clip& Clip::Active(Ref<Node> node, float time, bool isActive) {
    return Event(time, [=] {
        if (node) node->SetActive(isActive);
    });
}

Clip& Clip::Enabled(Ref<Component> component, float time, bool isEnabled) {
    return Event(time, [=] {
        if (component) component->SetEnabled(isEnabled);
    });
}

Clip& Clip::Event(float time, std::function<void()> action) {
    length = std::max(length, time);
    // `Advance` stops at the first cue that is not yet due, so the cues must be in rising time.
    // `upper_bound` puts equal times in the order in which they were added.
    cues.insert(std::ranges::upper_bound(cues, time, {}, &Cue::time), {time, std::move(action)});
    return *this;
}

Clip& Clip::Loop() {
    loops = true;
    return *this;
}

Clip& Clip::Then(std::string_view nextName) {
    // Only the name is kept and it is looked up when this clip ends, so the other clip may be
    // defined later. A looping clip with a length does not get there.
    next = nextName;
    return *this;
}
