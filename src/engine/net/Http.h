// Fetches an http:, https: or file: URL without holding up the frame. The answer arrives on the main thread at the
// start of a later frame; for a file: URL that is always the next one. A file: URL reads a regular file of this
// machine as every other file is read: a pipe, a device or a folder fails at once, and nothing waits for it.
//
//   HttpRequest request = Http::Get(url, 4.f);
//   co_await request;
//   if (request.Response().IsSuccess()) Use(request.Response().body);
#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace lf {

struct HttpResponse {
  bool isNetworkError = false;  // no answer: a bad URL, no connection, the time-out
  bool isHttpError = false;     // an answer with a status of 400 or more
  int status = 0;
  std::string body;
  std::string error;  // what went wrong, for the log

  bool IsSuccess() const { return !isNetworkError && !isHttpError; }
};

// A request under way. Copies share it; it goes on without them, and is abandoned when the engine stops.
class HttpRequest {
 public:
  struct Outcome {
    bool isDone = false;
    HttpResponse response;
  };
  explicit HttpRequest(std::shared_ptr<const Outcome> outcome) : outcome(std::move(outcome)) {}

  bool IsDone() const { return outcome->isDone; }
  // Empty until the request is done.
  const HttpResponse& Response() const { return outcome->response; }

 private:
  std::shared_ptr<const Outcome> outcome;
};

namespace Http {

// The time-out covers the whole request, in seconds of real time.
HttpRequest Get(const std::string& url, float timeoutSeconds, Callback<const HttpResponse&> onDone = {});

}  // namespace Http
}  // namespace lf
