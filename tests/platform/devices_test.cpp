/*
 * Exercises web requests, link opening and locale names. Requests go through the real client to a
 * loopback server that runs on the test's own thread, so each frame of waiting must also poll the
 * server. Failures are read from the response or from the task, and links from a history.
 */
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/http_client.h"
#include "platform/link_opener.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/loopback_peer.h"

namespace platform {
namespace {

using ::testing::HasSubstr;
using namespace std::chrono_literals;

class Devices : public tests::FrameworkFixture {
 protected:
  // Steps frames until the task ends. With serverAnswers false the server is never polled, so the
  // request can end only by its own timeout or error.
  HttpResponse Exchange(HttpRequest request, bool serverAnswers = true) {
    const engine::Task<HttpResponse> task = Http().Send(std::move(request));
    EXPECT_TRUE(StepUntil([&] {
      if (serverAnswers) server_.Poll();
      return task.IsDone();
    }));
    return task.Result();
  }

  ZtFramework::LoopbackWebServer server_;
};

TEST_F(Devices, HttpSendsBinaryBodiesAndLetsNoHeaderBeSmuggled) {
  // The explicit length keeps the zero byte, at which the plain literal would end.
  const std::string body("a\0b", 3);
  server_.answer = body;
  const HttpResponse response =
      Exchange({.Url = server_.Url() + "/put", .Method = "PUT", .Headers = {{"Cookie", "a\r\nEvil: 1"}}, .Body = body});
  EXPECT_TRUE(response.IsSuccess());
  EXPECT_EQ(response.Body, body);
  // Stops the test here if the count is wrong, since the next lines index the first request.
  ASSERT_EQ(server_.requests.size(), 1u);
  EXPECT_EQ(server_.requests[0].method, "PUT");
  EXPECT_EQ(server_.requests[0].body, body);
  // The line break is dropped from the value, so "Evil: 1" stays part of the cookie and forms no
  // header of its own.
  EXPECT_THAT(server_.requests[0].head, HasSubstr("Cookie: aEvil: 1\r\n"));
}

TEST_F(Devices, HttpFailuresAreAnswers) {
  server_.status = 404;
  server_.answer = "nothing here";
  EXPECT_EQ(Exchange({.Url = server_.Url()}).Status, 404);
  // The answer has 12 bytes against a limit of 4.
  EXPECT_THAT(Exchange({.Url = server_.Url(), .MaxResponseBytes = 4}).Error, HasSubstr("too long"));
  EXPECT_THAT(Exchange({.Url = server_.Url(), .Timeout = 50ms}, false).Error, HasSubstr("Timeout"));
  EXPECT_THAT(Exchange({.Url = "file:///etc/hostname"}).Error, HasSubstr("protocol"));
}

TEST_F(Devices, QuittingAbandonsAStalledRequest) {
  // The hour-long timeout outlasts the test, so only the shutdown inside Restart can end the task.
  // The handle stays readable afterwards.
  const engine::Task<HttpResponse> stalled = Http().Send({.Url = server_.Url(), .Timeout = 1h});
  Step();
  Restart();
  EXPECT_TRUE(stalled.IsCancelled());
}

TEST_F(Devices, OnlyWebAddressesAreOpenedAndMailIsEscaped) {
  for (const char* address : {"--help", "file:///etc/passwd", "; rm x", ""}) EXPECT_FALSE(Links().Open(address));
  Links().ComposeMail("help@example.org", "a&b c", "1\n2");
  // The single entry also shows that the refused addresses left no trace. An unescaped & in the
  // subject would start another field.
  EXPECT_THAT(Links().History(), ::testing::ElementsAre("mailto:help@example.org?subject=a%26b%20c&body=1%0A2"));
}

TEST(Device, EveryLocaleHasACulture) {
  for (const char* locale : {"", "C", "C.UTF-8", "POSIX"}) EXPECT_EQ(CultureOfLocale(locale), "en-US");
  // The encoding and the modifier are cut off, and the underscore becomes a hyphen.
  EXPECT_EQ(CultureOfLocale("pt_BR.UTF-8@euro"), "pt-BR");
  EXPECT_EQ(LanguageOfCulture("pt-BR").Name, "Portuguese");
  EXPECT_EQ(LanguageOfCulture("xx").Name, "Unknown");
  EXPECT_GT(Device::Detect().AvailableMemory(), 1 << 20);
}

}  // namespace
}  // namespace platform
