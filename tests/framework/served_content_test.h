/*
 * Runs the framework beside a content server and steps a bundle update through it. Check comes
 * first, as it sets the address and version and hands over the callback that fills m_Reports.
 * DownloadAndLoad then waits for as many reports as there are packets.
 */
#pragma once

#include "support/content_server.h"
#include "support/framework_test.h"

namespace Kelvarine {

/// The framework beside a content server.
class ServedContentTest : public FrameworkTest, public ContentServer {
protected:
    using Reports = std::vector<kRESULT_TYPE>;

    ServedContentTest() {
        Web::Get().SetPatience(0.002f);  // a stall has 1200 frames to run out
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
        // Read after the downloads have reported, so that the count reflects what they brought in.
        const int loads = m_Bundles.GetLoadPacketCount();
        m_Bundles.ReqBundleLoadFromServer(nullptr);
        AwaitReports(loads);
    }

    void AwaitReports(std::size_t more) {
        const std::size_t expected = m_Reports.size() + more;
        // An Error ends the wait early, since the remaining packets may then never report.
        StepUntil([&] { return m_Reports.size() >= expected || Errors() > 0; });
    }

    std::ptrdiff_t Errors() const { return std::ranges::count(m_Reports, kRESULT_TYPE::Error); }

    std::string m_Address = m_Server.Url("/AOS/3/");
    BundleManager& m_Bundles = BundleManager::Instance();
    Reports m_Reports;
};

}  // namespace Kelvarine
