/*
 * Resolves asset names against one root folder, which is found at first use and then kept. `Path`
 * does the joining, and reading and checking go through it. `List` gives back names relative to
 * that root, so they can be passed to `Path` again.
 */
#include "Engine/Core/Assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const fs::path& Root() {
    static const fs::path root = [] {
        // The link leads to the running program, whatever the working directory is. For a program
        // in `/usr/bin` without `assets` beside it, the root is `/usr/share/gravel-and-graves`.
        const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
        const fs::path installed = programFolder.parent_path() / "share/gravel-and-graves";
        return fs::exists(programFolder / "assets") ? programFolder / "assets" : installed;
    }();
    return root;
}

}  // namespace

AssetError::AssetError(std::string_view file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file, problem)) {}

std::string Assets::Path(std::string_view file) { return Root() / file; }

std::string Assets::Read(std::string_view file) {
    std::ifstream stream(Path(file), std::ios::binary);
    if (!stream) throw AssetError(file, "the file is missing");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view ending) {
    std::vector<std::string> files;
    std::error_code missing;
    // With the error code, a folder that does not exist gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(Root() / folder, missing)) {
        if (entry.path().native().ends_with(ending)) files.push_back(entry.path().lexically_relative(Root()));
    }
    // Directories are walked in no fixed order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

void Assets::CheckContents() {
    std::istringstream contents(Read("Contents.txt"));
    for (std::string file; std::getline(contents, file);) {
        std::error_code error;
        // On failure `file_size` returns the largest value, not 0, so a missing file passes this
        // test and is caught by the next.
        if (fs::file_size(Path(file), error) == 0) throw AssetError(file, "the file is empty");
        if (error) throw AssetError(file, "the file is missing");
    }
}
