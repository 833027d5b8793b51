#pragma once

#include "Engine/Animation/Animation.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/ScrollPanel.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"

/// Where a widget goes in its parent's box, in canvas units with y up. A widget always turns and scales about its
/// centre.
struct Place {
    Layout layout;
    Vec2 position{0};
};

/// Centred `offset` from the parent's centre.
Place At(Vec2 offset, Vec2 size);
/// With its own `anchor` point `offset` from the parent's: `At(Anchor::TopLeft, {20, -20}, size)` sits in that corner.
Place At(Vec2 anchor, Vec2 offset, Vec2 size);
/// The whole of the parent's box, less a margin.
Place Fill(float margin = 0);
Place Fill(float left, float top, float right, float bottom);
/// The parent's whole width less `margin` at each side, at `Anchor::Top`, `Centre` or `Bottom`.
Place Across(Vec2 anchor, float y, float height, float margin = 0);

namespace Palette {

inline constexpr Colour Outline = Colour::Hex(0x1b1320), Cream = Colour::Hex(0xfbeccb), Steel = Colour::Hex(0xc3ccd8),
                        Gold = Colour::Hex(0xffc92e), Amber = Colour::Hex(0xffa321), Green = Colour::Hex(0x7fd63c),
                        Blue = Colour::Hex(0x38b0f8), Red = Colour::Hex(0xf2483a), Violet = Colour::Hex(0xd160f5),
                        Unlit = Colour::Hex(0x3a4058), Dim = Colour::Hex(0x0d0912, 0.72f);

}  // namespace Palette

/// The widgets that carry the game's style. Each adds a child to `parent`; later children lie on top.
namespace Kit {

// Boxes and pictures. Those that only decorate let pointers through.

/// A canvas of its own, under the scene's node.
Ref<Node> Screen(Ref<Node> scene, std::string name, int order);
/// An invisible box to place others in.
Ref<Node> Group(Ref<Node> parent, std::string name, Place place = Fill());
/// A decoration. Sliced sprites stretch; others keep their shape.
Ref<Image> Art(Ref<Node> parent, Sprite sprite, Place place, Colour tint = White);
/// "coin" is "Ui/Icons/coin".
Sprite IconSprite(std::string_view name);
Ref<Image> Icon(Ref<Node> parent, std::string_view name, Place place);
/// A steel-framed panel, which takes pointers. Its well begins about 20 units in.
Ref<Node> Panel(Ref<Node> parent, Place place);
/// A dark inset.
Ref<Node> Well(Ref<Node> parent, Place place);
/// A lighter card or list row.
Ref<Node> Card(Ref<Node> parent, Place place);
/// Lies over all of its parent and takes every pointer.
Ref<Image> Cover(Ref<Node> parent, std::string name, Colour colour = Clear);
/// The red mark on a button's upper right corner.
Ref<Node> Badge(Ref<Node> button, Caption text = "!");
/// Returns its argument, hidden.
Ref<Node> Hide(Ref<Node> node);

// Text.

/// One outlined line.
Ref<Label> Line(Ref<Node> parent, Caption text, float size, Place place, Vec2 align = Anchor::Centre,
                Colour colour = White);
/// A line in gold.
Ref<Label> Heading(Ref<Node> parent, Caption text, float size, Place place, Vec2 align = Anchor::Centre);
/// Wrapped text without an outline, for use inside panels.
Ref<Label> Paragraph(Ref<Node> parent, Caption text, float size, Place place, Vec2 align = Anchor::Centre);
/// A well with an icon over its left end; returns its number.
Ref<Label> Counter(Ref<Node> parent, std::string_view icon, Place place);

// Buttons. They dip while they are held.

enum class Face { Buy, Race, Select, Special, Neutral };

/// Where the rules play a sound of their own, the button's click is left out.
enum class Click { Heard, Silent };

/// Makes any node with a box a button.
Ref<Button> Tappable(Ref<Node> node, Binding action, Click click = Click::Heard);
/// Makes any node with a box a control that is held.
Ref<Button> Holdable(Ref<Node> node, Binding press, Binding release, std::vector<Key> keys = {});

struct PushButton {
    Ref<Node> node;
    Ref<Button> button;
    Ref<Image> face;
    /// The top of the button, above its lip, for further contents.
    Ref<Node> top;
    /// Empty where it has none.
    Ref<Image> icon;
    Ref<Label> label;
};

PushButton BlankButton(Ref<Node> parent, Face face, Place place, Binding action, Click click = Click::Heard);
PushButton TextButton(Ref<Node> parent, Face face, Caption text, Place place, Binding action,
                      Click click = Click::Heard);
PushButton IconButton(Ref<Node> parent, Face face, std::string_view icon, Place place, Binding action,
                      Click click = Click::Heard);
/// An icon on the left, and a text or price beside it.
PushButton IconTextButton(Ref<Node> parent, Face face, std::string_view icon, Caption text, Place place, Binding action,
                          Click click = Click::Heard);
/// An icon above a small caption, as in the lobby's bottom row.
PushButton TileButton(Ref<Node> parent, Face face, std::string_view icon, Caption text, Place place, Binding action,
                      Click click = Click::Heard);

// Meters and fields.

/// A row of slanted cells over dark ones; returns the lit images, which the rules enable and disable.
std::vector<Ref<Image>> Cells(Ref<Node> parent, int count, Colour colour, Place place);
/// A bar in a dark trough that only shows a value. Its `fillImage` can be tinted or filled directly.
Ref<Slider> Bar(Ref<Node> parent, Colour colour, Place place);
/// A bar with a knob to be dragged.
Ref<Slider> Dial(Ref<Node> parent, Place place, Binding onChange);
Ref<TextInput> Field(Ref<Node> parent, Caption hint, int limit, Place place);
/// A clipped panel whose `content` is `length` long and begins at the panel's top or left.
Ref<ScrollPanel> Scroller(Ref<Node> parent, Axis axis, float length, Place place);

// Windows.

struct Window {
    /// Covers its parent, dims it and blocks it. Hidden at first, it pops up whenever it is shown. Its animation is
    /// unscaled and has "ShowWin" and "HideWin"; after the latter nothing of it shows or blocks.
    Ref<Node> node;
    Ref<Animation> animation;
    /// The steel panel, and the box inside it below the title.
    Ref<Node> frame, body;
    Ref<Label> title;
};

Window MakeWindow(Ref<Node> parent, std::string name, Caption title, Vec2 size);
/// On the frame's upper right corner.
PushButton CloseButton(const Window& window, Binding action);
/// A steel plate between hazard stripes, over the top edge of a panel.
Ref<Label> TitlePlate(Ref<Node> panel, Caption title, float width);

// Motion.

/// The node's animation, added if it has none.
Ref<Animation> Animate(Ref<Node> node);
/// Gives the node a default clip that swells and settles, for a number that has changed.
Ref<Animation> Pulse(Ref<Node> node, float swell = 1.3f);
/// Endless, unscaled motions. Each is the node's animation.
void Bob(Ref<Node> node, Vec2 distance, float period = 0.9f);
void Throb(Ref<Node> node, float swell = 1.06f, float period = 1.1f);
void Spin(Ref<Node> node, float period);

}  // namespace Kit
