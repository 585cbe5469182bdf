/*
 * Runs libcurl's multi interface on one worker thread and hands finished answers back to whoever
 * calls Pump. Send queues a job and wakes the worker; Run turns it into a Transfer with Begin,
 * drives it, and Finish moves the answer to the answered queue. The mutex guards the queues, the
 * cancelled ids, the counter and the stop flag, while the list of running transfers belongs to the
 * worker alone and needs no lock. Cancelling takes effect in two places: Run aborts a running
 * transfer, and Pump drops its answer.
 */
#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <curl/curl.h>

namespace Engine {
namespace {

std::once_flag curlStarted;

struct BodySink {
    std::string* body;
    std::size_t limit;
};

// Appends a chunk of the body, called by curl as data arrives. A body of exactly the limit still
// passes; returning fewer bytes than were offered is how curl is told to stop.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<BodySink*>(user);
    if (sink.body->size() + size * count > sink.limit) return 0;  // curl ends the transfer with an error
    sink.body->append(data, size * count);
    return size * count;
}

// Receives one header line per call: "Content-Type: text/html\r\n" becomes the pair "Content-Type"
// and "text/html". The blank line that ends the headers has no colon and is skipped.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
    auto& headers = *static_cast<std::vector<std::pair<std::string, std::string>>*>(user);
    std::string_view line(data, size * count);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        headers.clear();  // a new status line (after a 100 Continue) starts the headers again
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        std::string_view value = line.substr(colon + 1);
        while (!value.empty() && std::isspace(static_cast<unsigned char>(value.front()))) value.remove_prefix(1);
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    }
    return size * count;
}

}  // namespace

// Everything curl points into while a request runs: the sink, error buffer, header list and
// request body. It must keep its address until Finish, so Running holds it by unique_ptr and may
// grow or shrink freely.
struct HttpClient::Transfer {
    Job job;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    BodySink sink{&response.body, 0};
    char errorText[CURL_ERROR_SIZE] = {};
};

HttpClient::HttpClient() {
    std::call_once(curlStarted, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    wakeHandle = curl_multi_init();
    // Started last, because Run reads wakeHandle at once.
    worker = std::thread([this] { Run(); });
}

// The worker must be joined before the multi handle is cleaned up, since it uses that handle until
// it leaves Run. The wake-up spares waiting out the current poll.
HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(wakeHandle));
    worker.join();
    curl_multi_cleanup(static_cast<CURLM*>(wakeHandle));
}

std::uint64_t HttpClient::Send(HttpRequest request, Callback callback) {
    std::uint64_t id;
    {
        std::lock_guard lock(mutex);
        id = nextId++;
        ++pending;
        submitted.push_back({id, std::move(request), std::move(callback)});
    }
    // A wake-up sent while the worker is not polling makes its next poll return at once, so a job
    // queued just before the poll is not delayed.
    curl_multi_wakeup(static_cast<CURLM*>(wakeHandle));
    return id;
}

void HttpClient::Cancel(std::uint64_t id) {
    std::lock_guard lock(mutex);
    cancelled.insert(id);
}

std::size_t HttpClient::PendingCount() const {
    std::lock_guard lock(mutex);
    return pending;
}

// Takes the whole answered queue under the lock but runs the callbacks after releasing it, so a
// callback may call Send or Cancel without deadlock. With three answers of which one is cancelled,
// pending falls by three and the result is two.
std::size_t HttpClient::Pump() {
    std::deque<Done> ready;
    std::set<std::uint64_t> dropped;
    {
        std::lock_guard lock(mutex);
        ready.swap(answered);
        pending -= ready.size();
        for (const auto& done : ready) {
            if (cancelled.erase(done.id)) dropped.insert(done.id);
        }
    }
    std::size_t delivered = 0;
    for (auto& done : ready) {
        if (dropped.contains(done.id) || !done.callback) continue;
        done.callback(done.response);
        ++delivered;
    }
    return delivered;
}

