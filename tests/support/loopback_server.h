#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include <httplib.h>
#include <openssl/x509.h>

/// A real web server on a free loopback port, for as long as the object lives.
class LoopbackServer {
public:
    enum class kKIND { Http, SelfSignedHttps };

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
