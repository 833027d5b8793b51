/*
 * Bakes artwork into one pack file: a folder is taken as a set of flag pictures, anything else as
 * an SVG source. The pack is saved only after all the art has been added, so an error before that
 * skips the save and ends with status 1.
 */
#include <cstdio>
#include <filesystem>
#include <set>

#include "Tools/Bake/Art/SvgSource.h"

namespace fs = std::filesystem;

namespace {

constexpr float FlagWidth = 96, FlagHeight = 72, FlagScale = 1.5f;
constexpr size_t CountryCodeLength = 2;

void AddFlags(PackWriter& pack, const std::string& name, const fs::path& folder) {
    // Directory order is unspecified; the set sorts the paths, so flags are added in the same
    // order each time.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        const std::string code = file.stem();
        if (code.size() != CountryCodeLength) continue;
        cairo_surface_t* flag = cairo_image_surface_create_from_png(file.c_str());
        if (cairo_surface_status(flag) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + code);
        pack.Add(name + "/" + code, {{}, FlagWidth, FlagHeight, FlagWidth / 2, FlagHeight / 2}, FlagScale,
                 [&](cairo_t* context) {
                     // One factor serves both axes, keeping the proportions: a 192 by 144 picture
                     // is halved to 96 by 72.
                     const double scale = FlagWidth / double(cairo_image_surface_get_width(flag));
                     cairo_scale(context, scale, scale);
                     cairo_set_source_surface(context, flag, 0, 0);
                     cairo_paint(context);
                 });
        cairo_surface_destroy(flag);
    }
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 4) {
        std::fputs("usage: bake-sprites NAME SVG-FILE|FLAG-FOLDER PACK\n", stderr);
        return 2;
    }
    const char *name = arguments[1], *source = arguments[2], *output = arguments[3];
    try {
        PackWriter pack;
        if (fs::is_directory(source)) {
            AddFlags(pack, name, source);
        } else {
            AddSvg(pack, name, source);
        }
        pack.Save(output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: error: %s\n", source, error.what());
        return 1;
    }
}
