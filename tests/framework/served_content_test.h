#pragma once

#include <map>
#include <mutex>

#include <zip.h>

#include "engine/core/encoding.h"
#include "support/framework_test.h"
#include "support/loopback_server.h"

namespace Kelvarine {

/// The framework beside a content server, whose files a test can change and whose transfers it can break.
class ServedContentTest : public FrameworkTest {
protected:
    using Files = std::map<std::string, std::string>;
    using Reports = std::vector<kRESULT_TYPE>;
    enum class kFAULT { None, NotFound, Cut, Stall };

    ServedContentTest() {
        m_Server->Get("/AOS/3/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_Mutex);
            const std::string name = request.matches[1];
            const kFAULT fault = m_Faults[name];
            m_Asked.push_back(name);
            if (fault == kFAULT::NotFound || !m_Files.contains(name)) {
                response.status = 404;
            } else if (fault == kFAULT::None) {
                response.set_content(m_Files[name], "application/octet-stream");
            } else {
                m_Server.SendHalf(response, m_Files[name], fault == kFAULT::Stall);
            }
        });
        Web::Get().SetPatience(0.002f);  // a stall has 1200 frames to run out
    }

    std::string Zip(const Files& entries) const {
        const std::string path = m_Folder.Path("draft.zip");
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : entries) {
            const auto entry =
                zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
            zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0);
            zip_file_set_mtime(archive, entry, 0, 0);
        }
        zip_close(archive);
        return ReadFile(path).value();
    }

    /// The bytes of a bundle with one asset.
    std::string MakeBundle(const std::string& asset, const std::string& bytes) const {
        return Zip({{AssetBundleConstants().BundleTargetDirectory + asset, bytes}});
    }

    /// Serves these bundles, by name, with a manifest and a list that fit them, and mends every transfer.
    void Publish(Files bundles, const std::string& manifestName = "AOS") {
        Json entries = Json::Array(), sizes;
        for (const auto& [name, bytes] : bundles) {
            entries.Add(Json::Object{{"name", name}, {"hash", Md5Hex(bytes)}});
            sizes.Set(name, bytes.size());
        }
        const std::string manifest = Zip({{"manifest.json", Json(Json::Object{{"bundles", entries}}).Dump()}});
        const Json list =
            Json::Object{{"MANIFEST_NAME", manifestName}, {"HASH", Md5Hex(manifest)}, {"BUNDLE_SIZE", sizes}};
        bundles.insert({{manifestName, manifest}, {"BundleData.json", list.Dump()}});

        const std::lock_guard lock(m_Mutex);
        m_Files = std::move(bundles);
        m_Faults.clear();
    }

    void Serve(const std::string& name, const std::string& bytes) {
        const std::lock_guard lock(m_Mutex);
        m_Files[name] = bytes;
    }

    void Break(const std::string& name, kFAULT fault) {
        const std::lock_guard lock(m_Mutex);
        m_Faults[name] = fault;
    }

    std::vector<std::string> TakeAsked() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Asked, {});
    }

    /// Reads the list and the manifest.
    kRESULT_TYPE Check() {
        m_Reports.clear();
        m_Bundles.Initialization(m_Address, 3);
        m_Bundles.ReqBundleDataFromServer("BundleData.json", false,
                                          [this](auto result) { m_Reports.push_back(result); });
        AwaitReports(1);
        return m_Reports.front();
    }

    void DownloadAndLoad() {
        const int downloads = m_Bundles.GetDownloadPacketCount();
        m_Bundles.ReqBundleDownloadFromServer(nullptr);
        AwaitReports(downloads);
        const int loads = m_Bundles.GetLoadPacketCount();
        m_Bundles.ReqBundleLoadFromServer(nullptr);
        AwaitReports(loads);
    }

    void AwaitReports(std::size_t more) {
        const std::size_t expected = m_Reports.size() + more;
        StepUntil([&] { return m_Reports.size() >= expected || Errors() > 0; });
    }

    std::ptrdiff_t Errors() const { return std::ranges::count(m_Reports, kRESULT_TYPE::Error); }

private:
    // The server's threads use these, so they outlive it.
    std::mutex m_Mutex;
    Files m_Files;
    std::map<std::string, kFAULT> m_Faults;
    std::vector<std::string> m_Asked;

protected:
    LoopbackServer m_Server;
    std::string m_Address = m_Server.Url("/AOS/3/");
    BundleManager& m_Bundles = BundleManager::Instance();
    Reports m_Reports;
};

}  // namespace Kelvarine
