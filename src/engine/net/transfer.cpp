/*
 * Carries out one HTTP request with libcurl and blocks until it ends. `Transfer` checks the URL,
 * sets up an easy handle whose callbacks fill a `Receiver`, and lets `Perform` drive it through a
 * multi handle, because a multi handle's wait can be woken from another thread. Failures come back
 * with status 0 and an error text; a reply that arrived whole keeps its status, headers and body
 * even when the status is an error. Curl keeps pointers to the request's body, the header list and
 * the receiver, so these must outlive the handle.
 */
#include "engine/net/transfer.h"

#include <curl/curl.h>

#include "engine/core/format.h"

namespace {

constexpr const char* Schemes = "http,https";
constexpr long MaxRedirects = 5;
constexpr std::size_t MaxHeaderBytes = 64 * 1024;
constexpr int PollMilliseconds = 1000;

template <class T, auto Free>
struct Freeing {
    void operator()(T* handle) const { Free(handle); }
};
template <class T, auto Free>
using Handle = std::unique_ptr<T, Freeing<T, Free>>;
using HeaderList = Handle<curl_slist, curl_slist_free_all>;

/// Collects a reply within its limits. Answering 0 makes curl give up.
struct Receiver {
    std::size_t maxBytes = 0;
    std::size_t headerBytes = 0;
    bool tooLong = false;
    HttpResponse response;

    // Curl passes an item size of 1, so the last count is the number of bytes. With a limit of 10,
    // a tenth byte is kept and an eleventh ends the transfer, leaving `tooLong` set for `Transfer`
    // to report.
    static std::size_t OnBody(char* data, std::size_t, std::size_t size, void* self) {
        Receiver& receiver = *static_cast<Receiver*>(self);
        receiver.tooLong = receiver.response.body.size() + size > receiver.maxBytes;
        if (receiver.tooLong) return 0;
        receiver.response.body.append(data, size);
        return size;
    }

    static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* self) {
        Receiver& receiver = *static_cast<Receiver*>(self);
        // Not reset by a redirect, so the limit covers the headers of the whole chain.
        receiver.headerBytes += size;
        receiver.tooLong = receiver.headerBytes > MaxHeaderBytes;
        if (receiver.tooLong) return 0;

        const std::string_view line(data, size);
        if (line.starts_with("HTTP/")) {
            // After a redirect only the last reply's headers count.
            receiver.response.headers.clear();
        } else if (const std::size_t colon = line.find(':'); colon != std::string_view::npos) {
            // The blank line that closes the headers has no colon and is passed over.
            receiver.response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
        }
        return size;
    }
};

/// Empty for anything but a well-formed URL with a scheme.
std::optional<std::string> HostOf(const std::string& url) {
    const Handle<CURLU, curl_url_cleanup> parsed(curl_url());
    char* host = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    // The text is copied into the result before the temporary handle frees curl's string at the
    // end of the statement.
    return Handle<char, curl_free>(host).get();
}

bool IsLoopback(std::string_view host) {
    // Digits and dots alone are required so that a name like 127.example.com does not pass for a
    // loopback address.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return host == "localhost" || host == "[::1]" || (numeric && host.starts_with("127."));
}

HeaderList ListHeaders(const HttpHeaders& headers) {
    // An empty "Expect" sends a body without first waiting for the server's leave.
    curl_slist* list = curl_slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return HeaderList(list);
}

void Configure(CURL* easy, const HttpRequest& request, Receiver& receiver) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Schemes);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Schemes);
    // The options go through a variadic call that reads a long, hence the L suffixes and the
    // casts.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.body ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustedCertificates.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedCertificates.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps curl from using signals, which act on the whole process, while several workers may be
    // running transfers.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for a name look-up that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receiver::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &receiver);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Receiver::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &receiver);
    if (request.body) {
        // The explicit size lets a body contain zero bytes; curl would otherwise measure it as a C
        // string.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
}

CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const Handle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    // Runs on the thread that asks for the stop, which `curl_multi_wakeup` allows. Declared after
    // `multi`, so it is unregistered before the multi handle is freed.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0) {
        // A wake-up that comes just before this call is not lost: it makes the poll return at
        // once. Otherwise the wait ends with activity, a curl timer or the time limit.
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    }
    const CURLMsg* end = curl_multi_info_read(multi.get(), &count);
    // A stopped transfer leaves no message and counts as aborted. The result is copied out here
    // because removing the handle invalidates the message.
    const CURLcode result = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

/// Whether curl wrote the whole request: the headers, and as many bytes of body as there are.
bool WasSent(CURL* easy, const HttpRequest& request) {
    long headerBytes = 0;
    curl_off_t bodyBytes = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &headerBytes);
    curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &bodyBytes);
    const std::size_t body = request.body ? request.body->size() : 0;
    // With a body of 500 bytes, 300 uploaded gives false; a GET needs just its headers out.
    return headerBytes > 0 && static_cast<std::size_t>(bodyBytes) == body;
}

}  // namespace

HttpResponse Transfer(const HttpRequest& request, const std::stop_token& stop) {
    // Workers may arrive here together; a static local is initialised once while the others wait.
    static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (initialised != CURLE_OK) return {.error = curl_easy_strerror(initialised)};
    const std::optional<std::string> host = HostOf(request.url);
    if (!host) return {.error = "Not an http or https URL"};

    // The receiver and the headers are declared before `easy`, so they are destroyed after it.
    Receiver receiver{.maxBytes = request.maxBytes};
    const HeaderList headers = ListHeaders(request.headers);
    const Handle<CURL, curl_easy_cleanup> easy(curl_easy_init());
    Configure(easy.get(), request, receiver);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    // An empty proxy string turns proxies off, including one set in the environment, so that local
    // requests go straight to this machine.
    if (IsLoopback(*host)) curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");

    const CURLcode result = Perform(easy.get(), stop);
    const bool sent = WasSent(easy.get(), request);
    // Tested first, since curl would report the refused data as a mere write error.
    if (receiver.tooLong) return {.error = "The reply is too long", .sent = sent};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result), .sent = sent};

    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    receiver.response.status = static_cast<int>(status);
    receiver.response.sent = sent;
    // A POST follows no redirect, so a 302 to one ends up here as "HTTP status 302".
    if (!receiver.response.IsSuccess()) receiver.response.error = Format("HTTP status {0}", status);
    return std::move(receiver.response);
}
