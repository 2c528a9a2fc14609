#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AssetStore;

/// An .mp4 file in memory. Nothing of it is looked at until it is played.
struct VideoClip {
    static constexpr std::string_view kEXTENSION = ".mp4";
    static std::shared_ptr<VideoClip> Decode(AssetStore&, const std::string& path, std::string bytes) {
        return std::make_shared<VideoClip>(VideoClip{path, std::move(bytes)});
    }

    std::string path;
    std::string bytes;
};

}  // namespace engine
