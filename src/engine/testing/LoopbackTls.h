#pragma once
// For loopback test servers: a throwaway self-signed certificate for 127.0.0.1 and the TLS
// context that serves it, so tests can talk HTTPS with verification on.
#include <memory>
#include <string>

typedef struct ssl_ctx_st SSL_CTX;

namespace eng::loopback {

struct TlsContext {
    SSL_CTX* ctx = nullptr;
    std::string certificatePem;  // the certificate a client must trust
    std::string privateKeyPem;   // its key, for servers that load both from files
    ~TlsContext();
};

// Null (and `error` says why) when OpenSSL could not make one.
std::unique_ptr<TlsContext> MakeSelfSignedContext(std::string& error);

}  // namespace eng::loopback
