// An HTTP server on this machine that stays silent until it is told to answer.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace lf {

class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    listen(listener, 1);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = Format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  }
  ~LoopbackServer() { close(listener); }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  const std::string& Url() const { return url; }

  // Waits for a caller; close the connection that it gives.
  int Accept() const { return accept(listener, nullptr, nullptr); }

  // Waits for a request, sends these bytes back, and gives what was asked.
  std::string Answer(std::string_view answer) const {
    const int connection = Accept();
    std::string question(1024, '\0');
    question.resize(std::max<ssize_t>(0, recv(connection, question.data(), question.size(), 0)));
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    close(connection);
    return question;
  }

 private:
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string url;
};

}  // namespace lf
