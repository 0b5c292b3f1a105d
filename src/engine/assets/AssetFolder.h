#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file that is missing or wrong. The message starts with its address.
class AssetError : public std::runtime_error {
public:
    AssetError(std::string_view address, std::string_view problem);
};

/// An address taken apart at its `#`.
struct AddressParts {
    explicit AddressParts(std::string_view address);

    std::string_view file;
    std::string_view fragment;
};

/// The files below one folder. An address is a path from that folder, and cannot leave it.
class AssetFolder {
public:
    /// Throws when the folder does not exist.
    explicit AssetFolder(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }
    /// Whether the file is there. What follows a `#` is not looked at.
    bool Exists(std::string_view address) const;
    /// The address in its shortest form. Throws when it leaves the folder; the file need not exist.
    static std::string Locate(std::string_view address);
    std::filesystem::path PathOf(std::string_view address) const { return _root / Locate(address); }
    std::string ReadText(std::string_view address) const;

private:
    std::filesystem::path _root;
};
