#pragma once

#include "Scenes/Maps/Params.h"
#include "Scenes/Maps/TrackBuilder.h"

// What the ways across a pit have in common.

/// Level ground with a warning sign, then a pit so deep that what falls in lies well inside its `CliffZone`.
Pit LayChasm(TrackBuilder& track, float width, float rise = 0);
/// The pit alone.
Pit DigChasm(TrackBuilder& track, float width, float rise = 0);
/// The level ground past the pit: "landing".
void LayFarSide(TrackBuilder& track, Params& params);
/// "pace": the least speed at which a car is sure to get across before the way falls.
float PaceOf(const TrackBuilder& track, Params& params);

/// A body that wheels run on, whose top is level with its node. It narrows downwards, so that it falls clear.
Ref<Body> AddTread(Ref<Node> node, std::shared_ptr<PhysicsMaterial> road, Vec2 size, BodyType type);
/// A child of `parent` that ties `held` to the world for as long as it is shown.
template <class Tie>
Ref<Node> AddHolder(Ref<Node> parent, Vec2 at, Ref<Body> held, auto... settings) {
    const Ref<Node> holder = parent->AddChild("Holder", at);
    holder->Add<Body>(BodyType::Static);
    holder->Add<Tie>(held, settings...);
    return holder;
}
