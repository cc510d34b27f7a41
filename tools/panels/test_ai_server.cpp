/*
 * Redirects the game's shared AI link to a test server and sends it hand-made requests. On the
 * first frame the test identity is written into the global info, the reconnection starts in the
 * background and the buttons are connected without waiting for it. The status label is refreshed
 * on each frame, which is where the progress of the reconnection can be seen.
 */
#include "tools/panels/test_ai_server.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/task/wait.h"
#include "engine/text/text.h"
#include "framework/startup/global_info.h"
#include "framework/ui/components/zt_custom_button.h"
#include "game/data/config/rls_dbg.h"
#include "game/data/messages.h"
#include "game/lobby/lobby_ui.h"
#include "game/online/ai_learning_client.h"
#include "platform/deploy_settings.h"
#include "schemas/VozozIzadAI.pb.h"

namespace ZtGame {
namespace {

constexpr int kEntries = 1000;
constexpr int kListLength = 100;
constexpr int kFaceLimit = 500;

// Has to run before Reconnect, which takes the server address from the global info written here.
void TakeTestIdentity() {
  GlobalInfo& info = GlobalInfo::Instance();
  info.Channel = 10000017;
  info.Abbr = "tovt";
  info.GameId = 1017;
  info.AppID = 2881017;
  info.AIServer = {platform::Deploy().Text("dev.ai_host"), platform::Deploy().Integer("dev.ai_port")};
}

// In bytes: the process's data and stack.
int64_t PrivateMemorySize() {
  constexpr int kDataColumn = 6;
  std::ifstream sizes("/proc/self/statm");
  int64_t pages = 0;
  // Each read overwrites the last, so the sixth column is what remains: data plus stack, counted
  // in pages. With pages of 4096 bytes, 250 pages give 1,024,000 bytes. If the file cannot be
  // opened, the result is 0.
  for (int column = 0; column < kDataColumn; ++column) sizes >> pages;
  return pages * sysconf(_SC_PAGESIZE);
}

// Puts the numbers 1 to 100 into one list and copies it into two more, so an entry carries 300
// list numbers and the full request of 1000 entries carries 300,000.
void FillEntry(MTUserBehavior& entry, int key) {
  entry.set_a(10);
  entry.set_done(true);
  entry.set_finish(true);
  entry.set_reward(3);
  for (int number = 1; number <= kListLength; ++number) entry.add_ava(number);
  *entry.mutable_sta() = entry.ava();
  *(*entry.mutable_gra())[key].mutable_array() = entry.ava();
  (*entry.mutable_cat())[key] = Random::Range(1, kFaceLimit);
}

// Missing settings are reported ahead of the link's state, and the first one found hides the
// second.
std::string LinkStatus(const AILearningClient& link) {
  if (GlobalInfo::Instance().AIServer.Host.empty()) return "未设置 dev.ai_host";
  if (RlsDbg::AI_HOST().empty()) return "未设置 web.ai_host";
  return fmt::format("{}:{} {}", link.HostName(), link.Port(), link.IsOpened() ? "已连接" : "未连接");
}

}  // namespace

void TestAIServer::OnFirstFrame() {
  _AILearningClient = AILearningClient::Instance();
  TakeTestIdentity();
  Reconnect().Forget();
  for (const auto& [name, action] :
       {std::pair("btnUpload", &TestAIServer::OnUploadAction), std::pair("btnAskAI", &TestAIServer::OnGetAIData)}) {
    auto& button = GetNode().At(name).GetOrAdd<ZtCustomButton>();
    button.bool_isPlaySound = false;
    button.onClick.Connect(this, action);
  }
  BindClick(GetNode().At("btnClose"), this, [this] { GetNode().Destroy(); });
}

void TestAIServer::OnFrame() { GetNode().At<Text>("status").SetText(LinkStatus(*_AILearningClient)); }

// An attempt that is still opening is waited out before the address changes. The second wait keeps
// StartConnect from running while the old connection still counts as open.
Task<> TestAIServer::Reconnect() {
  co_await WaitUntil([this] { return !_AILearningClient->IsOpening(); });
  const ServerAddress& server = GlobalInfo::Instance().AIServer;
  _AILearningClient->SetHostName(server.Host);
  _AILearningClient->SetPort(server.Port);
  _AILearningClient->CloseNormal();
  co_await WaitUntil([this] { return !_AILearningClient->IsOpened(); });
  _AILearningClient->StartConnect();
}

void TestAIServer::OnUploadAction() {
  const int64_t memoryBefore = PrivateMemorySize();
  MTUserBehaviorRequest request;
  for (int key = 0; key < kEntries; ++key) FillEntry(*request.add_userbh(), key);
  request.set_level(1);
  request.set_diff(0.7f);
  request.set_maxcard(10);
  // This is the growth of the whole process, not the exact size of the request. It can be 0 when
  // the allocator reuses memory that it already holds.
  Log::Debug("占用的内存大小: {} bytes", PrivateMemorySize() - memoryBefore);
  _AILearningClient->SendUserBehavorHttpForwardReq(request);
}

void TestAIServer::OnGetAIData() {
  MTDCRequest request;
  request.mutable_dc()->set_diff(0.5f);
  request.mutable_dc()->set_m(1);
  _AILearningClient->SendGetAIDataHttpForwardReq(request);
}

}  // namespace ZtGame
