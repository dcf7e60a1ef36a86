#include "engine/testing/LoopbackTls.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace eng::loopback {

TlsContext::~TlsContext() {
    if (ctx) SSL_CTX_free(ctx);
}

std::unique_ptr<TlsContext> MakeSelfSignedContext(std::string& error) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    auto cleanup = [&] {
        X509_free(cert);
        EVP_PKEY_free(key);
    };
    if (!key || !cert) {
        error = "could not make a key";
        cleanup();
        return nullptr;
    }
    // The version field counts from zero, so 2 means X.509 v3, which extensions need.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Starting a minute back keeps a client whose clock runs slightly behind from seeing a
    // certificate that is not valid yet.
    X509_gmtime_adj(X509_getm_notBefore(cert), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509V3_CTX v3;
    X509V3_set_ctx_nodb(&v3);
    X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
    // Clients match an address against the IP entry here, and CA:TRUE lets the certificate act as
    // its own trust anchor.
    for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                              std::pair{NID_basic_constraints, "critical,CA:TRUE"},
                              std::pair{NID_key_usage, "critical,digitalSignature,keyCertSign"}}) {
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        if (ext) X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    // The signature covers the fields and extensions set above, so signing has to come after them.
    if (!X509_sign(cert, key, EVP_sha256())) {
        error = "could not sign the certificate";
        cleanup();
        return nullptr;
    }
    auto tls = std::make_unique<TlsContext>();
    tls->ctx = SSL_CTX_new(TLS_server_method());
    if (!tls->ctx || SSL_CTX_use_certificate(tls->ctx, cert) != 1 ||
        SSL_CTX_use_PrivateKey(tls->ctx, key) != 1) {
        error = "could not set up the TLS context";
        cleanup();
        return nullptr;
    }
    BIO* pem = BIO_new(BIO_s_mem());
    PEM_write_bio_X509(pem, cert);
    char* data = nullptr;
    long len = BIO_get_mem_data(pem, &data);
    // `data` points into the BIO's own buffer, so the text must be copied before BIO_free.
    tls->certificatePem.assign(data, static_cast<size_t>(len));
    BIO_free(pem);
    BIO* keyPem = BIO_new(BIO_s_mem());
    PEM_write_bio_PrivateKey(keyPem, key, nullptr, nullptr, 0, nullptr, nullptr);
    len = BIO_get_mem_data(keyPem, &data);
    tls->privateKeyPem.assign(data, static_cast<size_t>(len));
    BIO_free(keyPem);
    cleanup();
    return tls;
}

}  // namespace eng::loopback
