/*
 * Carries out HTTP requests on one libcurl multi handle. StartTransfer gives a call a
 * heap-allocated Transfer that owns the easy handle and the buffers curl points into,
 * PollTransfers steps the handles and turns completed ones into an HttpResult for Finish, and
 * CancelTransfer frees the Transfer whether the call completed, failed or was dropped. Finish only
 * stores the result; the base class delivers it later, so no callback runs while curl's messages
 * are being read.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <csignal>
#include <mutex>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Must stay at one address while its easy handle exists, because curl keeps raw pointers to this
// object, to errorText and to the characters of postFields.
struct Transfer {
    CURL* easy = nullptr;
    // Not owned: the client's pending list keeps the call state alive, so the transfer has to be
    // cancelled before the call leaves that list.
    HttpCallState* call = nullptr;
    std::string body;
    std::string postFields;
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLong = false;
};

// curl calls this for each piece of the body as it arrives. Returning anything other than the
// piece's size makes curl fail the transfer with a write error.
size_t Write(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // The check below compares with the room left instead of adding sizes, so no sum can wrap:
    // with a limit of 100 and 90 bytes held, 10 more fit and 11 stop the transfer.
    size_t n = size * count;
    // Stops the transfer (curl sees a short write) before an over-long reply fills memory.
    if (n > t->call->request.maxReplyBytes - std::min(t->body.size(), t->call->request.maxReplyBytes)) {
        // Lets PollTransfers report the size limit instead of curl's general write error.
        t->tooLong = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}

bool StartsWithHttps(const std::string& url) {
    return url.size() > 8 && std::equal(url.begin(), url.begin() + 8, "https://", [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}
}  // namespace

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : options_(std::move(options)) {
    // Global set-up and the signal setting concern the whole process, so all clients share this
    // flag.
    static std::once_flag once;
    std::call_once(once, [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        // Without curl's signal handling (it would break time-outs on the game thread) a peer that
        // hangs up inside TLS raises SIGPIPE; the game has no pipes of its own, so it is ignored.
        std::signal(SIGPIPE, SIG_IGN);
    });
    multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // Easy handles have to leave the multi handle before it is cleaned up. CancelTransfer does not
    // change the pending list, so looping over it here holds.
    for (const auto& call : Pending())
        if (call->transfer) CancelTransfer(*call);
    curl_multi_cleanup(Multi(multi_));
}

void CurlHttpClient::StartTransfer(HttpCallState& call) {
    auto* t = new Transfer;
    t->call = &call;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    const HttpRequest& r = call.request;
    // Whole milliseconds: 2.5 seconds become 2500.
    long ms = static_cast<long>(r.timeoutSeconds * 1000.0f);
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // The way back from a bare easy handle to its Transfer when PollTransfers reads a message.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may not downgrade an https request to plain http.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, StartsWithHttps(r.url) ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect fails the transfer, which is then reported as a NetworkError.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
    // Loopback addresses are reached directly even when the environment names a proxy.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(e, CURLOPT_USERAGENT, options_.userAgent.c_str());
    if (r.method == HttpRequest::Method::PostForm) {
        // CURLOPT_POSTFIELDS does not copy its data, so the encoded form lives in the Transfer
        // until the handle is cleaned up.
        t->postFields = EncodeForm(r.form);
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->postFields.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postFields.c_str());
    }
    // Set before the handle is added, so that CancelTransfer can find and free the Transfer if
    // adding fails.
    call.transfer = t;
    if (CURLMcode rc = curl_multi_add_handle(Multi(multi_), e); rc != CURLM_OK) {
        Finish(call, {HttpResult::Outcome::NetworkError, 0, {}, curl_multi_strerror(rc)});
        CancelTransfer(call);
    }
}

void CurlHttpClient::CancelTransfer(HttpCallState& call) {
    auto* t = static_cast<Transfer*>(call.transfer);
    // Makes a second cancel, or one for a call that never got a transfer, do nothing.
    if (!t) return;
    // The order matters: detach from the multi handle, clean up the easy handle, then delete the
    // buffers it pointed to.
    curl_multi_remove_handle(Multi(multi_), t->easy);
    curl_easy_cleanup(t->easy);
    delete t;
    call.transfer = nullptr;
}

void CurlHttpClient::PollTransfers() {
    if (Pending().empty()) return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t) continue;
        HttpResult result;
        // Read now, because msg is no longer valid once CancelTransfer removes the handle.
        CURLcode code = msg->data.result;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &result.status);
        result.body = std::move(t->body);
        if (code != CURLE_OK) {
            result.outcome = HttpResult::Outcome::NetworkError;
            result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
            // The most specific reason wins: our own size limit, then curl's detailed text, then
            // the general text for the code.
            result.error = t->tooLong        ? ReplyTooLongError(t->call->request.maxReplyBytes)
                           : t->errorText[0] ? std::string(t->errorText)
                                             : std::string(curl_easy_strerror(code));
            if (t->tooLong) result.body.clear();
            Log::Warning(LogText("HTTP: ", t->call->request.url, " failed: ", result.error));
        } else if (result.status >= 400) {
            // A 404 ends here and keeps its body, while a status below 400, such as 304, counts as
            // Success.
            result.outcome = HttpResult::Outcome::HttpError;
        } else {
            result.outcome = HttpResult::Outcome::Success;
        }
        // Taken from the Transfer before CancelTransfer deletes it.
        HttpCallState& call = *t->call;
        Finish(call, std::move(result));
        CancelTransfer(call);
    }
}

}  // namespace eng
