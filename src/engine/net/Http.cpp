#include "engine/net/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/PerGame.h"
#include "engine/core/Strings.h"

namespace lf::Http {
namespace {

constexpr size_t kMaxBodyBytes = 64 << 20;
constexpr long kMaxRedirects = 5;
constexpr int kFirstErrorStatus = 400;

// One download on a thread of its own. Destroying it wakes that thread and makes it give up.
class Transfer {
 public:
  Transfer(const std::string& url, float timeoutSeconds) : isLocal(Strings::ToLower(url).starts_with("file:")) {
    if (!easy || !multi) Throw("Cannot start an HTTP request");
    Configure(url, timeoutSeconds);
    worker = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  bool IsFinished() {
    // Waiting for a file costs next to nothing, and makes a game that stays on this machine repeatable.
    if (isLocal) isFinished.wait(false);
    return isFinished;
  }
  HttpResponse TakeResponse() { return std::move(response); }

 private:
  static size_t Append(const char* bytes, size_t, size_t count, std::string* body) {
    if (body->size() + count > kMaxBodyBytes) return 0;
    body->append(bytes, count);
    return count;
  }

  void Configure(const std::string& url, float timeoutSeconds) {
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_TIMEOUT_MS, long{std::max(1, CeilToInt(timeoutSeconds * 1000.f))});
    set(CURLOPT_PROTOCOLS_STR, "http,https,file");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMaxRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name look-up that may hang.
    set(CURLOPT_QUICK_EXIT, 1L);
    set(CURLOPT_WRITEFUNCTION, &Append);
    set(CURLOPT_WRITEDATA, &response.body);
  }

  void Run(const std::stop_token& stop) {
    constexpr int kPollMilliseconds = 1000;
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy.get());
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    Conclude(message ? message->data.result : CURLE_ABORTED_BY_CALLBACK);
    curl_multi_remove_handle(multi.get(), easy.get());
    isFinished = true;
    isFinished.notify_one();
  }

  void Conclude(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (result != CURLE_OK) {
      response.isNetworkError = true;
      response.error = curl_easy_strerror(result);
      response.body.clear();
    } else if (status >= kFirstErrorStatus) {
      response.isHttpError = true;
      response.error = Format("HTTP status {}", status);
    }
  }

  const bool isLocal;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
  HttpResponse response;  // the worker's until isFinished
  std::atomic<bool> isFinished = false;
  std::jthread worker;  // last, so that it ends before what it uses
};

class Client : public Tracked {
 public:
  Client() {
    // Once for the process: the library cannot be shut down while an abandoned name look-up may still be running.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Engine::On(FramePhase::Input).Add(this, [this] { DeliverFinished(); });
  }

  HttpRequest Start(const std::string& url, float timeoutSeconds, Callback<const HttpResponse&> onDone) {
    pending.push_back({std::make_unique<Transfer>(url, timeoutSeconds), std::move(onDone)});
    return HttpRequest(pending.back().outcome);
  }

 private:
  struct Pending {
    std::unique_ptr<Transfer> transfer;
    Callback<const HttpResponse&> onDone;
    std::shared_ptr<HttpRequest::Outcome> outcome = std::make_shared<HttpRequest::Outcome>();
  };

  void DeliverFinished() {
    // Taken out first, since a callback may start the next request.
    std::list<Pending> finished;
    for (auto next = pending.begin(); next != pending.end();) {
      const auto request = next++;
      if (request->transfer->IsFinished()) finished.splice(finished.end(), pending, request);
    }
    for (Pending& request : finished) {
      *request.outcome = {true, request.transfer->TakeResponse()};
      request.onDone(request.outcome->response);
    }
  }

  std::list<Pending> pending;
};

}  // namespace

HttpRequest Get(const std::string& url, float timeoutSeconds, Callback<const HttpResponse&> onDone) {
  return PerGame<Client>().Start(url, timeoutSeconds, std::move(onDone));
}

}  // namespace lf::Http
