#pragma once
// A recording HTTP client for tests: keeps every request sent and answers them from canned
// replies (by a piece of the address) or one at a time, all on the next poll like a real reply.
#include <string>
#include <vector>

#include "engine/platform/Http.h"

namespace eng {

class FakeHttpClient : public HttpClient {
  public:
    static HttpResult Reply(std::string body, long status = 200);
    static HttpResult NetworkFailure(std::string why = "could not connect", bool timedOut = false);

    std::vector<HttpRequest> sent;  // every request, in order

    // Requests whose address contains `urlPart` get this result (the latest matching rule wins).
    void Answer(std::string urlPart, HttpResult result);
    // Completes the oldest request still waiting; false when none is.
    bool AnswerNext(HttpResult result);
    size_t Waiting() const;

  protected:
    void StartTransfer(HttpCallState& call) override;
    void CancelTransfer(HttpCallState& call) override {}
    void PollTransfers() override;

  private:
    std::vector<std::pair<std::string, HttpResult>> rules_;
};

}  // namespace eng
