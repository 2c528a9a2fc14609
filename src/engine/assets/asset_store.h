#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/current.h"

namespace engine {

/// A set of files that are decoded on demand: the application's resources, or one bundle. Assets are shared and keep
/// no tie to their store, so dropping a store dangles nothing.
///
/// An asset class T offers
///     static constexpr std::string_view kEXTENSION;
///     static std::shared_ptr<T> Decode(AssetStore&, const std::string& path, std::string bytes);  // null if broken
class AssetStore {
public:
    virtual ~AssetStore() = default;

    virtual std::optional<std::string> Read(const std::string& path) = 0;

    /// Null when the file is missing or broken. The path includes the extension.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(
            Load(typeid(T), path, [](AssetStore& store, const std::string& name, std::string bytes) {
                return std::shared_ptr<void>(T::Decode(store, name, std::move(bytes)));
            }));
    }

private:
    using Decoder = std::shared_ptr<void> (*)(AssetStore&, const std::string&, std::string);

    std::shared_ptr<void> Load(std::type_index type, const std::string& path, Decoder decode);

    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> m_Loaded;
};

template <class T>
concept Asset = requires {
    T::kEXTENSION;
};

struct TextAsset {
    static constexpr std::string_view kEXTENSION = ".json";
    static std::shared_ptr<TextAsset> Decode(AssetStore&, const std::string& path, std::string bytes);

    std::string text;
};

/// The files that are part of the application. Their paths are given without the extension.
class Resources final : public AssetStore, public Current<Resources> {
public:
    struct Location {
        AssetStore* store = nullptr;
        std::string path;
    };
    /// Says where a file that the resources lack, such as "Atlas/Hero.asset", would lie.
    using Fallback = std::function<Location(const std::string& path)>;

    explicit Resources(std::vector<std::string> assetFolders) : m_AssetFolders(std::move(assetFolders)) {}

    std::optional<std::string> Read(const std::string& path) override;

    template <Asset T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Get().AssetStore::Load<T>(std::string(path).append(T::kEXTENSION));
    }

    /// What a template means by a path: the resource, or else what the fallback knows.
    template <Asset T>
    static std::shared_ptr<T> Find(std::string_view path) {
        if (auto asset = Load<T>(path); asset || !Get().m_Fallback) return asset;
        const Location location = Get().m_Fallback(std::string(path).append(T::kEXTENSION));
        return location.store ? location.store->Load<T>(location.path) : nullptr;
    }

    void SetFallback(Fallback fallback) { m_Fallback = std::move(fallback); }
    bool HasFallback() const { return m_Fallback != nullptr; }

private:
    std::vector<std::string> m_AssetFolders;
    Fallback m_Fallback;
};

}  // namespace engine
