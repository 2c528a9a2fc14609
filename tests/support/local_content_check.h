/*
 * Takes the bundle manager through its list, its downloads and its loads, stepping the engine in
 * each stage until as many reports have come as that stage owes.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/engine.h"
#include "framework/bundles/bundle_manager.h"
#include "framework/text/text_manager.h"

/// Goes through a whole content check on the shipped set, loads its texts, and gives the check's first report.
inline Kelvarine::BundleManager::kRESULT_TYPE LoadShippedBundles(engine::Engine& engine) {
    using namespace Kelvarine;
    BundleManager& bundles = BundleManager::Instance();
    // Shared with `note`, so the vector lives as long as any copy of the callback.
    const auto reports = std::make_shared<std::vector<BundleManager::kRESULT_TYPE>>();
    const auto note = [reports](auto result) { reports->push_back(result); };
    const auto await = [&](std::size_t more, const auto& start) {
        // Counted before start(), so that a report made during the call itself is not missed.
        const std::size_t expected = reports->size() + more;
        start();
        for (int frames = 0; reports->size() < expected; ++frames) {
            if (frames > 60 * Time::kFRAMES_PER_SECOND) throw std::runtime_error("the shipped bundles did not load");
            engine.Step();
        }
    };

    bundles.Initialization("AOS", 0);
    await(1, [&] { bundles.ReqBundleDataFromLocal("BundleData.json", false, note); });
    // This count is read only after the first stage has reported.
    await(bundles.GetDownloadPacketCount(), [&] { bundles.ReqBundleDownloadFromLocal(nullptr); });
    await(bundles.GetLoadPacketCount(), [&] { bundles.ReqBundleLoadFromLocal(nullptr); });
    TextManager::Instance().LoadBundleTextFile(kBUNDLE::Scripts, "Scripts/STRING_SERVER", ".json");
    return reports->front();
}
