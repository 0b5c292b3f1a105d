/*
 * Loads pictures, clips and SVG files once and shares them while somebody holds them. Each load
 * builds a text key and goes through `FindOrLoad`, which runs the loader only when no live asset
 * has that type and key. Loaders call back into this class: a clip loads its pictures, and a
 * picture its SVG file.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/ClipReader.h"
#include "engine/assets/SvgFile.h"

#include <fmt/format.h>

namespace {

// A swap from 0x10 to 0x2f makes `a.svg 10:2f`. The same swaps in another order make another key,
// and so a second copy.
std::string KeyOf(std::string_view address, const Palette& palette) {
    std::string key(address);
    for (const ColorSwap& swap : palette)
        fmt::format_to(std::back_inserter(key), " {:x}:{:x}", swap.from, swap.to);
    return key;
}

} // namespace

Picture Assets::LoadPicture(std::string_view address, const Palette& palette) {
    const std::string key = KeyOf(address, palette);
    return Picture(Shared<Picture::Data>(key, [&] {
        const AddressParts parts(address);
        return std::make_shared<Picture::Data>(LoadSvg(parts.file), parts.fragment, palette,
                                               std::hash<std::string>{}(key));
    }));
}

ClipHandle Assets::LoadClip(std::string_view address, const Palette& palette) {
    return Shared<Clip>(KeyOf(address, palette),
                        [&] { return std::make_shared<Clip>(ReadClip(*this, address, palette)); });
}

std::shared_ptr<const SvgFile> Assets::LoadSvg(std::string_view address) {
    return Shared<SvgFile>(std::string(address), [&] { return std::make_shared<SvgFile>(*this, address); });
}

std::shared_ptr<const void> Assets::FindOrLoad(std::type_index type, std::string key, const Loader& load) {
    // A loader may add entries while this reference is held, which works because a `std::map`
    // never moves its elements. The pointer is weak, so the table keeps nothing alive. If the
    // loader throws, the entry stays empty and the next call tries again.
    std::weak_ptr<const void>& known = _loaded[{type, std::move(key)}];
    auto asset = known.lock();
    if (!asset)
        known = asset = load();
    return asset;
}
