/*
 * Checks the reports that go out over HTTP: data center records, error reports and plain engine
 * requests. A loopback web server records each request and answers with a status and body set by
 * the test. It is polled from the same loop that steps the frames, so sending and serving take
 * turns. Bodies, headers and signatures are compared as exact text, which relies on the fixture's
 * fixed clock.
 */
#include <gmock/gmock.h>

#include <thread>

#include "framework/startup/global_info.h"
#include "framework/telemetry/data_center_helper.h"
#include "framework/telemetry/engine_http_request.h"
#include "framework/telemetry/error_handler.h"
#include "platform/device.h"
#include "tests/support/framework_fixture.h"
#include "tests/support/loopback_peer.h"

namespace ZtFramework {
namespace {

using testing::HasSubstr;

// The expected digests and signatures were computed with Python's hashlib and hmac.
class WebReportsTest : public tests::FrameworkFixture {
 protected:
  // The comma polls the server before the condition is looked at in each step. A wait that only
  // stepped frames would give the server no turn to take the request.
  bool ServeUntil(const std::function<bool()>& done) {
    return StepUntil([&] { return server.Poll(), done(); });
  }
  bool Receives(std::size_t count) {
    return ServeUntil([&] { return server.requests.size() >= count; });
  }

  // The webhook address already has a query, so the time stamp and the signature have to be joined
  // to it with an ampersand.
  void PlaceErrorHandler() {
    Set("errors.webhook=" + server.Url() + "/robot?access_token=abc");
    Set("errors.secret=SECsecret");
    platform::ThisDevice().OperatingSystem = "TestOS";
    Scene().Add<ErrorHandler>();
  }

  static void LogFailure(const char* what) { Log::Exception("tap", std::make_exception_ptr(std::runtime_error(what))); }

  LoopbackWebServer server;
};

TEST_F(WebReportsTest, ADataCenterRecordArrivesSigned) {
  GlobalInfo& info = GlobalInfo::Instance();
  info.GameVersion = "1.2";
  info.Abbr = "tova";
  info.UniqueUserID = 42;
  // The server turns the record down, but what counts here is the request as it arrived.
  server.status = 500;
  DataCenterHelper::SendDataToDataCenter(server.Url() + "/log", "table", {{"z", "1"}, {"a", "2"}});
  ASSERT_TRUE(Receives(1));

  const auto& request = server.requests[0];
  EXPECT_EQ(request.method + ' ' + request.target, "POST /log");
  // The body is compared as text, so a different key order or spacing fails even where the JSON
  // would mean the same.
  EXPECT_EQ(
      request.body,
      R"({"LogName":"table",)"
      R"("Content":"eyJWZXJzaW9uIjoiMS4yIiwiR2FtZUNvZGUiOiJ0b3ZhIiwiRGV2aWNlSWQiOiI0MiIsInoiOiIxIiwiYSI6IjIifQ==",)"
      R"("Sign":"022604b97bbdf559a184c0ccf2a2a5b9"})");
  // The time stamp is in seconds here, while the error report below sends the same moment in
  // milliseconds.
  EXPECT_THAT(request.head, HasSubstr("TimeStamp: 1799053200\r\nContent-Type: application/json\r\n"
                                      "Cookie: ZT_AccessToken=;ZT_NickName=42;ZT_UserID=42;\r\n"));
}

TEST_F(WebReportsTest, AnErrorReportArrivesSigned) {
  PlaceErrorHandler();
  ErrorHandler::ReportDingding("boom", "at here");
  ASSERT_TRUE(Receives(1));
  // The signature is Base64 and has to be percent-encoded, since a bare plus sign in a query can
  // be read as a space.
  EXPECT_EQ(server.requests[0].target,
            "/robot?access_token=abc&timestamp=1799053200000"
            "&sign=iDwAukMuU%2BZKjMStVNlPW3PVRhH3WSnsXG5nXCbkRoE%3D");
  EXPECT_EQ(server.requests[0].body, R"({"msgtype":"text","text":{"content":"Version : )" + platform::App().Version +
                                         R"(\nOSVer : TestOS\nContent : boom\nat here"}})");
}

TEST_F(WebReportsTest, OnlyExceptionsAndTweenComplaintsAreReported) {
  PlaceErrorHandler();
  Log::Error("a plain error");
  Log::Warning("[Tween] SAFE MODE: the target is gone");
  // The exception is logged on another thread and must be reported all the same. Joining at once
  // puts it before everything that follows.
  std::jthread(LogFailure, "first").join();
  ASSERT_TRUE(Receives(1));

  // The switch turns off the reports of exceptions only. The tween warning logged after the
  // unwanted exception still arrives, and as the second request, so the exception was not sent.
  DeployOption::Instance().dingException = false;
  LogFailure("unwanted");
  Log::Warning("[Tween] second");
  ASSERT_TRUE(Receives(2));
  EXPECT_THAT(server.requests,
              testing::ElementsAre(testing::Field(&LoopbackWebServer::Request::body, HasSubstr("tap: first")),
                                   testing::Field(&LoopbackWebServer::Request::body, HasSubstr("[Tween] second"))));
  // The plain error and the two exceptions make three. Neither the warnings nor the switch change
  // that count.
  EXPECT_EQ(TakeErrors().size(), 3);
}

TEST_F(WebReportsTest, EngineHttpRequestCallsBackByStatus) {
  server.answer = "fine";
  // Status 200 passes the body to the first callback, and 404 calls the second one instead,
  // although the server sends the same body.
  for (const auto& [status, expected] : {std::pair{200, "fine"}, {404, "failed"}}) {
    server.status = status;
    std::string outcome;
    EngineHttpRequest::Instance().SendRequest(
        server.Url(), EngineHttpRequest::HttpMethodEnum::PUT, EngineHttpRequest::GetCommonHeaderUseUserIdKey(), "data",
        [&](const std::string& body, const auto&) { outcome = body; }, [&] { outcome = "failed"; });
    ASSERT_TRUE(ServeUntil([&] { return !outcome.empty(); }));
    EXPECT_EQ(outcome, expected);
    // No user id is set in this test, so the common header carries 0.
    EXPECT_THAT(server.requests.back(), testing::FieldsAre("PUT", "/", HasSubstr("UserId: 0\r\n"), "data"));
  }
}

}  // namespace
}  // namespace ZtFramework
