/*
 * Turns an SVG file into the sprites of a pack: the file is read twice, by libxml2 for the
 * attributes that describe each sprite and by librsvg for the picture itself. AddSvg walks the
 * sprites and hands each one to PackWriter::Add, with a callback that renders just that sprite.
 * All of them share one librsvg handle, and Repaint changes it in place, so sprites in the
 * drawing's own colours have to be added before any recoloured one. Errors from either reading, or
 * from a malformed attribute, end the run as exceptions.
 */
#include "Tools/Bake/Art/SvgSource.h"

#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <array>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// The index of a colour becomes the number after "@" in a sprite's name, so a change of order
// gives existing names other colours.
constexpr std::array<const char*, PaintCount> Paints{"#e8482b", "#ff8a1e", "#ffc92e", "#7fbf35", "#2fb8c9",
                                                     "#2f6fe0", "#8c52d9", "#ff5fb0", "#e9e6dc", "#3a3d4a"};

using Drawing = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

std::string Attribute(xmlNode* element, const char* key) {
    // xmlGetProp returns a copy that the caller must free. A missing attribute and an empty one
    // both come back as an empty string, so Numbers gives its defaults for either.
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(element, BAD_CAST key), xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

template <size_t Count>
std::array<float, Count> Numbers(xmlNode* element, const char* key, std::array<float, Count> numbers) {
    const std::string text = Attribute(element, key);
    if (text.empty()) return numbers;
    std::istringstream stream(text);
    for (float& number : numbers) stream >> number;
    // Too few numbers leave the stream failed, and anything left over is read into `rest`. So "12
    // 8" passes for two numbers, while "12", "12 8 4" and "12px 8" all throw.
    if (std::string rest; !stream || stream >> rest) {
        throw std::runtime_error(key + ("=\"" + text + "\" must be ") + std::to_string(Count) + " plain number(s)");
    }
    return numbers;
}

float Number(xmlNode* element, const char* key, float absent = 0) { return Numbers<1>(element, key, {absent})[0]; }

/// The sprite if it sets `key` itself, or else the root of its sheet.
xmlNode* Setter(xmlNode* sprite, const char* key) {
    return xmlHasProp(sprite, BAD_CAST key) ? sprite : xmlDocGetRootElement(sprite->doc);
}

// Just the exact text "true" counts; "1" or "True" reads as not set.
bool IsSet(xmlNode* sprite, const char* key) { return Attribute(Setter(sprite, key), key) == "true"; }

// The pivot falls back to the middle of the sprite and the slices to zero. Slice values 0 and 2
// share the width, 1 and 3 the height: 40 and 30 in a sprite 64 wide make 70 and throw. A slice
// set on the root is checked against each sprite that inherits it.
PackEntry Describe(xmlNode* sprite) {
    const float width = Number(sprite, "width"), height = Number(sprite, "height");
    const auto pivot = Numbers<2>(Setter(sprite, "data-pivot"), "data-pivot", {width / 2, height / 2});
    const auto slice = Numbers<4>(Setter(sprite, "data-slice"), "data-slice", {});
    if (slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
        throw std::runtime_error("data-slice is larger than the sprite " + Attribute(sprite, "id"));
    }
    // The pivot is written y down but stored from the foot: 20 down in a sprite 100 high becomes
    // 80.
    PackEntry entry{{}, width, height, pivot[0], height - pivot[1], slice[0], slice[1], slice[2], slice[3]};
    entry.isTile = IsSet(sprite, "data-tile");
    return entry;
}

// Looks at direct children of the root only, and passes over those without an `id`. With none
// found, the root itself is the one sprite. The pointers belong to the document and last no longer
// than it does.
std::vector<xmlNode*> SpritesOf(xmlNode* root) {
    std::vector<xmlNode*> sprites;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        if (xmlStrEqual(child->name, BAD_CAST "svg") && xmlHasProp(child, BAD_CAST "id")) sprites.push_back(child);
    }
    return sprites.empty() ? std::vector{root} : sprites;
}

void Check(const GError* error) {
    if (error) throw std::runtime_error(error->message);
}

// The first paint gives `.paint{fill:#e8482b!important}`, where `!important` lets it win over the
// ordinary fills in the drawing. Nothing puts the old fill back afterwards.
void Repaint(const Drawing& drawing, const std::string& paint) {
    const std::string style = ".paint{fill:" + paint + "!important}";
    GError* error = nullptr;
    rsvg_handle_set_stylesheet(drawing.get(), reinterpret_cast<const guint8*>(style.data()), style.size(), &error);
    Check(error);
}

void AddSprite(PackWriter& pack, const std::string& name, const Drawing& drawing, xmlNode* sprite) {
    xmlNode* root = xmlDocGetRootElement(sprite->doc);
    // The whole sheet is laid out at its own size but shifted, so that the sprite's corner falls
    // on the origin of the surface. A sprite at 100, 50 gets a viewport that starts at -100, -50.
    const RsvgRectangle viewport{-Number(sprite, "x"), -Number(sprite, "y"), Number(root, "width"),
                                 Number(root, "height")};
    const std::string id = "#" + Attribute(sprite, "id");
    pack.Add(name, Describe(sprite), Number(Setter(sprite, "data-scale"), "data-scale", 1), [&](cairo_t* context) {
        GError* error = nullptr;
        // A null id renders the whole document, which serves a root that is its own sprite and may
        // have no `id`.
        rsvg_handle_render_layer(drawing.get(), context, sprite == root ? nullptr : id.c_str(), &viewport, &error);
        Check(error);
    });
}

}  // namespace

void AddSvg(PackWriter& pack, const std::string& name, const std::string& file) {
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET),
                                                                  xmlFreeDoc);
    if (!document) throw std::runtime_error("it is not well-formed XML");
    GError* error = nullptr;
    const Drawing drawing(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    Check(error);

    xmlNode* root = xmlDocGetRootElement(document.get());
    const std::vector<xmlNode*> sprites = SpritesOf(root);
    // A root sprite takes the plain name, one from a sheet gets "name/id", and a painted one ends
    // in "@0", "@1" and so on.
    const auto nameOf = [&](xmlNode* sprite) { return sprite == root ? name : name + "/" + Attribute(sprite, "id"); };
    // The plain ones first, while the drawing still has its own colours.
    for (xmlNode* sprite : sprites) {
        if (!IsSet(sprite, "data-paints")) AddSprite(pack, nameOf(sprite), drawing, sprite);
    }
    for (xmlNode* sprite : sprites) {
        if (!IsSet(sprite, "data-paints")) continue;
        for (int paint = 0; paint < PaintCount; ++paint) {
            Repaint(drawing, Paints[paint]);
            AddSprite(pack, nameOf(sprite) + "@" + std::to_string(paint), drawing, sprite);
        }
    }
}
