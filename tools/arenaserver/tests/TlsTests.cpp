// HTTPS with a certificate made for the test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "TestServer.h"
#include "engine/testing/LoopbackTls.h"

namespace arenaserver::testing {
namespace {

// Writes a fresh certificate and key into a directory of this process and removes it on
// destruction. Declare it before the server that uses it, so that the server is destroyed first.
struct CertificateFiles {
    std::filesystem::path dir, cert, key;
    CertificateFiles() {
        dir = std::filesystem::temp_directory_path() / ("arenaserver-tls-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        cert = dir / "cert.pem";
        key = dir / "key.pem";
        std::string error;
        auto tls = eng::loopback::MakeSelfSignedContext(error);
        EXPECT_TRUE(tls) << error;
        // A constructor cannot use a fatal assertion, so the failure is recorded above and this
        // return avoids reading through a null pointer.
        if (!tls) return;
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before a server opens them.
        std::ofstream(cert) << tls->certificatePem;
        std::ofstream(key) << tls->privateKeyPem;
    }
    ~CertificateFiles() { std::filesystem::remove_all(dir); }
};

TEST(Tls, ServesHttpsToAClientThatTrustsTheCertificate) {
    CertificateFiles files;
    ServerOptions o = TestOptions();
    o.certFile = files.cert.string();
    o.keyFile = files.key.string();
    TestServer t(o);
    // rfind with position 0 matches only at the start, which makes this a prefix test.
    ASSERT_EQ(t.server().BaseUrl().rfind("https://127.0.0.1:", 0), 0u);

    httplib::SSLClient trusting("127.0.0.1", t.server().Port());
    // The certificate is self-signed, so it serves as its own authority and the client can verify
    // it directly.
    trusting.set_ca_cert_path(files.cert.string().c_str());
    trusting.enable_server_certificate_verification(true);
    auto form = Encode(Signed("GetPlayerInfo", {"1", "RaceResults", ""}));
    auto res = trusting.Post(kArenaPath, form, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res) << httplib::to_string(res.error());
    EXPECT_EQ(res->body, "0|0||");

    // This client verifies too but is not given the certificate, so the handshake must fail. It
    // shows that the success above came from trust and not from skipped checking.
    httplib::SSLClient stranger("127.0.0.1", t.server().Port());
    stranger.enable_server_certificate_verification(true);
    auto refused = stranger.Post(kArenaPath, form, "application/x-www-form-urlencoded");
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.error(), httplib::Error::SSLServerVerification);
}

TEST(Tls, AMissingCertificateOrKeyIsAnErrorAtStart) {
    CertificateFiles files;
    // Both cases supply a valid certificate: one has no key path, the other names a file that does
    // not exist. Start has to refuse with a message instead of quietly serving without TLS.
    for (auto [cert, key] : {std::pair{files.cert.string(), std::string()},
                             std::pair{files.cert.string(), (files.dir / "missing.pem").string()}}) {
        ServerOptions o = TestOptions();
        o.certFile = cert;
        o.keyFile = key;
        ArenaServer server(o);
        std::string error;
        EXPECT_FALSE(server.Start(error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace arenaserver::testing
