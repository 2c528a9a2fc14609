#include "framework/bundles/bundle_packets.h"

#include <boost/crc.hpp>

#include "engine/core/log.h"
#include "engine/web/web.h"

namespace Kelvarine {
namespace {

std::uint32_t Crc32(const std::string& bytes) {
    boost::crc_32_type crc;
    crc.process_bytes(bytes.data(), bytes.size());
    return crc.checksum();
}

/// Of what the stream holds; 0 when it cannot be read.
std::uint32_t Crc32(std::FILE* stream) {
    boost::crc_32_type crc;
    const auto add = [&](std::string_view piece) { crc.process_bytes(piece.data(), piece.size()); };
    return engine::ReadInPieces(stream, add) ? crc.checksum() : 0;
}

}  // namespace

Routine BundlePacket::Execute(Action completion) {
    co_await Fetch(false);
    completion();
}

Routine BundlePacket::ExecuteFromLocal() {
    return Fetch(true);
}

Routine BundlePacket::Fetch(bool isLocal) {
    BundleCache& cache = BundleCache::Get();
    std::shared_ptr<Bundle> bundle;
    std::string error;

    if (cache.IsCached(m_BundleName, m_Hash)) {
        co_await NextFrame{};  // one bundle to a frame, and no answer before the asker has returned
        // Also one that an older game let in whatever its length.
        bundle = OpenIfSound(cache.Open(m_BundleName, m_Hash, GetMostBytes()), !isLocal);
        if (!bundle) cache.DropAllVersions(m_BundleName);
        InvokeProgress(1);
    } else {
        const WebQuery query{isLocal ? Web::Get().ShippedUrl(m_Path) : m_Path};
        std::shared_ptr<const WebRequest> answer;
        co_await Transfer(query, answer);
        error = answer->error;
        if (error.empty()) bundle = OpenIfSound(std::shared_ptr<const std::string>(answer, &answer->body), !isLocal);
        if (bundle && m_Check && !(error = m_Check(*bundle)).empty()) bundle = nullptr;
        if (bundle) cache.Store(m_BundleName, m_Hash, answer->body);
        // A download is held only until it is stored: a bundle that is kept reads the stored file.
        if (bundle && !m_IsAutoRelease && cache.IsCached(m_BundleName, m_Hash)) {
            auto stored = OpenIfSound(cache.Open(m_BundleName, m_Hash, GetMostBytes()), !isLocal);
            if (stored) bundle = std::move(stored);
        }
    }

    if (IsDisposed()) co_return;
    if (!bundle) Log::Warning("bundle " + m_BundleName + ": " + (error.empty() ? "The file is damaged" : error));
    Report(!bundle, m_IsAutoRelease ? nullptr : bundle);
}

std::shared_ptr<Bundle> BundlePacket::OpenIfSound(std::shared_ptr<const std::string> bytes, bool checksCRC) const {
    if (!m_Hash.Accepts(*bytes) || (checksCRC && m_CRC != 0 && m_CRC != Crc32(*bytes))) return nullptr;
    return Bundle::Open(std::move(bytes));
}

std::shared_ptr<Bundle> BundlePacket::OpenIfSound(FileStream file, bool checksCRC) const {
    if (!file || !m_Hash.Accepts(file.get()) || (checksCRC && m_CRC != 0 && m_CRC != Crc32(file.get()))) {
        return nullptr;
    }
    return Bundle::Open(std::move(file));
}

void BundleDownloadPacket::DisposePacket() {
    BundlePacket::DisposePacket();
    m_Result = nullptr;
}

void BundleDownloadPacket::Report(bool isError, std::shared_ptr<Bundle> bundle) {
    const ResultHandler result = m_Result;
    if (!result) return;
    // A failure names no bundle: the cache holds nothing of it that would have to go.
    if (isError) return result(true, "", "", {}, nullptr);
    result(false, m_BundleName, m_Path, m_Hash, std::move(bundle));
}

void BundleLoadPacket::DisposePacket() {
    BundlePacket::DisposePacket();
    m_Result = nullptr;
}

void BundleLoadPacket::Report(bool isError, std::shared_ptr<Bundle> bundle) {
    if (const ResultHandler result = m_Result) result(isError, m_BundleName, std::move(bundle));
}

}  // namespace Kelvarine
