#include "Engine/Graphics/Landscape.h"
#include "Scenes/Maps/MapLook.h"
#include "Scenes/Race/Race.h"
#include "Scenes/Templates/Effects.h"
#include "Scripts/Game/Campaign.h"
#include "Scripts/Game/GameManager.h"
#include "Scripts/Game/Paralax.h"

namespace {

struct Depth {
    /// Layers follow nearly all of the camera's climb, so the horizon stays in view on the highest track.
    Vec2 follows;
    /// Of its horizon, from the car.
    float height;
};
/// Far, middle and near, and the lowlands that show under them from a bridge or a jump.
constexpr std::array Depths{Depth{{0.94f, 0.99f}, -0.2f}, Depth{{0.85f, 0.98f}, -0.7f}, Depth{{0.68f, 0.97f}, -1.3f},
                            Depth{{0.58f, 0.965f}, -1.5f}};

Ref<Paralax> AddFollower(Ref<Node> sky, Vec2 follows, float height) {
    const Ref<Paralax> paralax = sky->AddChild("Layer", {0, height})->Add<Paralax>();
    paralax->parallaxEffectx = follows.x;
    paralax->parallaxEffecty = follows.y;
    return paralax;
}

/// Leaves, sand, snow, fireflies, soot or embers. They are born all round the view, and further on ahead of it.
void BuildWeather(Ref<Node> sky, const MapLook& look) {
    const Data weather = look["weather"];
    const Vec2 wind = weather["wind"].Point(), size = weather["size"].Point();
    const float speed = glm::length(wind);
    const ParticleStyle motes{.sprites = {look.Art("Scenery/mote")},
                              .rate = weather["rate"].Float(),
                              .life = {2, 3.5f},
                              .speed = {speed * 0.6f, speed * 1.3f},
                              .size = {size.x, size.y},
                              .angle = {0, 360},
                              .spin = {-140, 140},
                              .direction = AngleOf(wind),
                              .cone = 22,
                              .area = {70, 26},
                              .glows = weather["glows"].Bool(),
                              .playsOnShow = true};
    Effects::Emitter(AddFollower(sky, Vec2(1), 0)->node, motes, {22, 2}, DrawOrder::Weather);
}

void BuildSky(Ref<Node> sky, const MapLook& look) {
    sky->Add<Sky>(look.Art("sky"), DrawOrder::Sky);
    const std::vector<Data> layers = look["layers"].Items(int(Depths.size()));
    for (size_t index = 0; index < layers.size(); ++index) {
        const Sprite sprite = layers[index]["sprite"].String();
        const Ref<Paralax> layer = AddFollower(sky, Depths[index].follows, Depths[index].height);
        layer->length = sprite.Size().x / PixelsPerUnit;
        layer->node->Add<Panorama>(sprite, DrawOrder::Parallax + 10 * int(index))->foot = layers[index]["foot"].Tint();
    }
    BuildWeather(sky, look);
}

}  // namespace

void BuildSkies(const Race& race) {
    for (int map = 1; map <= Campaign::MapCount; ++map) {
        const Ref<Node> sky = race.world->AddChild("Sky");
        sky->BuildWhenShown([map](Ref<Node> node) { BuildSky(node, MapLook(map)); });
        race.managers.Get<GameManager>()->sky.push_back(sky);
    }
}
