#include "engine/net/Http.h"

#include <thread>

#include "engine/core/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace lf {
namespace {

class HttpTest : public EngineTest {
 protected:
  HttpResponse Await(const HttpRequest& request) {
    while (!request.IsDone()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      RunFrames(1);
    }
    return request.Response();
  }

  HttpResponse GetWithAnswer(std::string_view answer) {
    const HttpRequest request = Http::Get(url, 30.f);
    EXPECT_NE(server.Answer(answer), "");
    return Await(request);
  }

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

  EXPECT_TRUE(GetWithAnswer("HTTP/1.0 302 Found\r\nLocation: file:///dev/null\r\n\r\n").isNetworkError);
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
  leaving.reset();
  EXPECT_EQ(heard, "");
  RunFrames(1);
  EXPECT_EQ(heard, "[]");
}

TEST_F(HttpTest, StoppingTheEngineAbandonsARequest) {
  const HttpRequest request = Http::Get(url, 3600.f);
  const int connection = server.Accept();
  Restart();
  EXPECT_FALSE(request.IsDone());
  close(connection);
}

}  // namespace
}  // namespace lf
