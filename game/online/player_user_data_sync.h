#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/messages.h"
#include "game/online/ai_learning_client.h"

namespace game::match3::sync {
class PSyncAllDataRsp;
}  // namespace game::match3::sync

namespace ZtGame {

// Gives the player an account and keeps the server's copy of the levels, goods and pets in step with the device.
// The conversation starts over at every open of the link; after that each local change is pushed as it happens, and
// an answer may overwrite local state. Sends nothing unless the client setting "isSyncData" is 1.
class PlayerUserDataSync : public engine::Component {
 public:
  // Applies a server's answer. True when it replaced the map progress, which sends the player to the lobby.
  static bool SyncServerGameLevelToClient(const PSyncAllDataRsp& answer);

  // Tell the server of a change of the social account. No event is routed to them.
  void OnFacebookBindSuccess(const std::string& socialId);
  void OnFacebookUnBindSuccess();

 protected:
  void OnFirstFrame() override;

 private:
  void ListenToChanges();
  void ListenToAnswers();

  void OnGameAssitOpen();
  void SendLoginRegisterReq();
  void SendLoginToWebServer();
  void SendPlayerLoginTime();
  void SendSocialStatus(int status);
  void OnPlayerLoginRegisterResp(const std::string& payload);
  void OnGetAccessTokenResp(const std::string& payload);
  void OnPlayerLoginResp(const std::string& payload);

  bool CanPush() const;
  void OnGameLevelDataChange();
  void OnAssetUpdate();
  void OnPetDataUpdate();
  void OnPurchaseSucceed(const std::string& productId);
  void OnGetPlayerPropResp(const std::string& payload);
  void OnLevelsOrPetsResp(const std::string& payload);

  engine::Ref<AILearningClient> syncClient_;  // Null while synchronisation is off.
};

}  // namespace ZtGame
