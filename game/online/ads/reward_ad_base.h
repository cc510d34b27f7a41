#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace ZtGame {

// The badge of a button that an ad pays for. It shows one of three faces, ready, loading or offline, and asks for an
// ad whenever none is loaded. Its nodes are those of the template "AdBadge".
class RewardAdBase1 : public Component {
 public:
  enum class EAdState { Loading, Complete };

  EAdState ADState() const { return adState_; }
  // For the owner to call as it starts the ad.
  void ClearAdState() { adState_ = EAdState::Loading; }

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override { watch_.Cancel(); }
  void UpdateUI();
  void SetAdStatus(bool loaded);

  Ref<Node> tra_unUseAdRoot;
  Ref<Node> tra_useAd;
  Ref<Node> tra_loadingAd;
  Ref<Node> tra_noWifi;
  EAdState adState_ = EAdState::Loading;
  CancellationSource watch_;
};

class PropAdReward : public RewardAdBase1 {};

}  // namespace ZtGame
