#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Graphics/Particles.h"
#include "Scenes/Maps/MapLook.h"

/// What the things that crack and fall are made of: each map has a rock of its own.
class Rock {
public:
    explicit Rock(int map);

    /// "slab", "platform", "stem", "block", "boulder", "stone" or "chip".
    Sprite Art(std::string_view piece) const { return look.Art("Rocks/" + std::string(piece)); }
    Colour DustColour() const { return look["rockDust"].Tint(); }

    /// A burst of dust and chips over that width, on a new child of `parent`, for `RaiseDust`.
    Ref<Particles> AddDust(Ref<Node> parent, Vec2 at, float width, AudioClip sound = "Sound/stone-crumble") const;
    /// The same with other chips.
    Ref<Particles> AddDust(Ref<Node> parent, Vec2 at, float width, AudioClip sound, Sprite chip) const;

private:
    MapLook look;
};
