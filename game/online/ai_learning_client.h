#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/scene/component_singleton.h"
#include "framework/network/network_client.h"
#include "game/online/forwarded_http.h"
#include "platform/date_time.h"

namespace google::protobuf {
class Message;
}

namespace ZtGame {

// The message numbers of the AI and account link.
struct AI_LEARNING_REQUEST_CODE {
  enum : std::uint32_t {
    BASE = 10026000,
    GR_SYNC_PLAYER_PROPS = 10026101,
    GR_SYNC_PLAYER_GAMELEVEL_DATA = 10026102,
    GR_SYNC_PLAYER_PAYMENT_DATA = 10026103,
    GR_SYNC_PLAYER_PETS = 10026105,
    GR_SYNC_PLAYER_LOGIN = 10026106,
    GR_HTTP_FORWARD_BEGIN = 10027000,
    GR_HTTP_FORWARD_GET_AIDATA = 10027001,
    GR_HTTP_FORWARD_UPLOAD_REQ = 10027002,
    GR_HTTP_FORWARD_ADD_LOG_FOR_AI = 10027003,
    GR_HTTP_FORWARD_SEND_LEVELINFO_TO_AI = 10027004,
    GR_HTTP_FORWARD_LOGIN_REGISTER = 10027020,
    GR_HTTP_FORWARD_GET_ACCESSTOKEN = 10027021,
    GR_HTTP_FORWARD_END = 10027999,
  };
};

// The link to the AI and account server, which calls the AI web services on the game's behalf. Each open is announced
// with E_NETWORK_GAME_ASSIST_OPEN. A call is lost while the link is closed, and skipped when its service has no
// address.
class AILearningClient : public engine::ComponentSingleton<AILearningClient, ZtFramework::NetworkClient> {
 public:
  using Message = google::protobuf::Message;

  // Null before start-up has placed the link and after its teardown.
  static AILearningClient* Instance() { return Existing(); }

  // Connects to `GlobalInfo::AIServer` and keeps the link alive.
  void ActiveServer();

  // Asks for an estimate of the player; the answer becomes the stored `DifficultyAnswer`.
  void OnGetAIData(float difficulty, int level, int result, int streak);
  void SendGetAIDataHttpForwardReq(const Message& message);
  void SendUserBehavorHttpForwardReq(const Message& message);
  void SendAILog(const Message& message, std::string_view fileName);
  // Asks for level seeds; the answer goes to the level-seed cache.
  void SendLevelInfoToAIModel(const Message& message);

  void SendHttpForwardReq(const Message& message, std::uint32_t messageNo, const std::string& url,
                          std::string_view fileName = {}, int requestType = kForwardRequestType);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override { ActiveServer(); }
  void OnTcpClientOpen() override;

 private:
  void OnGetAIDataResp(const std::string& payload);
  void OnGetAILevelSeedResp(const std::string& payload);

  platform::DateTime lastSendTime_;
};

}  // namespace ZtGame
