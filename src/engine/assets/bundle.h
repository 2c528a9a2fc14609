#pragma once

#include "engine/assets/asset_store.h"

struct zip;

namespace engine {

/// A zip file of assets. It is held in memory, so the file that it came from may be replaced or removed meanwhile.
class Bundle final : public AssetStore {
public:
    /// Null when the bytes are not a zip file.
    static std::shared_ptr<Bundle> Open(std::string bytes);

    explicit Bundle(std::string bytes);

    std::vector<std::string> Names() const;
    bool Contains(const std::string& path) const;
    std::optional<std::string> Read(const std::string& path) override;

private:
    std::string m_Bytes;
    std::unique_ptr<zip, void (*)(zip*)> m_Archive;
};

}  // namespace engine
