#pragma once
// HTTP for the game's web features (save transfer, online arena, phone tips). Requests run on
// libcurl's multi interface and are polled once per frame on the game thread; results come back as
// a callback or to a routine that awaits them. Every request has a timeout (10 s unless given) and
// is dropped, without a callback, when its owner is destroyed first. Every reply is capped
// (`maxReplyBytes`, 1 MB unless given): a longer one is a network error, never held in memory.
//
//   eng::Routine Upload(std::string code) {
//       eng::HttpCall call = eng::Http().PostForm(url, {{"id", code}, {"load", "0"}}, this);
//       eng::HttpResult r = co_await call;
//       if (r.IsNetworkError()) ... else if (r.IsHttpError()) ... else Use(r.body);
//   }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    enum class Method : uint8_t { Get, PostForm };
    static constexpr float kDefaultTimeout = 10;
    static constexpr size_t kDefaultMaxReply = size_t{1} << 20;
    Method method = Method::Get;
    std::string url;
    FormFields form;  // sent URL-encoded, in this order
    float timeoutSeconds = kDefaultTimeout;
    size_t maxReplyBytes = kDefaultMaxReply;
};

// The error text of a reply cut off at the cap.
std::string ReplyTooLongError(size_t maxReplyBytes);

struct HttpResult {
    enum class Outcome : uint8_t { Pending, Success, HttpError, NetworkError, Abandoned };
    Outcome outcome = Outcome::Pending;
    long status = 0;    // the HTTP status when a reply came
    std::string body;   // the reply text, also for error statuses
    std::string error;  // what went wrong at the network level
    bool timedOut = false;

    bool Done() const { return outcome != Outcome::Pending; }
    bool Ok() const { return outcome == Outcome::Success; }
    bool IsHttpError() const { return outcome == Outcome::HttpError; }
    bool IsNetworkError() const { return outcome == Outcome::NetworkError; }
};

// Whose request it is: a behaviour or an object, or nobody (lives until it completes).
struct HttpOwner {
    Handle<Behaviour> behaviour;
    Handle<Object> object;
    bool owned = false;
    HttpOwner() = default;
    HttpOwner(std::nullptr_t) {}
    HttpOwner(Behaviour* b) : behaviour(b), owned(b != nullptr) {}
    HttpOwner(Object* o) : object(o), owned(o != nullptr) {}
    bool Gone() const { return owned && !behaviour && !object; }
};

struct HttpCallState {
    uint64_t id = 0;
    HttpRequest request;
    HttpResult result;
    HttpOwner owner;
    std::function<void(const HttpResult&)> onDone;
    void* transfer = nullptr;  // the client's own handle
};

// A request in flight. Copies share it.
class HttpCall {
  public:
    HttpCall() = default;
    explicit HttpCall(std::shared_ptr<HttpCallState> s) : state_(std::move(s)) {}
    bool Valid() const { return state_ != nullptr; }
    uint64_t Id() const { return state_ ? state_->id : 0; }
    bool Done() const { return state_ && state_->result.Done(); }
    const HttpResult& Result() const;
    const HttpRequest& Request() const;
    // Runs on the game thread when the reply is in (at once when it already is).
    void OnDone(std::function<void(const HttpResult&)> callback);

    struct Awaiter {
        std::shared_ptr<HttpCallState> state;
        bool await_ready() const noexcept { return !state || state->result.Done(); }
        void await_suspend(Routine::Handle h);
        HttpResult await_resume() const {
            return state ? state->result : HttpResult{HttpResult::Outcome::Abandoned};
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

  private:
    std::shared_ptr<HttpCallState> state_;
};

// The interface every HTTP client implements; the engine's one is found with eng::Http().
class HttpClient : public System {
  public:
    ~HttpClient() override = default;
    HttpCall Get(std::string url, HttpOwner owner, float timeoutSeconds = HttpRequest::kDefaultTimeout,
                 size_t maxReplyBytes = HttpRequest::kDefaultMaxReply);
    HttpCall PostForm(std::string url, FormFields form, HttpOwner owner,
                      float timeoutSeconds = HttpRequest::kDefaultTimeout,
                      size_t maxReplyBytes = HttpRequest::kDefaultMaxReply);
    HttpCall Send(HttpRequest request, HttpOwner owner);
    // Stops a request; its callback never runs.
    void Cancel(const HttpCall& call);
    size_t PendingCount() const { return pending_.size(); }

    // Collects finished transfers and runs their callbacks; drops requests whose owner is gone.
    void Poll();
    void BeginFrame() override { Poll(); }

  protected:
    // Begins the transfer; it reports back through Finish during PollTransfers.
    virtual void StartTransfer(HttpCallState& call) = 0;
    virtual void CancelTransfer(HttpCallState& call) = 0;
    virtual void PollTransfers() = 0;
    // A reply over the request's cap becomes a network error here, whatever the client.
    void Finish(HttpCallState& call, HttpResult result);
    const std::vector<std::shared_ptr<HttpCallState>>& Pending() const { return pending_; }

  private:
    std::vector<std::shared_ptr<HttpCallState>> pending_;
    uint64_t nextId_ = 1;
};

// "a b&c" -> "a%20b%26c": everything but letters, digits and -._~ is escaped.
std::string UrlEncode(std::string_view text);
// "k1=v1&k2=v2", in the given order.
std::string EncodeForm(const FormFields& form);
// Only http:// and https:// addresses are sent anywhere.
bool IsWebUrl(std::string_view url);

// The current engine's HTTP client, or one that fails every request (with a log line) when the
// engine has none.
HttpClient& Http();

}  // namespace eng
