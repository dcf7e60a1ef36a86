#pragma once
// The real HTTP client: libcurl's multi interface, stepped without blocking once per frame. TLS
// peers are always verified (against the system's certificates, or `caFile` when given).
#include <string>

#include "engine/platform/Http.h"

namespace eng {

class CurlHttpClient : public HttpClient {
  public:
    struct Options {
        std::string caFile;  // extra trust anchors (tests' own certificate); empty for the system's
        std::string userAgent = "Game";
    };
    CurlHttpClient();
    explicit CurlHttpClient(Options options);
    ~CurlHttpClient() override;

  protected:
    void StartTransfer(HttpCallState& call) override;
    void CancelTransfer(HttpCallState& call) override;
    void PollTransfers() override;

  private:
    Options options_;
    void* multi_ = nullptr;
};

}  // namespace eng
