/*
 * Turns a clip's JSON into a `Clip`, checking each value as it is read. `ReadClip` finds the
 * object that holds the clip, and `ReadClipObject` goes through its sequences. For each one,
 * `ReadSequence` gathers a draft from the rigs and the sequence itself, and `RigPieces` then fills
 * the sequence with joints and pieces. A `Field` travels along with each value, so that an error
 * can name the file and the path within it.
 */
#include "engine/assets/ClipReader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ClipRigger.h"
#include "engine/base/Quoted.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

constexpr int DeepestRig = 8;

/// A JSON value that knows its place, for naming it in errors.
struct Field {
    // Only a reference, as the file's name is only a view: the parsed document and the name must
    // outlive every `Field` made from them.
    const Json& json;
    std::string_view file;
    std::string path;

    [[noreturn]] void Fail(std::string_view problem) const {
        throw AssetError(file, path.empty() ? std::string(problem) : fmt::format("{}: {}", path, problem));
    }

    void Expect(bool condition, std::string_view what) const {
        if (!condition)
            Fail(fmt::format("expected {}", what));
    }

    // False also for a value that is not an object, so looking for a key in a number or a list
    // ends in the "is missing" error below.
    bool Has(const std::string& key) const { return json.contains(key); }

    Field operator[](const std::string& key) const {
        // Checked first because the library leaves reading a missing key of a constant object
        // undefined.
        if (!Has(key))
            Fail(fmt::format("{} is missing", Quoted(key)));
        // The path grows with each step down, as in `sequences[1].tracks.arm`.
        return {json[key], file, path.empty() ? key : path + '.' + key};
    }

    Field Item(std::size_t index) const { return {json[index], file, fmt::format("{}[{}]", path, index)}; }

    const std::string& Text() const {
        Expect(json.is_string(), "a text");
        return json.get_ref<const std::string&>();
    }

    float Positive() const {
        Expect(json.is_number() && json.get<float>() > 0, "a number above 0");
        return json.get<float>();
    }

    /// The entry of a table that a name in this field stands for.
    template <class T, std::size_t Size>
    T Choose(const std::pair<std::string_view, T> (&table)[Size], std::string_view name) const {
        for (const auto& [known, value] : table)
            if (known == name)
                return value;
        Fail(fmt::format("unknown name {}", Quoted(name)));
    }
};

// A syntax error leaves here as an `AssetError`, so callers have one kind of failure to handle for
// a bad file and a missing one.
Json Parse(const Assets& assets, std::string_view file) {
    try {
        return Json::parse(assets.ReadText(file));
    } catch (const Json::exception& error) {
        // The parser quotes the text around the mistake as it finds it.
        throw AssetError(file, Quoted(error.what()));
    }
}

ClipChannel ReadChannel(const Field& field) {
    using enum ClipChannel::Ease;
    static constexpr std::pair<std::string_view, ClipChannel::Ease> Eases[] = {
        {"smooth", Smooth}, {"linear", Linear}, {"in", In}, {"out", Out}, {"step", Step}};

    field.Expect(field.json.is_array(), "a list of keys");
    ClipChannel channel;
    for (const Json& key : field.json) {
        // The size is tested first, so that no element is read that is not there.
        field.Expect(key.is_array() && key.size() >= 2 && key[0].is_number() && key[1].is_number() &&
                         (key.size() == 2 || key[2].is_string()),
                     "keys like [frame, value] or [frame, value, ease]");
        const float frame = key[0].get<float>();
        // Equal frames are allowed: two keys on one frame let a value jump. `ClipChannel::Blend`
        // relies on this order.
        field.Expect(channel.keys.empty() || channel.keys.back().frame <= frame, "keys by ascending frame");
        const auto ease = key.size() == 2 ? Smooth : field.Choose(Eases, key[2].get<std::string>());
        channel.keys.push_back({frame, key[1].get<float>(), ease});
    }
    return channel;
}

ClipTrack ReadTrack(const Field& field) {
    static constexpr std::pair<std::string_view, ClipChannel ClipTrack::*> Channels[] = {
        {"x", &ClipTrack::x},
        {"y", &ClipTrack::y},
        {"rotate", &ClipTrack::rotate},
        {"scale", &ClipTrack::scale},
        {"scaleX", &ClipTrack::scaleX},
        {"scaleY", &ClipTrack::scaleY},
        {"opacity", &ClipTrack::opacity}};

    field.Expect(field.json.is_object(), "an object of channels");
    ClipTrack track;
    for (const auto& item : field.json.items())
        track.*field.Choose(Channels, item.key()) = ReadChannel(field[item.key()]);
    return track;
}

