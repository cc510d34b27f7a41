/*
 * Follows log entries from LogEvent through the files on disk to a loopback server. Entries are
 * gathered in memory, saved to the cache file and moved to the upload file as a batch, which stays
 * there until the server acknowledges it. Each batch carries the guid of the granted session, and
 * the answer brings the guid for the next one. The tests break this path at different points, by a
 * refusal, silence, a restart, a damaged file or a failed write, and check that the waiting
 * entries still arrive in order.
 */
#include <gmock/gmock.h>

#include "framework/network/assist_client.h"
#include "framework/network/message_no.h"
#include "framework/telemetry/action_log_files.h"
#include "framework/telemetry/mt_operation_manager.h"
#include "platform/files.h"
#include "tests/support/link_fixture.h"

namespace ZtFramework {
namespace {

using Batch = ActionLogFiles::Batch;
using MessageNo::GR_ASSIST_GET_LOG_DATA;
using MessageNo::GR_ASSIST_UPLOAD_LOG;
using testing::ElementsAre;

std::vector<int> Operations(const std::optional<Batch>& batch) {
  std::vector<int> operations;
  if (!batch) return operations;
  for (const auto& entry : batch->log_info()) operations.push_back(entry.log_number());
  return operations;
}

class ActionLogTest : public LinkFixture {
 protected:
  static constexpr int kServerTime = 1'800'000'000;  // 2027-01-15 08:00 UTC

  // The user id names the cache file and is sent with the batch. A test that restarts has to set
  // it again before it connects.
  ActionLogTest() {
    GlobalInfo::Instance().UniqueUserID = 42;
    GlobalInfo::Instance().Channel = 7;
  }

  static MTOperationManager& Manager() { return MTOperationManager::GetInstance(); }
  // Both readers open the files anew, so they show what reached the disk and not what the manager
  // holds in memory.
  static std::optional<Batch> Cache() { return ActionLogFiles().ReadCache(); }
  static std::optional<Batch> Upload() { return ActionLogFiles().ReadUpload(); }

  // The answer is captured by value because the handler outlives this call. A later call for the
  // same number replaces the handler, which lets a test change the server's behaviour midway.
  template <class Answer>
  void AnswerWith(std::uint32_t number, int code, int guid) {
    Answer answer;
    answer.set_code(code);
    answer.set_guid(guid);
    answer.set_time_stamp(kServerTime);
    peer.On(number, [answer](const std::string&) { return answer.SerializeAsString(); });
  }

  void Connect(int sessionCode = 0, int sessionGuid = 5) {
    AnswerWith<my::log::GetActionLogDataResp>(GR_ASSIST_GET_LOG_DATA, sessionCode, sessionGuid);
    GlobalInfo::Instance().MTAssistServer = PeerAddress();
    // The peer still remembers the requests of a run before a restart, so the wait is for one more
    // than it already has.
    const std::size_t asked = peer.PayloadsOf(GR_ASSIST_GET_LOG_DATA).size();
    link = Scene().AddChild("MT").Add<AssistClient>();
    Manager().InitServer();
    Step();
    ASSERT_TRUE(UntilPeerHas(GR_ASSIST_GET_LOG_DATA, asked + 1) && Settle(*link));
  }

  // Without a link there is nothing to settle, and the entries just end up in the cache file.
  void LogAndUpload(int operation) {
    Manager().LogEvent(operation);
    Manager().UploadActionLogInTime();
    if (link) ASSERT_TRUE(Settle(*link));
  }

