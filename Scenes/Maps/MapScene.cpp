/*
 * Turns the track files of one map into a scene with a stage for each level. The tracks are laid
 * at once, since the finish positions come from them, but a stage is built only when it is shown.
 * In a stage, the ground and the permanent things stand directly under it, while scenery, pit
 * dressing and streamed things are sorted into stretches that are switched on and off as the car
 * passes.
 */
#include "Scenes/Maps/MapScene.h"

#include <map>

#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/TrackFile.h"
#include "Scripts/Game/Campaign.h"
#include "Scripts/Game/StageControl.h"
#include "Scripts/Game/Tags.h"

namespace {

constexpr float RoadFriction = 0.55f;

/// Streamed things are shown a stretch at a time, from when the car is `Ahead` of it until it is `Behind` past it.
constexpr float StretchLength = 30, Ahead = 60, Behind = 60;
/// The camera stops at the finish while the car rolls on, so the last stretches stay for longer.
constexpr float BehindAtFinish = 250;

void Build(Ref<Node> parent, const Placement& placement) {
    const Ref<Node> node = parent->AddChild("Thing", placement.position);
    node->SetLocalAngle(placement.angle);
    placement.build(node);
}

// The line gets a wall 60 high at each end, which keeps the car from rolling off. The track must
// have at least one ground point.
void BuildGround(Ref<Node> stage, const Track& track) {
    constexpr Vec2 EndWall{0, 60};
    std::vector<Vec2> points = track.ground.points;
    points.insert(points.begin(), points.front() + EndWall);
    points.push_back(points.back() + EndWall);
    const Ref<Node> ground = stage->AddChild("Ground");
    ground->tag = Tag::Ground;
    ground->SetLayer(Layer::Track);
    ground->Add<Collider>(ChainShape{points}, Contact::Solid, track.road);
}

/// A "Pattern", whose content the car's `CarDetect` shows and hides.
Ref<Node> BuildStretch(Ref<Node> stage, Span span, float finishX) {
    constexpr float Height = 1000;
    // With the finish at 500, the stretch from 390 to 420 is shown from 330 to 480. The one from
    // 420 to 450 reaches past the finish with its 60 added, so it stays until 700.
    const Span shown{span.from - Ahead, span.to + (span.to + Ahead > finishX ? BehindAtFinish : Behind)};
    const Ref<Node> pattern = stage->AddChild("Pattern");
    pattern->tag = Tag::Pattern;
    pattern->SetLayer(Layer::Patterns);
    pattern->Add<Collider>(BoxShape{{shown.Length(), Height}, {shown.Middle(), 0}}, Contact::Trigger);
    // The content is a child, so hiding it leaves the trigger active to show it again. Only
    // stretches whose span takes in x = 0 start out visible.
    const Ref<Node> content = pattern->AddChild("Content");
    content->SetActive(shown.Contains(0));
    return content;
}

void BuildStage(Ref<Node> stage, const Track& track, int level) {
    BuildGround(stage, track);
    BuildTerrain(stage, track);
    for (const Pit& pit : track.pits) BuildCliffZone(stage, pit, track.RespawnPoint(pit));
    for (const Placement& placement : track.permanent) Build(stage, placement);

    std::map<int, Ref<Node>> stretches;
    for (const auto& placements : {PlanScenery(track, level), PlanPitDressing(track), track.streamed}) {
        for (const Placement& placement : placements) {
            // Rounding down matters left of zero: x = -5 belongs to stretch -1, from -30 to 0,
            // where a plain cast would give 0.
            const float index = std::floor(placement.position.x / StretchLength);
            Ref<Node>& content = stretches[int(index)];
            if (!content) {
                content = BuildStretch(stage, {index * StretchLength, (index + 1) * StretchLength}, track.finishX);
            }
            Build(content, placement);
        }
    }
}

void BuildMap(Ref<Node> scene, int map) {
    const Ref<StageControl> control = scene->AddChild("StageControl")->Add<StageControl>();
    control->road = std::make_shared<PhysicsMaterial>(RoadFriction);
    control->stages = scene->AddChild("Stages");
    for (int level = Campaign::FirstLevel(map); level < Campaign::FirstLevel(map + 1); ++level) {
        Track track = LayTrack(TrackFile(level), map, control->road);
        // This must come before the track is moved into the stage's builder below. Finishes and
        // stages are added in step, so they share an index.
        control->finishPos.push_back(scene->AddChild("Finish", track.ground.PointAt(track.finishX)));
        control->stages->AddChild("Stage")->BuildWhenShown(
            [track = std::move(track), level](Ref<Node> stage) { BuildStage(stage, track, level); });
    }
}

}  // namespace

SceneRecipe MapScene(int map) {
    return {"Map" + std::to_string(map), [map](Ref<Node> scene) { BuildMap(scene, map); }};
}