// What has been read of a sequence so far. Empty art and 0 frames mean that nothing has set them
// yet, so they can be checked only after all rigs are read.
struct Draft {
    std::string art;
    std::string name;
    int frames = 0;
    ClipTracks tracks;
};

/// Lays what the field says over the draft, after what its rig says.
void ReadSequence(const Assets& assets, const Field& field, Draft& draft, int depth = 0) {
    if (field.json.is_string()) {
        // The depth grows with each address followed, not with an object nested in `rig`. A chain
        // of eight rig files is read and a ninth is refused, which also stops rigs that lead back
        // to themselves.
        field.Expect(depth < DeepestRig, "a rig that does not start from itself");
        // Checked here so that the error names the field holding the address, not just the file
        // that is absent.
        field.Expect(assets.Exists(field.Text()), "the address of a rig");
        // The parsed rig is a temporary that lives until this call returns. That is long enough,
        // because the draft keeps copies.
        ReadSequence(assets, {Parse(assets, field.Text()), field.Text()}, draft, depth + 1);
        return;
    }
    field.Expect(field.json.is_object(), "a sequence, or the address of a rig");
    // The rig goes first so that the sequence's own fields can overwrite it: with 24 frames in the
    // rig and 12 here, the draft ends with 12.
    if (field.Has("rig"))
        ReadSequence(assets, field["rig"], draft, depth);
    if (field.Has("art"))
        draft.art = field["art"].Text();
    if (field.Has("name"))
        draft.name = field["name"].Text();
    if (field.Has("frames"))
        draft.frames = static_cast<int>(field["frames"].Positive());
    if (field.Has("tracks")) {
        const Field tracks = field["tracks"];
        tracks.Expect(tracks.json.is_object(), "an object of tracks");
        // A track replaces the rig's track of that name as a whole. If the rig moves `arm` by `x`
        // and `rotate` and this one gives only `rotate`, the `x` is gone.
        for (const auto& item : tracks.json.items())
            draft.tracks[item.key()] = ReadTrack(tracks[item.key()]);
    }
}

Clip ReadClipObject(Assets& assets, const Field& field, std::string_view address, const Palette& palette) {
    Clip clip{.address = std::string(address)};
    if (field.Has("frameRate"))
        clip.frameRate = field["frameRate"].Positive();
    const Field sequences = field["sequences"];
    // Refusing an empty list here keeps the promise that a clip's sequences are never empty.
    sequences.Expect(sequences.json.is_array() && !sequences.json.empty(), "a list of sequences");
    for (std::size_t i = 0; i < sequences.json.size(); ++i) {
        const Field item = sequences.Item(i);
        // The clip's art is only a starting value, which a rig or the sequence itself may replace.
        Draft draft{.art = field.Has("art") ? field["art"].Text() : ""};
        ReadSequence(assets, item, draft);
        // Catches a fraction as well as an absent field: 0.5 passes as a number above 0, but is
        // cut to 0 frames.
        item.Expect(draft.frames > 0, "\"frames\"");
        item.Expect(!draft.art.empty(), "\"art\", here or in the clip");
        try {
            // The sequence is added first and filled in place. If rigging fails, the exception
            // discards the whole clip, so no half-filled sequence gets out.
            clip.sequences.push_back({.name = draft.name, .frames = draft.frames});
            RigPieces(assets, draft.art, palette, draft.tracks, clip.sequences.back());
        } catch (const AssetError& error) {
            // An error in the art names only the SVG file, so it is wrapped to tell also which
            // clip and sequence asked for it.
            item.Fail(fmt::format("art: {}", error.what()));
        }
    }
    return clip;
}

} // namespace

Clip ReadClip(Assets& assets, std::string_view address, const Palette& palette) {
    const AddressParts parts(address);
    const Json json = Parse(assets, parts.file);
    const Field root{json, parts.file};
    if (parts.fragment.empty())
        return ReadClipObject(assets, root, address, palette);
    // The whole fragment is one key of the top object; a dot in it does not lead further down.
    const Field field = root[std::string(parts.fragment)];
    if (!field.json.is_string())
        return ReadClipObject(assets, field, address, palette);
    // Here the field holds another file's address. The clip takes that address as its own, and
    // errors name that file, not the template.
    return ReadClipObject(assets, {Parse(assets, field.Text()), field.Text()}, field.Text(), palette);
}
