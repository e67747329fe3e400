#include "engine/net/Http.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <optional>
#include <string_view>
#include <thread>

#include "engine/app/Engine.h"
#include "engine/core/Files.h"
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
  Transfer(const std::string& url, float timeoutSeconds) {
    if (!easy || !multi) Throw("Cannot start an HTTP request");
    Configure(url, timeoutSeconds);
    worker = std::jthread([this](std::stop_token stop) { Run(stop); });
  }

  bool IsFinished() const { return isFinished; }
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
    // A file is never the library's to open: it would wait for a pipe's other end, or read a device without end.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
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

  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), &curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
  HttpResponse response;  // the worker's until isFinished
  std::atomic<bool> isFinished = false;
  std::jthread worker;  // last, so that it ends before what it uses
};

// The path that a file: URL names, with its escapes undone: "file:///a%20b", "file://localhost/a%20b" and "file:/a%20b"
// all name "/a b". Nothing for another host, a relative path or an escaped zero byte.
std::optional<std::string> PathOf(std::string_view url) {
  std::string_view rest = url.substr(std::string_view("file:").size());
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t slash = std::min(rest.find('/'), rest.size());
    if (const std::string_view host = rest.substr(0, slash);
        !host.empty() && !Strings::EqualsIgnoreCase(host, "localhost")) {
      return std::nullopt;
    }
    rest.remove_prefix(slash);
  }
  if (!rest.starts_with('/')) return std::nullopt;
  std::string path;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] != '%') {
      path += rest[i];
      continue;
    }
    const auto digit = [&](size_t at) {
      const char c = at < rest.size() ? rest[at] : '\0';
      if (Strings::IsDigit(c)) return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    const int high = digit(i + 1), low = digit(i + 2);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) return std::nullopt;
    path += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return path;
}

// A file: URL is read as the game reads any file: a regular file only, opened without waiting, and no further than the
// limit. Nothing goes to another thread, so the answer is ready at once and is handed over in the next frame, which
// makes a game that stays on this machine repeatable.
HttpResponse ReadLocal(std::string_view url) {
  HttpResponse response;
  const auto fail = [&](std::string error) {
    response.isNetworkError = true;
    response.error = std::move(error);
    return response;
  };
  const std::optional<std::string> path = PathOf(url);
  if (!path) return fail("Not a local file's URL");
  try {
    std::optional<std::string> body = Files::Read(*path, kMaxBodyBytes);
    if (!body) return fail("No such file");
    response.body = std::move(*body);
  } catch (const FileError& error) {
    return fail(error.what());
  }
  return response;
}

class Client : public Tracked {
 public:
  Client() {
    // Once for the process: the library cannot be shut down while an abandoned name look-up may still be running.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    Engine::On(FramePhase::Input).Add(this, [this] { DeliverFinished(); });
  }

  HttpRequest Start(const std::string& url, float timeoutSeconds, Callback<const HttpResponse&> onDone) {
    if (Strings::ToLower(url).starts_with("file:")) {
      pending.push_back({nullptr, ReadLocal(url), std::move(onDone)});
    } else {
      pending.push_back({std::make_unique<Transfer>(url, timeoutSeconds), {}, std::move(onDone)});
    }
    return HttpRequest(pending.back().outcome);
  }

 private:
  struct Pending {
    std::unique_ptr<Transfer> transfer;  // none for a file, whose answer is already there
    HttpResponse localResponse;
    Callback<const HttpResponse&> onDone;
    std::shared_ptr<HttpRequest::Outcome> outcome = std::make_shared<HttpRequest::Outcome>();
  };

  void DeliverFinished() {
    // Taken out first, since a callback may start the next request.
    std::list<Pending> finished;
    for (auto next = pending.begin(); next != pending.end();) {
      const auto request = next++;
      if (!request->transfer || request->transfer->IsFinished()) finished.splice(finished.end(), pending, request);
    }
    for (Pending& request : finished) {
      *request.outcome = {true, request.transfer ? request.transfer->TakeResponse() : std::move(request.localResponse)};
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
