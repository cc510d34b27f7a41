/*
 * Publishes the installed table package and keeps asking for a newer one. A successful check
 * reloads the configuration and publishes the package again.
 */
#include "game/app/hot_update/update_game_config_init.h"

#include "engine/task/streams.h"
#include "framework/config/client_config_mgr.h"
#include "framework/config/config_manager.h"
#include "game/data/config/rls_dbg.h"
#include "game/data/ids/const_slots.h"

namespace ZtGame {
namespace {

constexpr float kCheckPeriod = 300;

void PublishInstalledPackage() {
  Const::Slots().HotUpdateConfig = GameUpdater::InstalledPackage().value_or(HotUpdateConfig());
}

}  // namespace

void UpdateGameConfigInit::OnFirstFrame() {
  // Done before the server is looked at, so an installed package is known even when no update
  // server is set.
  PublishInstalledPackage();
  if (RlsDbg::HotUpdateServer().empty()) return;
  CheckToPullHotConfig().Forget();
  EveryPeriod(this, kCheckPeriod, [this] { CheckToPullHotConfig().Forget(); });
}

Task<> UpdateGameConfigInit::CheckToPullHotConfig() {
  // Stops the timer from starting a second check during a slow one, and ends the checks after a
  // success.
  if (status_ != Status::Idle) co_return;
  status_ = Status::Running;
  const bool succeeded = co_await gameUpdater_->RequestUpdate() == EnumHotUpdateStatus::OK;
  status_ = succeeded ? Status::Done : Status::Idle;
  if (!succeeded) co_return;
  // The cached tables must go before the client configuration is built again, or it would be made
  // from the old ones. This also runs when there was nothing to fetch.
  ConfigManager::Instance().Clear();
  ClientConfigMgr::Instance().Initialize();
  PublishInstalledPackage();
}

}  // namespace ZtGame
