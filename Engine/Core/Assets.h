#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A missing or malformed asset. Its text names the file and the key. It ends the game.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view file, std::string_view problem);
};

/// The baked pictures and sounds and the data files: `assets` beside the program, or its installed copy.
namespace Assets {

std::string Path(std::string_view file);
std::string Read(std::string_view file);
/// The files under `folder`, at any depth, that end in `ending`: sorted, and named as `Path` takes them.
std::vector<std::string> List(std::string_view folder, std::string_view ending);
/// Throws unless every file that the bake has made is there.
void CheckContents();

}  // namespace Assets
