/*
 * Answers GET requests under /AOS/3/ from maps in memory, which a test changes while the server's
 * threads read them, so both sides take m_Mutex. Publish sets up a matching set; Relist, Serve and
 * Break then make the lists, the bytes or the transfer go wrong for one name. The manifest and the
 * list are built from m_Listed rather than from the bytes in m_Files, which is what lets the two
 * disagree. Zip and Unzip convert between a bundle's bytes and a map of its entries.
 */
#pragma once

#include <functional>
#include <map>
#include <mutex>

#include <zip.h>

#include "engine/core/encoding.h"
#include "engine/core/files.h"
#include "engine/core/temp_folder.h"
#include "framework/bundles/asset_bundle_constants.h"
#include "support/loopback_server.h"

/// Serves version 3 of the bundles on loopback. A test can change its files and break its transfers.
class ContentServer {
public:
    using Files = std::map<std::string, std::string>;
    // NotFound gives a 404 even for a file that exists. Cut and Stall both send half the body;
    // then Cut hangs up, while Stall keeps silent until the server stops. None has to stay first,
    // because m_Faults yields the zero value for a name that was never broken.
    enum class kFAULT { None, NotFound, Cut, Stall };
    using Stream = LoopbackServer::Stream;

    ContentServer() {
        m_Server->Get("/AOS/3/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_Mutex);
            const std::string name = request.matches[1];
            const kFAULT fault = m_Faults[name];
            // Noted before the outcome is chosen, so requests that get a 404 or break off count
            // too.
            m_Asked.push_back(name);
            // A stream wins over a fault and over a missing file.
            if (const auto stream = m_Streams.find(name); stream != m_Streams.end()) {
                m_Server.SendStream(response, stream->second);
            } else if (fault == kFAULT::NotFound || !m_Files.contains(name)) {
                response.status = 404;
            } else if (fault == kFAULT::None) {
                response.set_content(m_Files[name], "application/octet-stream");
            } else {
                // SendHalf captures a copy of the body, so the transfer can go on once the lock is
                // released.
                m_Server.SendHalf(response, m_Files[name], fault == kFAULT::Stall);
            }
        });
    }

    std::string Zip(const Files& entries) const {
        const std::string path = m_Drafts.Path("draft.zip");
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            // The 0 after the size leaves the bytes with the caller: libzip reads them in
            // zip_close, so `entries` has to live until then.
            const auto entry =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0);
            // A fixed time keeps the clock out of the archive, so that the same entries give the
            // same hash.
            zip_file_set_mtime(archive, entry, 0, 0);
        }
        zip_close(archive);
        return engine::ReadFile(path).value();
    }

    Files Unzip(const std::string& bytes) const {
        zip_t* archive =
            zip_open_from_source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), 0, nullptr);
        Files entries;
        // Each pass adds one name, so the map's size is also the next index; past the last entry
        // zip_stat_index fails and ends the loop.
        for (zip_stat_t entry; zip_stat_index(archive, entries.size(), 0, &entry) == 0;) {
            std::string& content = entries[entry.name] = std::string(entry.size, '\0');
            zip_file_t* file = zip_fopen_index(archive, entry.index, 0);
            zip_fread(file, content.data(), content.size());
            zip_fclose(file);
        }
        zip_discard(archive);
        return entries;
    }

    /// The bundles that the game ships with, by name.
    static Files ShippedSet() {
        Files bundles;
        for (const char* name : {"atlas", "animator", "bg", "scripts", "bgm", "effect"}) {
            bundles[name] = engine::ReadFile(engine::ProgramFolder() + "/assets/shipped/AOS/" + name).value();
        }
        return bundles;
    }

    /// Where a table lies in the scripts bundle.
    static std::string TablePath(const std::string& table) {
        return Kelvarine::AssetBundleConstants().BundleTargetDirectory + "Scripts/" + table + ".json";
    }

    /// A bundle after a change to its files.
    std::string ChangeBundle(const std::string& bundle, const std::function<void(Files&)>& change) const {
        Files entries = Unzip(bundle);
        change(entries);
        return Zip(entries);
    }

    /// The bytes of a bundle with one asset.
    std::string MakeBundle(const std::string& asset, const std::string& bytes) const {
        return Zip({{Kelvarine::AssetBundleConstants().BundleTargetDirectory + asset, bytes}});
    }

    /// Serves these bundles, by name, with a manifest and a list that fit them, and mends every transfer.
    void Publish(Files bundles, const std::string& manifestName = "AOS") {
        std::map<std::string, Listed> listed;
        // Hashes and sizes have to be taken before `bundles` is moved into m_Files.
        for (const auto& [name, bytes] : bundles)
            listed[name] = {engine::Md5Hex(bytes), static_cast<double>(bytes.size())};
        const std::lock_guard lock(m_Mutex);
        m_Files = std::move(bundles);
        m_Faults.clear();
        m_Streams.clear();
        m_Listed = std::move(listed);
        m_ManifestName = manifestName;
        WriteLists();
    }

    /// Lists a bundle with another hash and size, whatever is served for it.
    void Relist(const std::string& name, const std::string& hash, double size) {
        const std::lock_guard lock(m_Mutex);
        m_Listed[name] = {hash, size};
        WriteLists();
    }

    std::string Served(const std::string& name) {
        const std::lock_guard lock(m_Mutex);
        return m_Files[name];
    }

    // Leaves the manifest and the list alone, so changed bytes no longer fit their listed hash.
    void Serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock(m_Mutex);
        m_Files[name] = bytes;
    }

    /// Sends that body for the name until the next Publish.
    void Serve(const std::string& name, Stream stream) {
        const std::lock_guard lock(m_Mutex);
        m_Streams[name] = std::move(stream);
    }

    // Lasts until the next Publish, or until it is set to None.
    void Break(const std::string& name, kFAULT fault) {
        const std::lock_guard lock(m_Mutex);
        m_Faults[name] = fault;
    }

    std::vector<std::string> TakeAsked() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Asked, {});
    }

private:
    struct Listed {
        std::string hash;
        double size = 0;
    };

    // The caller holds m_Mutex, which cannot be locked twice. A bundle "bg" with hash "h" and size
    // 10 becomes {"name":"bg","hash":"h"} in the manifest and "bg":10 in the list's BUNDLE_SIZE.
    void WriteLists() {
        using namespace engine;
        Json entries = Json::Array(), sizes;
        for (const auto& [name, listed] : m_Listed) {
            entries.Add(Json::Object{{"name", name}, {"hash", listed.hash}});
            sizes.Set(name, listed.size);
        }
        // Zipped before the list is made, because the list carries the hash of these very bytes.
        const std::string manifest = Zip({{"manifest.json", Json(Json::Object{{"bundles", entries}}).Dump()}});
        const Json list =
            Json::Object{{"MANIFEST_NAME", m_ManifestName}, {"HASH", Md5Hex(manifest)}, {"BUNDLE_SIZE", sizes}};
        m_Files[m_ManifestName] = manifest;
        m_Files["BundleData.json"] = list.Dump();
    }

    engine::TempFolder m_Drafts;
    // The server's threads use these, so they outlive it.
    std::mutex m_Mutex;
    Files m_Files;
    std::map<std::string, kFAULT> m_Faults;
    std::map<std::string, Stream> m_Streams;
    std::map<std::string, Listed> m_Listed;
    std::string m_ManifestName;
    std::vector<std::string> m_Asked;

protected:
    LoopbackServer m_Server;
};
