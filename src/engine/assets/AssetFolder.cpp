/*
 * Turns addresses into files below one root folder and reads them. An address is first normalised
 * as text and then checked for leaving the root, before the disk is touched. Bad addresses and
 * failed reads become an `AssetError`, while `Exists` answers false to both.
 */
#include "engine/assets/AssetFolder.h"

#include "engine/base/Quoted.h"

#include <fmt/format.h>

#include <fstream>

namespace {

// Expects a normalised path, in which a `..` that climbs out can stand only at the front: `a/../b`
// has become `b` and passes, `a/../../b` has become `../b` and fails.
bool StaysInside(const std::filesystem::path& normal) {
    return !normal.empty() && !normal.has_root_path() && *normal.begin() != "..";
}

} // namespace

AssetError::AssetError(std::string_view address, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", PlainOrQuoted(address), problem)) {}

// `hero.svg#arm` gives `hero.svg` and `arm`; without a `#` the whole address is the file. Both
// parts are views, so the address's text must outlive them.
AddressParts::AddressParts(std::string_view address) : file(address.substr(0, address.find('#'))) {
    if (file.size() < address.size())
        fragment = address.substr(file.size() + 1);
}

AssetFolder::AssetFolder(std::filesystem::path root) : _root(std::move(root)) {
    if (std::error_code error; !std::filesystem::is_directory(_root, error))
        throw AssetError(_root.string(), "the asset folder is missing");
}

bool AssetFolder::Exists(std::string_view address) const {
    const auto path = std::filesystem::path(AddressParts(address).file).lexically_normal();
    std::error_code error;
    return StaysInside(path) && std::filesystem::is_regular_file(_root / path, error);
}

std::string AssetFolder::Locate(std::string_view address) {
    // A `#` is not cut off here but taken as part of the file's name, so callers pass the file
    // part alone.
    const auto path = std::filesystem::path(address).lexically_normal();
    if (!StaysInside(path))
        throw AssetError(address, "not an address inside the asset folder");
    return path.generic_string();
}

std::string AssetFolder::ReadText(std::string_view address) const {
    const std::filesystem::path path = PathOf(address);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error)
        throw AssetError(address, "no such file");
    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), static_cast<std::streamsize>(size)))
        throw AssetError(address, "cannot be read");
    return text;
}
