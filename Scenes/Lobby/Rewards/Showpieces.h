#pragma once

#include "Engine/Graphics/Particles.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Menu/Rewards/ChestParams.h"

/// How one kind of chest is shown.
struct ChestLook {
    static ChestLook Of(ChestKind kind);

    /// Its name in the art, the texts and the tuning.
    std::string key;
    Phrase name;
    Sprite closed, open;
    Colour light;
};

// What the windows of the loot boxes and the shop show their treasures with.

/// A glow with rays that turn.
Ref<Node> Radiance(Ref<Node> parent, Colour colour, Place place, float period = 24);
/// A dark case, lit from within.
Ref<Node> Showcase(Ref<Node> parent, Colour colour, Place place);
/// The look of a button with an icon, for a card that is one button as a whole. Returns its label.
Ref<Label> ButtonPlate(Ref<Node> parent, Sprite face, std::string_view icon, Caption text, Place place);
/// An icon, a small caption and a value under it. Returns the value's label.
Ref<Label> Fact(Ref<Node> parent, std::string_view icon, Caption caption, Caption value, Place place);
/// Sparkles that come and go in an area.
Ref<Particles> Twinkles(Ref<Node> parent, Vec2 at, Vec2 area, Colour colour);
/// Throws treasure up at each `Play`.
Ref<Particles> Fountain(Ref<Node> parent, Vec2 at, std::vector<Sprite> treasure, int count, float speed);
