/*
 * Holds the part of a request's life that all clients share. Send queues the call and hands it to
 * the derived class's StartTransfer, Finish stores a result, and Poll takes finished calls off
 * pending_ and runs their callbacks. The HttpCall and the pending list share one HttpCallState, so
 * the result stays readable after the call has left the list. The form encoding and the address
 * check used by the clients are here as well.
 */
#include "engine/platform/Http.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

// An empty handle reads as Abandoned, so callers get a valid reference either way.
const HttpResult& HttpCall::Result() const {
    static const HttpResult kNone{HttpResult::Outcome::Abandoned};
    return state_ ? state_->result : kNone;
}

const HttpRequest& HttpCall::Request() const {
    static const HttpRequest kNone;
    return state_ ? state_->request : kNone;
}

// On a finished call the callback runs at once, inside this function, and is not stored, so a
// later Poll cannot run it again. An abandoned call drops it. Otherwise one callback is kept, and
// a second OnDone replaces the first.
void HttpCall::OnDone(std::function<void(const HttpResult&)> callback) {
    if (!state_) return;
    if (state_->result.Done()) {
        if (state_->result.outcome != HttpResult::Outcome::Abandoned) callback(state_->result);
        return;
    }
    state_->onDone = std::move(callback);
}

void HttpCall::Awaiter::await_suspend(Routine::Handle h) {
    // Resumes in the routine pass of the frame whose poll completed the request.
    WaitUntil wait{[s = state] { return s->result.Done(); }};
    wait.await_suspend(h);
}

HttpCall HttpClient::Get(std::string url, HttpOwner owner, float timeoutSeconds, size_t maxReplyBytes) {
    HttpRequest r;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    r.maxReplyBytes = maxReplyBytes;
    return Send(std::move(r), owner);
}

HttpCall HttpClient::PostForm(std::string url, FormFields form, HttpOwner owner, float timeoutSeconds,
                              size_t maxReplyBytes) {
    HttpRequest r;
    r.method = HttpRequest::Method::PostForm;
    r.url = std::move(url);
    r.form = std::move(form);
    r.timeoutSeconds = timeoutSeconds;
    r.maxReplyBytes = maxReplyBytes;
    return Send(std::move(r), owner);
}

HttpCall HttpClient::Send(HttpRequest request, HttpOwner owner) {
    auto state = std::make_shared<HttpCallState>();
    state->id = nextId_++;
    state->owner = owner;
    // Written as a negated test so that NaN gets the default too, along with zero and negative
    // values.
    if (!(request.timeoutSeconds > 0)) request.timeoutSeconds = HttpRequest::kDefaultTimeout;
    state->request = std::move(request);
    // Queued before StartTransfer, because a client may finish and even poll the call from inside
    // it, as NoHttpClient does.
    pending_.push_back(state);
    if (!IsWebUrl(state->request.url)) {
        Log::Error(LogText("HTTP: refused to send to \"", state->request.url,
                           "\": expected an http:// or https:// address"));
        state->result = {HttpResult::Outcome::NetworkError, 0, {}, "not an http or https address"};
        return HttpCall(state);
    }
    // The local shared pointer keeps the state alive if StartTransfer already removed the call
    // from the list.
    StartTransfer(*state);
    return HttpCall(state);
}

std::string ReplyTooLongError(size_t maxReplyBytes) {
    return "the reply is longer than " + std::to_string(maxReplyBytes) + " bytes";
}

// Only stores the result: the call stays in pending_ until Poll. The limit is checked here as well
// because not every client counts bytes as they arrive. With a limit of 100, a body of 100 passes,
// while 101 turns into a NetworkError with an empty body.
void HttpClient::Finish(HttpCallState& call, HttpResult result) {
    if (result.body.size() > call.request.maxReplyBytes) {
        Log::Warning(
            LogText("HTTP: ", call.request.url, " failed: ", ReplyTooLongError(call.request.maxReplyBytes)));
        result.outcome = HttpResult::Outcome::NetworkError;
        result.error = ReplyTooLongError(call.request.maxReplyBytes);
        result.body.clear();
        result.body.shrink_to_fit();
    }
    call.result = std::move(result);
}

void HttpClient::Cancel(const HttpCall& call) {
    for (auto i = pending_.begin(); i != pending_.end(); ++i) {
        // Matched by id among pending calls, so an empty handle or a call already delivered
        // changes nothing.
        if (!call.Valid() || (*i)->id != call.Id()) continue;
        // A finished call has no transfer left to stop. One that is finished but not yet delivered
        // still becomes Abandoned, and its callback is dropped.
        if (!(*i)->result.Done()) CancelTransfer(**i);
        (*i)->result = {HttpResult::Outcome::Abandoned};
        (*i)->onDone = nullptr;
        pending_.erase(i);
        return;
    }
}

void HttpClient::Poll() {
    // Runs first, so a result that arrives now is delivered by this same poll.
    PollTransfers();
    std::vector<std::shared_ptr<HttpCallState>> finished;
    for (auto i = pending_.begin(); i != pending_.end();) {
        HttpCallState& s = **i;
        // Tested before Done, so a callback does not run for an owner that is gone, even when the
        // reply has arrived.
        if (s.owner.Gone()) {
            if (!s.result.Done()) CancelTransfer(s);
            s.result = {HttpResult::Outcome::Abandoned};
            s.onDone = nullptr;
            i = pending_.erase(i);
        } else if (s.result.Done()) {
            // This copy of the pointer keeps the state alive after the list drops it.
            finished.push_back(*i);
            i = pending_.erase(i);
        } else {
            ++i;
        }
    }
    // Callbacks may start new requests, so they run after the list is settled.
    for (auto& s : finished)
        if (auto cb = std::move(s->onDone)) cb(s->result);
}

std::string UrlEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    // The unsigned type matters: a negative char would be invalid for isalnum and would index kHex
    // below zero.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            // Each byte is encoded by itself: a space becomes %20, and the two UTF-8 bytes C3 A9
            // become %C3%A9.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string EncodeForm(const FormFields& form) {
    std::string out;
    for (const auto& [k, v] : form) {
        // Even a pair with an empty key and value adds "=", so out is empty only before the first
        // pair. The pairs a=1 and b="x y" give a=1&b=x%20y.
        if (!out.empty()) out += '&';
        out += UrlEncode(k);
        out += '=';
        out += UrlEncode(v);
    }
    return out;
}

bool IsWebUrl(std::string_view url) {
    auto starts = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    return starts("http://") || starts("https://");
}

namespace {
// Fails every request: used when the engine was set up without an HTTP client.
class NoHttpClient : public HttpClient {
  protected:
    void StartTransfer(HttpCallState& call) override {
        Log::Warning(LogText("HTTP: no client in this engine; ", call.request.url, " is not fetched"));
        // Has to come before Poll, which delivers only calls whose result is done.
        Finish(call, {HttpResult::Outcome::NetworkError, 0, {}, "no HTTP client"});
        Poll();  // nobody polls this client: settle at once, OnDone then reports straight away
    }
    void CancelTransfer(HttpCallState&) override {}
    void PollTransfers() override {}
};
}  // namespace

// Gives a usable client even with no engine: the fallback is created on first use and shared from
// then on.
HttpClient& Http() {
    if (Engine* e = Engine::CurrentOrNull())
        if (auto* c = e->GetSystem<HttpClient>()) return *c;
    static NoHttpClient none;
    return none;
}

}  // namespace eng
