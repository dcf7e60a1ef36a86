/*
 * Plays the part of the network: StartTransfer only records the request, and the result comes from
 * a matching rule in PollTransfers or from AnswerNext. Both go through Finish, so the reply size
 * limit applies here too. A request that no rule matches stays pending.
 */
#include "engine/platform/FakeHttpClient.h"

namespace eng {

HttpResult FakeHttpClient::Reply(std::string body, long status) {
    HttpResult r;
    // Splits at 400 as the curl client does: 404 is an HttpError, 302 a Success.
    r.outcome = status >= 400 ? HttpResult::Outcome::HttpError : HttpResult::Outcome::Success;
    r.status = status;
    r.body = std::move(body);
    return r;
}

HttpResult FakeHttpClient::NetworkFailure(std::string why, bool timedOut) {
    HttpResult r;
    r.outcome = HttpResult::Outcome::NetworkError;
    r.error = std::move(why);
    r.timedOut = timedOut;
    return r;
}

void FakeHttpClient::Answer(std::string urlPart, HttpResult result) {
    rules_.emplace_back(std::move(urlPart), std::move(result));
}

bool FakeHttpClient::AnswerNext(HttpResult result) {
    // Answered calls stay in the list until the next poll, so they are skipped; two calls in a row
    // answer two different requests.
    for (const auto& call : Pending())
        if (!call->result.Done()) {
            Finish(*call, std::move(result));  // delivered by the next poll
            return true;
        }
    return false;
}

size_t FakeHttpClient::Waiting() const {
    size_t n = 0;
    for (const auto& call : Pending()) n += !call->result.Done();
    return n;
}

void FakeHttpClient::StartTransfer(HttpCallState& call) {
    sent.push_back(call.request);
}

void FakeHttpClient::PollTransfers() {
    for (const auto& call : Pending()) {
        if (call->result.Done()) continue;
        for (auto rule = rules_.rbegin(); rule != rules_.rend(); ++rule)
            if (call->request.url.find(rule->first) != std::string::npos) {
                // The result is copied, so one rule can answer many requests.
                Finish(*call, rule->second);
                break;
            }
    }
}

}  // namespace eng
