/*
 * Makes the decorated pieces that the reward windows are put together from: chest looks, lit
 * cases, button faces, captioned values and particle effects. The builders hang their nodes under
 * the given parent and return the part a caller goes on to fill or play. Showcase is itself built
 * on Radiance, and passes its strength down through the colour's alpha.
 */
#include "Scenes/Lobby/Rewards/Showpieces.h"

using namespace Kit;

// The kind is used unchecked as an index from 0 to 3, so both arrays must keep the order of
// ChestKind. Kind 1 gives the key "rarity", the text "chest.rarity", the pictures
// "Lobby/Chests/rarity" and "Lobby/Chests/rarity-open", and a blue light.
ChestLook ChestLook::Of(ChestKind kind) {
    constexpr std::array Keys{"ordinary", "rarity", "epic", "legendary"};
    constexpr std::array Lights{Colour::Hex(0xe8b67c), Palette::Blue, Palette::Violet, Palette::Gold};
    const std::string key = Keys[int(kind)];
    return {key, Text("chest." + key), "Lobby/Chests/" + key, "Lobby/Chests/" + key + "-open", Lights[int(kind)]};
}

// The caller's alpha scales both layers: at 0.7 the rays get 0.49 and the glow 0.42. Only the rays
// turn.
Ref<Node> Radiance(Ref<Node> parent, Colour colour, Place place, float period) {
    const auto node = Group(parent, "Radiance", place);
    const auto rays = Art(node, "Ui/Kit/rays", Fill(), colour.WithAlpha(0.7f * colour.a));
    Spin(rays->node, period);
    rays->glows = Art(node, "Ui/Kit/glow", Fill(), colour.WithAlpha(0.6f * colour.a))->glows = true;
    return node;
}

// The light is a square 1.7 times as high as the inside, about 738 for a height of 434, so the
// mask has to clip it. Callers get the inside, so what they add is clipped too.
Ref<Node> Showcase(Ref<Node> parent, Colour colour, Place place) {
    const auto inside = Group(Well(parent, place), "Inside", Fill(9, 9, 9, 13));
    inside->Add<Mask>();
    Radiance(inside, colour.WithAlpha(0.7f), At({}, Vec2(1.7f * inside->Box().Size().y)), 60);
    return inside;
}

Ref<Label> ButtonPlate(Ref<Node> parent, Sprite face, std::string_view icon, Caption text, Place place) {
    const auto top = Group(Art(parent, face, place)->node, "Top", Fill(10, 4, 10, 14));
    // The icon grows with the plate up to 66. On a plate 124 high the top is 106, so the cap holds
    // and the label starts at 84, which is 6 past the icon.
    const float side = std::min(0.86f * top->Box().Size().y, 66.f);
    Icon(top, icon, At(Anchor::Left, {12, 0}, Vec2(side)));
    return Line(top, std::move(text), 44, Fill(side + 18, 0, 22, 0));
}

Ref<Label> Fact(Ref<Node> parent, std::string_view icon, Caption caption, Caption value, Place place) {
    const auto well = Well(parent, place);
    Icon(well, icon, At(Anchor::Left, {16, 2}, {70, 70}));
    const auto words = Group(well, "Words", Fill(100, 12, 16, 14));
    Line(words, std::move(caption), 25, Across(Anchor::Top, 0, 32), Anchor::Left, Palette::Steel);
    return Line(words, std::move(value), 38, Fill(0, 30, 0, 0), Anchor::Left);
}

// The rate follows the width alone: an area 400 wide gets a rate of 10, however high it is.
Ref<Particles> Twinkles(Ref<Node> parent, Vec2 at, Vec2 area, Colour colour) {
    return parent->AddChild("Twinkles", at)
        ->Add<Particles>(ParticleStyle{.sprites = {"Effects/sparkle"},
                                       .rate = area.x / 40,
                                       .life = {0.5f, 1.1f},
                                       .speed = {20, 70},
                                       .size = {24, 60},
                                       .spin = {-90, 90},
                                       .cone = 30,
                                       .area = area,
                                       .growth = 0.3f,
                                       .last = colour.WithAlpha(0),
                                       .glows = true,
                                       .followsNode = true,
                                       .playsOnShow = true});
}

// For a speed of 1700 the pieces start at 765 to 1700. Gravity turns even the fastest after about
// 0.77, before the shortest life of 0.9 ends, so they are seen to fall.
Ref<Particles> Fountain(Ref<Node> parent, Vec2 at, std::vector<Sprite> treasure, int count, float speed) {
    return parent->AddChild("Fountain", at)
        ->Add<Particles>(ParticleStyle{.sprites = std::move(treasure),
                                       .burst = count,
                                       .life = {0.9f, 1.4f},
                                       .speed = {0.45f * speed, speed},
                                       .size = {36, 66},
                                       .angle = {0, 360},
                                       .spin = {-400, 400},
                                       .cone = 55,
                                       .gravity = {0, -2200},
                                       .growth = 0.3f,
                                       .last = White,
                                       .followsNode = true});
}
