#pragma once

#include "engine/assets/AssetFolder.h"
#include "engine/assets/Clip.h"
#include "engine/assets/Font.h"
#include "engine/assets/Picture.h"
#include "engine/base/Record.h"

#include <functional>
#include <map>
#include <typeindex>

/// Loads by address, at once and cheaply. What is loaded is shared for as long as any handle to it lives, and a handle
/// may outlive this object. Every failure is an exception that names the file, and the field if there is one.
class Assets : public AssetFolder {
public:
    using AssetFolder::AssetFolder;

    /// `file.svg`, or `file.svg#piece`.
    Picture LoadPicture(std::string_view address, const Palette& palette = {});
    /// `file.json`, or `file.json#field` for a template that holds a clip, or a clip's address, in that field.
    /// The template's own record passes over it with `field.Skip`.
    ClipHandle LoadClip(std::string_view address, const Palette& palette = {});
    /// For listing the pieces of a file.
    std::shared_ptr<const SvgFile> LoadSvg(std::string_view address);

    Font& GetFont() { return _font; }

    /// A JSON file as a record.
    template <class T>
    std::shared_ptr<const T> Load(std::string_view address) {
        return Shared<T>(std::string(address),
                         [&] { return std::make_shared<T>(ReadRecordFile<T>(Root(), Locate(address))); });
    }

private:
    using Loader = std::function<std::shared_ptr<const void>()>;

    template <class T>
    std::shared_ptr<const T> Shared(std::string key, const Loader& load) {
        return std::static_pointer_cast<const T>(FindOrLoad(typeid(T), std::move(key), load));
    }

    std::shared_ptr<const void> FindOrLoad(std::type_index type, std::string key, const Loader& load);

    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<const void>> _loaded;
    Font _font;
};