  Ref<AssistClient> link;
};

TEST_F(ActionLogTest, SavesABurstOneSecondAfterItsFirstEntry) {
  enum class Kind { Third = 3 };
  SetTimeZone("CST-8");
  SetNow(platform::DateTime(2027, 3, 9, 0, 1, 2, platform::DateTimeKind::Utc).AddMilliseconds(3));
  Manager().LogEvent(11, true, 3.5f, std::vector{1, 2});
  // The entry at 0.9 seconds does not restart the timer, so both are saved at 1.0, one second
  // after the first.
  StepSeconds(0.9f);
  Manager().LogEventFirstTime(12, Kind::Third, "text");
  // Operation 12 was logged just before, so this second first-time call adds nothing.
  Manager().LogEventFirstTime(12);
  EXPECT_FALSE(Cache());
  StepSeconds(0.1f);

  EXPECT_EQ(ActionLogFiles().CachePath(), DataDir() / "operatelog/42_operatelog.save");
  ASSERT_THAT(Operations(Cache()), ElementsAre(11, 12));
  // The time 00:01:02.003 loses its leading zeros as the number 102003 and keeps them in the
  // string. True is written as 1, and a list in brackets with semicolons.
  EXPECT_EQ(Cache()->log_info(0).ShortDebugString(),
            R"(log_id: 2 date_client: 20270309 time_client: 102003 date_server: 20270309 time_server: 102003 )"
            R"(log_number: 11 field1: "1" field2: "3.5" field3: "[1;2]" str_time_client: "000102003" )"
            R"(str_time_server: "000102003")");
  EXPECT_EQ(Cache()->log_info(1).log_id(), 3);
  EXPECT_EQ(Cache()->log_info(1).field1(), "3");
  EXPECT_EQ(Cache()->zentor_channel_id(), 7);
}

TEST_F(ActionLogTest, IsUploadedAfterEightSecondsAndDeletedWhenAcknowledged) {
  SetTimeZone("CST-8");
  AnswerWith<my::log::UploadActionLogResp>(GR_ASSIST_UPLOAD_LOG, 0, 6);
  Connect();
  Manager().LogEvent(11);
  StepSeconds(7.9f);
  EXPECT_FALSE(Upload());
  StepSeconds(0.1f);
  // The batch is on disk before the answer is handled. If the application quit now, the next run
  // could still send it.
  EXPECT_TRUE(Upload());
  ASSERT_TRUE(Settle(*link));

  const auto sent = Last<Batch>(GR_ASSIST_UPLOAD_LOG);
  EXPECT_EQ(sent.userid(), 42);
  EXPECT_EQ(sent.guid(), 5);
  EXPECT_EQ(sent.log_info(0).date_server(), 20270115);
  // The zone CST-8 lies eight hours ahead of UTC, so the server's 08:00 is logged as 16:00.
  EXPECT_EQ(sent.log_info(0).str_time_server(), "160000000");
  EXPECT_FALSE(Upload() || Cache());

  // The acknowledgement carried guid 6, which the next batch must use instead of 5.
  LogAndUpload(12);
  EXPECT_EQ(Last<Batch>(GR_ASSIST_UPLOAD_LOG).guid(), 6);
}

// The guid in the answer decides, even when the code is a refusal. Guid 5 equals the batch's own,
// so 11 is sent again; guid 6 shows that the server has moved on, so 11 is dropped and 12 and 13
// go out together.
TEST_F(ActionLogTest, RepeatsARefusedBatchUntilTheServerMovesOn) {
  AnswerWith<my::log::UploadActionLogResp>(GR_ASSIST_UPLOAD_LOG, -1, 5);
  Connect();
  LogAndUpload(11);
  AnswerWith<my::log::UploadActionLogResp>(GR_ASSIST_UPLOAD_LOG, -1, 6);
  LogAndUpload(12);
  EXPECT_THAT(Operations(Last<Batch>(GR_ASSIST_UPLOAD_LOG)), ElementsAre(11));
  LogAndUpload(13);
  EXPECT_THAT(Operations(Last<Batch>(GR_ASSIST_UPLOAD_LOG)), ElementsAre(12, 13));
}

// A run that quits before its last batch is acknowledged leaves it in the upload file. The next run is granted another
// session, and sends that batch under it before its own entries; the server tells a repeat by the entries' ids.
TEST_F(ActionLogTest, SendsTheUnacknowledgedBatchOfAnEarlierRunFirst) {
  std::vector<int> acknowledged;
  const auto acknowledgeUnder = [&](int guid) {
    peer.On(GR_ASSIST_UPLOAD_LOG, [&acknowledged, guid](const std::string& payload) {
      Batch batch;
      batch.ParseFromString(payload);
      std::ranges::copy(Operations(batch), std::back_inserter(acknowledged));
      my::log::UploadActionLogResp answer;
      answer.set_guid(guid);
      return answer.SerializeAsString();
    });
  };
  acknowledgeUnder(5);
  Connect();
  LogAndUpload(11);
  // The peer takes the batch with 12 and 13 but sends no answer, so the batch stays in the upload
  // file over the restart.
  peer.On(GR_ASSIST_UPLOAD_LOG, [](const std::string&) { return std::nullopt; });
  Manager().LogEvent(12);
  LogAndUpload(13);

  Restart();
  GlobalInfo::Instance().UniqueUserID = 42;
  acknowledgeUnder(8);
  Connect(0, /*sessionGuid=*/8);
  // This upload sends the old batch with 12 and 13, while 14 waits in the cache for the next one.
  LogAndUpload(14);
  EXPECT_EQ(Last<Batch>(GR_ASSIST_UPLOAD_LOG).guid(), 8);
  EXPECT_THAT(acknowledged, ElementsAre(11, 12, 13));
  LogAndUpload(15);
  EXPECT_THAT(acknowledged, ElementsAre(11, 12, 13, 14, 15));
  EXPECT_FALSE(Upload() || Cache());
}

TEST_F(ActionLogTest, AsksAgainInsteadOfUploadingWhileNoSessionIsGranted) {
  Connect(/*sessionCode=*/-1);
  LogAndUpload(11);
  // Connecting asked once, and the upload attempt asked a second time instead of sending the
  // entry.
  EXPECT_EQ(peer.PayloadsOf(GR_ASSIST_GET_LOG_DATA).size(), 2);
  EXPECT_THAT(peer.PayloadsOf(GR_ASSIST_UPLOAD_LOG), testing::IsEmpty());
  EXPECT_THAT(Operations(Cache()), ElementsAre(11));
}

TEST_F(ActionLogTest, DropsACacheFileThatIsTooLargeOrDamaged) {
  const auto batchOfSize = [](std::size_t size) {
    Batch batch;
    // Two one-byte tags with three-byte lengths take 8 bytes and the version takes 4, which leaves
    // size - 12 for the text.
    batch.add_log_info()->set_field1(std::string(size - 12, 'x'));
    EXPECT_EQ(batch.ByteSizeLong(), size - 4);
    batch.set_zentor_version("12");
    return batch.SerializeAsString();
  };
  platform::WriteFileAtomically(ActionLogFiles().CachePath(), batchOfSize(51200));
  LogAndUpload(11);
  // A file of exactly 51200 bytes is still accepted, so the new entry is added and the file grows
  // beyond that size.
  EXPECT_GT(ActionLogFiles().CacheSize(), 51200);

  for (const std::string& bytes : {batchOfSize(51201), std::string("\xff\xff")}) {
    platform::WriteFileAtomically(ActionLogFiles().CachePath(), bytes);
    LogAndUpload(11);
    // The old content is gone, and entry 99999 records how many bytes were dropped, which is 51201
    // for the first file and 2 for the second.
    ASSERT_THAT(Operations(Cache()), ElementsAre(11, 99999));
    EXPECT_EQ(Cache()->log_info(1).field1(), std::to_string(bytes.size()));
  }
}

// Unlike the player's saves, the log keeps only what it knows: a field of a later version is not sent on.
TEST_F(ActionLogTest, WritesBackNoFieldThatItDoesNotKnow) {
  const std::string unknownField = "\x98\x06\x07";  // field 99 with the value 7
  my::log::ActionLogInfo entry;
  entry.set_log_number(10);
  Batch batch;
  batch.set_zentor_version("12");
  // Protobuf keeps unknown fields when it parses and writes them back by default, so one is
  // planted in the entry and one in the batch.
  batch.add_log_info()->ParseFromString(entry.SerializeAsString() + unknownField);
  platform::WriteFileAtomically(ActionLogFiles().CachePath(), batch.SerializeAsString() + unknownField);

  LogAndUpload(11);
  ASSERT_THAT(Operations(Cache()), ElementsAre(10, 11));
  Batch written;
  ASSERT_TRUE(written.ParseFromString(platform::ReadFile(ActionLogFiles().CachePath()).value()));
  Batch known = written;
  // Discarding makes the copy smaller if anything unknown is left in the file, at either level, so
  // equal sizes mean that there was nothing to discard.
  known.DiscardUnknownFields();
  EXPECT_EQ(written.ByteSizeLong(), known.ByteSizeLong());
}

TEST_F(ActionLogTest, LosesNoEntryWhenAWriteFails) {
  using platform::WriteStep;
  AnswerWith<my::log::UploadActionLogResp>(GR_ASSIST_UPLOAD_LOG, 0, 6);
  Connect();
  Manager().LogEvent(10);
  Manager().SaveLogNotConnect();
  int operation = 10;
  for (const WriteStep step : {WriteStep::Create, WriteStep::Write, WriteStep::Sync, WriteStep::Rename}) {
    // The fault lasts for one pass of the loop. The old cache file must survive it with only entry
    // 10, while 11 to 14 wait in memory until the write for 15 succeeds.
    const platform::WriteFault fault(step);
    LogAndUpload(++operation);
    EXPECT_THAT(Operations(Cache()), ElementsAre(10));
  }
  LogAndUpload(15);
  EXPECT_THAT(Operations(Last<Batch>(GR_ASSIST_UPLOAD_LOG)), ElementsAre(10, 11, 12, 13, 14, 15));
}

// The space and the punctuation, full-width included, turn into #, while 海, the digit and the
// underscore stay. The three characters between b and c give only two marks, so the length is not
// kept.
TEST(ActionLog, MasksSeparatorsInFreeText) {
  EXPECT_EQ(MTOperationManager::ParamStringFormat("a b,\n(c)。海_1"), "<{>a#b##c##海_1<}>");
}

}  // namespace
}  // namespace ZtFramework