// Sets up a curl handle for the job and adds it to the multi handle; the transfer itself advances
// in Run. The request is read from the transfer, not from the parameter, because curl keeps
// pointers into it.
void HttpClient::Begin(void* multi, Job job, Running& running) {
    running.push_back(std::make_unique<Transfer>());
    Transfer* transfer = running.back().get();
    transfer->job = std::move(job);
    const HttpRequest& request = transfer->job.request;
    CURL* easy = curl_easy_init();
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps curl from using signals for timeouts, which does not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request.trustedAuthorityFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, request.trustedAuthorityFile.c_str());
    if (!request.publicKeyPin.empty()) curl_easy_setopt(easy, CURLOPT_PINNEDPUBLICKEY, request.publicKeyPin.c_str());
    // Zero would mean no time limit to curl, so the least is 1 ms; 2.5 seconds become 2500.
    const long timeoutMs = static_cast<long>(std::max(0.001, request.timeoutSeconds) * 1000);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    transfer->sink.limit = request.maxResponseBytes;
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->sink);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WriteHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer->response.headers);
    // Lets Run find the transfer again from the handle in curl's completion message.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer);
    if (request.method != "GET") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (!request.body.empty() || request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // curl does not copy this data, so the body must stay unchanged until the transfer ends.
        // The size is given explicitly, so the body may contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
    for (const auto& [name, value] : request.headers) {
        // "Name:" with nothing after the colon sends no such header, not even curl's own.
        const std::string line = value.empty() ? name + ":" : name + ": " + value;
        transfer->headerList = curl_slist_append(transfer->headerList, line.c_str());
    }
    // Without this curl waits for a "100 Continue" before sending larger bodies.
    transfer->headerList = curl_slist_append(transfer->headerList, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
    curl_multi_add_handle(static_cast<CURLM*>(multi), easy);
}

// Ends a transfer, whether complete, failed or cancelled, and queues its answer. On failure the
// partial headers and body are discarded, leaving the error text and status 0. The handle leaves
// the multi handle before it is cleaned up, and the header list is freed after its last user. The
// transfer pointer is dangling once this returns.
void HttpClient::Finish(void* multi, Transfer* transfer, int code, Running& running) {
    HttpResponse& response = transfer->response;
    if (code == CURLE_OK) {
        curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.error = transfer->errorText[0] ? transfer->errorText : curl_easy_strerror(static_cast<CURLcode>(code));
        response.status = 0;
        response.headers.clear();
        response.body.clear();
    }
    curl_multi_remove_handle(static_cast<CURLM*>(multi), transfer->easy);
    curl_easy_cleanup(transfer->easy);
    curl_slist_free_all(transfer->headerList);
    {
        std::lock_guard lock(mutex);
        answered.push_back({transfer->job.id, std::move(response), std::move(transfer->job.callback)});
    }
    std::erase_if(running, [&](const auto& t) { return t.get() == transfer; });
}

void HttpClient::Run() {
    auto* multi = static_cast<CURLM*>(wakeHandle);
    Running running;
    while (true) {
        std::deque<Job> jobs;
        std::set<std::uint64_t> stop;
        {
            std::lock_guard lock(mutex);
            if (stopping) break;
            jobs.swap(submitted);
            // Copied rather than taken, because Pump still needs the ids to suppress the
            // callbacks.
            stop = cancelled;
        }
        // New jobs begin before the cancel check, so one cancelled while still queued is found
        // among the running and gets an answer that lowers pending.
        for (auto& job : jobs) Begin(multi, std::move(job), running);
        // Collected first, as Finish erases from running and would upset the loop over it.
        std::vector<Transfer*> aborted;
        for (const auto& transfer : running) {
            if (stop.contains(transfer->job.id)) aborted.push_back(transfer.get());
        }
        for (auto* transfer : aborted) Finish(multi, transfer, CURLE_ABORTED_BY_CALLBACK, running);
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // The result is passed by value because the message does not outlive the removal of
            // its handle in Finish.
            if (transfer) Finish(multi, transfer, message->data.result, running);
        }
        // Sleeps until there is network activity, a wake-up or 100 ms have passed.
        curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (const auto& transfer : running) {
        curl_multi_remove_handle(multi, transfer->easy);
        curl_easy_cleanup(transfer->easy);
        curl_slist_free_all(transfer->headerList);
    }
}

}  // namespace Engine
