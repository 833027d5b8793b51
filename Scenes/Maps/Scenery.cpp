#include "Engine/Core/Random.h"
#include "Scenes/Maps/Landscape.h"
#include "Scenes/Maps/MapLook.h"
#include "Scenes/Templates/DrawOrder.h"

namespace {

/// How one size of roadside things is strewn.
struct Strewing {
    std::string_view size;
    float leastGap, mostGap;
    /// Degrees.
    float steepest;
    /// The share of the slope that it leans with.
    float lean;
    /// The share of its width that it stands on.
    float foot;
    int order;
    /// Things further from the road are dimmer, so that what can be hit stands out.
    float light;
};
constexpr std::array Strewings{Strewing{"large", 7, 22, 20, 0, 0.5f, DrawOrder::Scenery, 0.86f},
                               Strewing{"medium", 6, 19, 24, 1, 0.9f, DrawOrder::Scenery + 1, 0.88f},
                               Strewing{"small", 1.5f, 7, 35, 0.8f, 0.8f, DrawOrder::Scenery + 2, 0.95f}};

/// Deals sprites like cards, so that none comes twice before all have come once.
class Dealer {
public:
    Dealer(const Data& names, Random& random) : sprites(SpritesOf(names)), random(random) {}

    Sprite Next() {
        if (dealt == int(sprites.size())) dealt = 0;
        // The last of one round does not open the next.
        const int last = int(sprites.size()) - (dealt == 0 && sprites.size() > 1 ? 2 : 1);
        std::swap(sprites[size_t(dealt)], sprites[size_t(random.Int(dealt, last))]);
        return sprites[size_t(dealt++)];
    }

private:
    std::vector<Sprite> sprites;
    Random& random;
    int dealt = 0;
};

Template Still(Sprite sprite, Vec2 scale, int order, float light) {
    return [=](Ref<Node> node) {
        node->SetLocalScale(scale);
        node->Add<Picture>(sprite, order)->colour = Colour::Grey(light);
    };
}

/// How far a straight foot through that point must sink until none of it is in the air.
float Sinking(const Surface& ground, Span foot, float angle) {
    const float middle = ground.HeightAt(foot.Middle()), slope = std::tan(Radians(angle));
    float sinking = 0;
    for (const float x : {foot.from, foot.to}) {
        sinking = std::max(sinking, middle + slope * (x - foot.Middle()) - ground.HeightAt(x));
    }
    return sinking;
}

void Strew(std::vector<Placement>& scenery, const Track& track, const Strewing& how, Dealer dealer, Random& random) {
    constexpr float DeepestSinking = 0.3f;
    const Surface& ground = track.ground;
    Sprite sprite = dealer.Next();
    for (float x = ground.Extent().from + how.leastGap; x < ground.Extent().to; ++x) {
        const float scale = random.Float(0.88f, 1.1f), half = scale * sprite.Size().x / PixelsPerUnit / 2;
        const float slope = ground.AngleAt(x, half), angle = slope * how.lean;
        const float sinking = Sinking(ground, {x - half * how.foot, x + half * how.foot}, angle);
        const auto isInTheWay = [&](Span clearing) { return clearing.Meets({x - half, x + half}); };
        if (std::abs(slope) > how.steepest || sinking > DeepestSinking) continue;
        if (std::ranges::any_of(track.clearings, isInTheWay)) continue;

        const Vec2 position = ground.PointAt(x) - Vec2(0, sinking + 0.03f);
        scenery.push_back({position, angle, Still(sprite, Vec2(scale), how.order, how.light)});
        x += half + random.Float(how.leastGap, how.mostGap);
        sprite = dealer.Next();
    }
}

void Bury(std::vector<Placement>& scenery, const Track& track, Dealer dealer, Random& random) {
    constexpr float Shallowest = 1.35f, Deepest = 5.2f, FromWall = 2;
    for (float x = track.ground.Extent().from; x < track.ground.Extent().to; x += random.Float(1.4f, 2.8f)) {
        const auto isNear = [x](const Pit& pit) { return pit.Extent().Meets({x - FromWall, x + FromWall}); };
        if (std::ranges::any_of(track.pits, isNear)) continue;
        const float share = random.Float(0, 1), slope = track.ground.AngleAt(x);
        const float depth = std::lerp(Shallowest, Deepest, share * share) / std::cos(Radians(slope));
        const float scale = random.Float(0.85f, 1.15f), side = random.Chance(0.5f) ? 1 : -1;
        const float angle = slope + random.Float(-22, 22), light = 1 - 0.5f * share * share;
        scenery.push_back({track.ground.PointAt(x) - Vec2(0, depth), angle,
                           Still(dealer.Next(), {scale * side, scale}, DrawOrder::Ground + 1, light)});
    }
}

}  // namespace

std::vector<Placement> PlanScenery(const Track& track, int level) {
    const MapLook look(track.map);
    Random random(uint64_t(level) + 1);
    std::vector<Placement> scenery;
    for (const Strewing& how : Strewings) Strew(scenery, track, how, {look["scenery"][how.size], random}, random);
    Bury(scenery, track, {look["buried"], random}, random);
    return scenery;
}
