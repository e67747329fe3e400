/*
 * Runs requests against a server on the loopback interface and against file URLs, and checks how
 * each ends: as success, HTTP error, network error or not at all. Answers reach the game through
 * frames, so the tests run frames by hand and look at the request or its callback afterwards.
 */
#include "engine/net/Http.h"

#include <sys/stat.h>

#include <fcntl.h>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace lf {
namespace {

class HttpTest : public EngineTest {
 protected:
  // Has no limit of its own: a request that gets no answer ends this loop only through its own
  // timeout.
  HttpResponse Await(const HttpRequest& request) {
    while (!request.IsDone()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames(1);
    }
    return request.Response();
  }

  // The request is started first, then answered, and only then do frames run to bring the answer
  // in.
  HttpResponse GetWithAnswer(std::string_view answer) {
    const HttpRequest request = Http::Get(url, 30.f);
    EXPECT_NE(server.Answer(answer), "");
    return Await(request);
  }

  // Declared before the URL, which is taken from it during construction.
  LoopbackServer server;
  std::string url = server.Url();
};

TEST_F(HttpTest, TellsSuccessFromHttpAndNetworkErrors) {
  const HttpResponse found = GetWithAnswer("HTTP/1.0 200 OK\r\n\r\n[1]");
  EXPECT_TRUE(found.IsSuccess());
  EXPECT_EQ(found.body, "[1]");

  const HttpResponse missing = GetWithAnswer("HTTP/1.0 404 Not Found\r\n\r\n");
  EXPECT_TRUE(missing.isHttpError);
  EXPECT_FALSE(missing.isNetworkError);

  // A redirect must not lead from the web to a local file.
  EXPECT_TRUE(GetWithAnswer("HTTP/1.0 302 Found\r\nLocation: file:///dev/null\r\n\r\n").isNetworkError);
  // Nobody answers this one, so its timeout of 0.05 seconds ends it.
  EXPECT_TRUE(Await(Http::Get(url, 0.05f)).isNetworkError);
}

TEST_F(HttpTest, AFileAnswersInTheNextFrameIfTheOwnerStillLives) {
  const std::string path = options.dataFolder + "/versions.json";
  Files::WriteAtomic(path, "[]");
  std::string heard;
  const auto hear = [&](const HttpResponse& response) { heard += response.body; };
  const Tracked staying;
  auto leaving = std::make_unique<Tracked>();
  Http::Get("file://" + path, 30.f, {&staying, hear});
  Http::Get("file://" + path, 30.f, {leaving.get(), hear});
  // Both requests read the same file, so hearing "[]" once instead of twice shows that the gone
  // owner's callback was dropped.
  leaving.reset();
  EXPECT_EQ(heard, "");
  RunFrames(1);
  EXPECT_EQ(heard, "[]");
}

// What is no regular file fails in the next frame, as a missing one does, and the frame never waits for it.
TEST_F(HttpTest, AFileUrlReadsOnlyARegularFileAndNeverWaits) {
  const std::string folder = options.dataFolder + "/a folder";
  Files::WriteAtomic(folder + "/list.json", "[1]");
  const std::string pipe = folder + "/pipe.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  // Should a frame wait for the pipe's other end after all, this ends the wait after a while, and the test fails.
  std::mutex mutex;
  std::condition_variable wake;
  bool isOver = false;
  std::jthread unblock([&] {
    std::unique_lock lock(mutex);
    if (wake.wait_for(lock, std::chrono::seconds(20), [&] { return isOver; })) return;
    // Without a reader this open fails at once, so the helper thread cannot hang itself. With one,
    // closing the end again gives the reader its end of file.
    if (const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); end >= 0) close(end);
  });

  const std::string at = "file://" + Strings::Replace(folder, " ", "%20");
  const struct {
    std::string url;
    std::string body;  // nothing for a failure
  } cases[] = {
      {at + "/list.json", "[1]"},
      {"FILE://localhost" + Strings::Replace(folder, " ", "%20") + "/list%2Ejson", "[1]"},
      {"file:" + Strings::Replace(folder, " ", "%20") + "/list.json", "[1]"},
      {at + "/pipe.json", ""},
      {at, ""},
      {"file:///dev/zero", ""},
      {at + "/missing.json", ""},
      {"file://elsewhere" + Strings::Replace(folder, " ", "%20") + "/list.json", ""},
      {at + "/list.json%00", ""},
  };
  for (const auto& [url, body] : cases) {
    const HttpRequest request = Http::Get(url, 30.f);
    // A single frame must be enough for every case, good or bad.
    RunFrames(1);
    ASSERT_TRUE(request.IsDone()) << url;
    EXPECT_EQ(request.Response().IsSuccess(), !body.empty()) << url;
    EXPECT_EQ(request.Response().body, body) << url;
  }
  {
    // The thread is joined when the test ends, and without this signal that would take the full 20
    // seconds.
    const std::lock_guard lock(mutex);
    isOver = true;
  }
  wake.notify_one();
}

TEST_F(HttpTest, StoppingTheEngineAbandonsARequest) {
  const HttpRequest request = Http::Get(url, 3600.f);
  // Waits until the connection stands, so that the engine is stopped in the middle of a request.
  // The timeout of an hour cannot be what ends it.
  const int connection = server.Accept();
  Restart();
  EXPECT_FALSE(request.IsDone());
  close(connection);
}

}  // namespace
}  // namespace lf
