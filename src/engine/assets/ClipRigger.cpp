/*
 * Hangs each piece of an SVG file on a joint, and fills in a sequence's joints and pieces.
 * `RigPieces` goes through the pieces in the file's order, and `Skeleton` adds the joints that
 * each one needs, parents first. That order is what `ClipSequence::Pose` depends on.
 */
#include "engine/assets/ClipRigger.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SvgFile.h"
#include "engine/base/Quoted.h"

#include <fmt/format.h>

namespace {

float Largest(const ClipChannel& channel) {
    // Without keys a scale rests at 1; with keys they alone count, so a piece that only shrinks to
    // 0.5 gives 0.5. Negative values mirror, hence the absolute value. Looking at keys is enough,
    // since no easing goes beyond them.
    float largest = channel.keys.empty() ? 1 : 0;
    for (const ClipChannel::Key& key : channel.keys)
        largest = std::max(largest, std::abs(key.value));
    return largest;
}

/// Adds joints on demand, each after the one it hangs on.
class Skeleton {
public:
    Skeleton(const SvgFile& art, const ClipTracks& tracks, std::vector<ClipSequence::Joint>& joints)
        : _art(art), _tracks(tracks), _joints(joints) {
        // Two names are taken from the start: `none` hangs a piece on nothing, and `root` is a
        // joint about the origin with a track of its own.
        _jointById = {{"none", ClipSequence::NoParent}, {"root", Add(ClipSequence::NoParent, Vec2{0}, "root")}};
    }

    int JointOf(std::string_view id) {
        constexpr int Unfinished = -2;
        // Marks the piece before its parent is looked up. If `a` hangs on `b` and `b` on `a`, the
        // search comes back to `a`, finds the mark and throws instead of recursing for ever.
        const auto [known, isNew] = _jointById.try_emplace(id, Unfinished);
        if (isNew) {
            const SvgFile::Piece& piece = _art.GetPiece(id);
            // The parent's joint is made before `Add` runs, so it gets the lower index.
            known->second = Add(JointOf(piece.parent.empty() ? "root" : piece.parent), piece.pivot, piece.track);
        }
        if (known->second == Unfinished)
            throw AssetError(_art.Address(), fmt::format("data-parent: {} hangs on itself", Quoted(id)));
        return known->second;
    }

    float LargestScale(int joint) const {
        if (joint == ClipSequence::NoParent)
            return 1;
        const ClipTrack& track = _joints[joint].track;
        // An upper bound, as the peaks need not fall on the same frame: `scale` 2 and `scaleX` 1.5
        // under a parent of 2 give 2 * 1.5 * 2 = 6.
        return Largest(track.scale) * std::max(Largest(track.scaleX), Largest(track.scaleY)) *
               LargestScale(_joints[joint].parent);
    }

private:
    int Add(int parent, Vec2 pivot, std::string_view trackName) {
        const auto track = _tracks.find(trackName);
        // A piece that no track names gets an empty one and stays at rest relative to its parent.
        _joints.push_back({parent, pivot, track == _tracks.end() ? ClipTrack{} : track->second});
        return static_cast<int>(_joints.size()) - 1;
    }

    const SvgFile& _art;
    const ClipTracks& _tracks;
    std::vector<ClipSequence::Joint>& _joints;
    std::map<std::string_view, int> _jointById;
};

} // namespace

void RigPieces(Assets& assets, std::string_view art, const Palette& palette, const ClipTracks& tracks,
               ClipSequence& sequence) {
    // Held to the end because the skeleton keeps views of the file's names. It also lets each
    // `LoadPicture` below find the file already loaded.
    const auto file = assets.LoadSvg(art);
    Skeleton skeleton(*file, tracks, sequence.joints);
    for (const SvgFile::Piece& piece : file->Pieces()) {
        const int joint = skeleton.JointOf(piece.id);
        sequence.pieces.push_back({.picture = assets.LoadPicture(fmt::format("{}#{}", art, piece.id), palette),
                                   .joint = joint,
                                   .restOpacity = piece.hidden ? 0.0f : 1.0f,
                                   .largestScale = skeleton.LargestScale(joint)});
    }
}
