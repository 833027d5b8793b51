/*
 * Lays the ground around a pit and makes the treads that carry wheels across it. Each piece starts
 * where the track's pen stands, so the calls must come in driving order: approach, pit, far side.
 * The deck line from lip to lip is taken from the pit that was really dug.
 */
#include "Scenes/Maps/Sections/Crossing.h"

#include "Scenes/Maps/Sections/Jumps.h"
#include "Scripts/Game/Tags.h"

Pit LayChasm(TrackBuilder& track, float width, float rise) {
    constexpr float Approach = 8;
    PlaceSign(track, track.Pen().x + 1, "Track/Signs/collapse");
    track.Flat(Approach);
    return DigChasm(track, width, rise);
}

Pit DigChasm(TrackBuilder& track, float width, float rise) {
    constexpr float Depth = 6, Margin = 3;
    const Pit pit = track.Dig(width, rise, Depth);
    track.AddDeck({{pit.left, pit.right}});
    track.KeepClear({pit.left.x - Margin, pit.right.x + Margin});
    return pit;
}

void LayFarSide(TrackBuilder& track, Params& params) { track.Flat(params.Size("landing", 16)); }

float PaceOf(const TrackBuilder& track, Params& params) { return params.Size("pace", 13 + float(track.Map())); }

Ref<Body> AddTread(Ref<Node> node, std::shared_ptr<PhysicsMaterial> road, Vec2 size, BodyType type) {
    // Several cars' weight, so that one on its way down still bears the wheels that are leaving it.
    constexpr float MassPerUnit = 400, Gravity = 1.6f, Play = 0.06f;
    // With a size of {2, 0.5}, top is 0.94 and bottom 0.64, so treads set 2 apart have 0.12
    // between them at the surface and more below.
    const float top = size.x / 2 - Play, bottom = top - size.y * 0.6f;
    node->tag = Tag::Bridge;
    node->SetLayer(Layer::Track);
    node->Add<Collider>(PolygonShape{{{-top, 0}, {-bottom, -size.y}, {bottom, -size.y}, {top, 0}}}, Contact::Solid,
                        std::move(road));
    const Ref<Body> body = node->Add<Body>(type, MassPerUnit * size.x);
    body->SetGravityScale(Gravity);
    return body;
}
