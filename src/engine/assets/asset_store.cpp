/*
 * Loads assets on demand and keeps each under its type and path, so that later requests share one
 * object.
 */
#include "engine/assets/asset_store.h"

#include "engine/core/files.h"

namespace engine {

std::shared_ptr<void> AssetStore::Load(std::type_index type, const std::string& path, Decoder decode) {
    const auto [entry, isNew] = m_Loaded.try_emplace({type, path});
    if (isNew) {
        // A failure stays as a null entry, so the file is not tried again.
        if (auto bytes = Read(path)) entry->second = decode(*this, path, std::move(*bytes));
    }
    return entry->second;
}

std::shared_ptr<TextAsset> TextAsset::Decode(AssetStore&, const std::string&, std::string bytes) {
    return std::make_shared<TextAsset>(TextAsset{std::move(bytes)});
}

std::optional<std::string> Resources::Read(const std::string& path) {
    for (const std::string& folder : m_AssetFolders) {
        // Earlier folders hide files of the same path in later ones.
        if (auto bytes = ReadFile(folder + "/resources/" + path)) return bytes;
    }
    return std::nullopt;
}

}  // namespace engine
