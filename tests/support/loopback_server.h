#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

/// A real web server on a free loopback port, for as long as the object lives.
class LoopbackServer {
public:
    enum class kKIND { Http, SelfSignedHttps };

    /// A body that is made as it goes out, so that it can be endless, huge or slow without the test holding it: the
    /// head, then `fill` copies of one byte, then the tail, in pieces of `piece` bytes with a pause after each.
    struct Stream {
        static constexpr std::uint64_t kENDLESS = UINT64_MAX;

        std::string head;
        std::uint64_t fill = 0;
        char fillByte = ' ';
        std::string tail;
        bool announcesLength = true;  // or else it goes in chunks, with no Content-Length
        std::size_t piece = 64 << 10;
        std::chrono::milliseconds pause{0};

        std::uint64_t Size() const { return fill == kENDLESS ? kENDLESS : head.size() + fill + tail.size(); }

        std::string PieceAt(std::uint64_t offset) const {
            const std::uint64_t fillEnd = fill == kENDLESS ? kENDLESS : head.size() + fill;
            std::string bytes;
            for (std::uint64_t at = offset; bytes.size() < piece && at < Size();) {
                if (at < head.size()) {
                    bytes += head[at++];
                } else if (at < fillEnd) {
                    const std::uint64_t run = std::min<std::uint64_t>(piece - bytes.size(), fillEnd - at);
                    bytes.append(run, fillByte);
                    at += run;
                } else {
                    bytes += tail[at++ - fillEnd];
                }
            }
            return bytes;
        }
    };

    explicit LoopbackServer(kKIND kind = kKIND::Http)
        : m_Server(kind == kKIND::Http ? std::make_unique<httplib::Server>() : MakeSelfSigned()) {
        m_Server->new_task_queue = [] { return new httplib::ThreadPool(2); };
        m_Server->set_keep_alive_max_count(1);  // an idle connection would hold up the shutdown
        const int port = m_Server->bind_to_any_port("127.0.0.1");
        m_Address = std::string(kind == kKIND::Http ? "http" : "https") + "://127.0.0.1:" + std::to_string(port);
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::yield();
    }

    ~LoopbackServer() {
        m_IsStopping = true;
        m_Server->stop();
        m_Thread.join();
    }

    /// For adding routes, before the first request.
    httplib::Server* operator->() { return m_Server.get(); }

    std::string Url(const std::string& path = "") const { return m_Address + path; }

    /// Promises the whole body and sends its first half; then hangs up, or falls silent until the server stops.
    void SendHalf(httplib::Response& response, const std::string& body, bool stall) {
        response.set_content_provider(body.size(), "application/octet-stream",
                                      [this, body, stall](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(body.data(), body.size() / 2);
                                          while (stall && !m_IsStopping) usleep(1000);
                                          return false;
                                      });
    }

    void SendStream(httplib::Response& response, const Stream& stream) {
        const auto provide = [this, stream](size_t offset, httplib::DataSink& sink) {
            if (m_IsStopping || offset >= stream.Size()) {
                if (!stream.announcesLength) sink.done();
                return !m_IsStopping;
            }
            const std::string piece = stream.PieceAt(offset);
            if (!sink.write(piece.data(), piece.size())) return false;
            for (auto slept = std::chrono::milliseconds(0); slept < stream.pause && !m_IsStopping; ++slept) {
                usleep(1000);
            }
            return true;
        };
        if (stream.announcesLength) {
            response.set_content_provider(
                stream.Size(), "application/octet-stream",
                [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
        } else {
            response.set_chunked_content_provider("application/octet-stream", provide);
        }
    }

private:
    static std::unique_ptr<httplib::Server> MakeSelfSigned() {
        const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
            EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
        const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_NAME* name = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(certificate.get(), name);
        X509_set_pubkey(certificate.get(), key.get());
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    }

    std::unique_ptr<httplib::Server> m_Server;
    std::string m_Address;
    std::atomic<bool> m_IsStopping = false;
    std::thread m_Thread;
};
