/*
 * Derives names, sprites and colours from ids, so that no table of them has to be kept in step.
 */
#include "Scenes/Lobby/Garage/Catalogue.h"

#include "Scenes/Templates/Cars/CarStats.h"
#include "Scenes/Widgets/Kit.h"
#include "Scripts/Menu/Garage/ModDetails.h"

Phrase CarName(int car) { return Text("model." + CarStats::Load(car).name); }

Sprite PaintSprite(int colour) { return Sprite::Painted("Lobby/paint-can", colour); }

Phrase PartName(int id) { return Text("part." + std::to_string(id)); }

Sprite PartSprite(int id) { return "Cars/Fittings/part-" + std::to_string(id); }

// FrameClass must give 0 to 3, as the index is unchecked.
Colour PartColour(int id) {
    return std::array{Palette::Steel, Palette::Blue, Palette::Violet, Palette::Gold}[ModDetails::FrameClass(id)];
}
