/*
 * Builds the messages that register a device, ask for an access token and log the player in. Each
 * function copies from the global info, the user cache and the asset and pet managers into a fresh
 * message, and sends nothing itself. The values are those of the moment of the call, so a later
 * change to the user id or the cache does not reach a request already built.
 */
#include "game/online/account_requests.h"

#include "engine/text/string_table.h"
#include "framework/json/json.h"
#include "framework/startup/global_info.h"
#include "framework/util/utility.h"
#include "game/data/config/account_records.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/online/forwarded_http.h"
#include "game/prelude.h"

namespace ZtGame::AccountRequests {

GameLogonRegisterReq Registration() {
  const GlobalInfo& info = GlobalInfo::Instance();
  GameLogonRegisterReq request;
  request.set_appid(info.AppID);
  request.set_app_langue(StringTable::kLocaleName);
  request.set_channelid(info.Channel);
  request.set_deviceid(info.Deviceid());
  request.set_encrypt_deviceid(info.Deviceid());
  // One hardware id stands in for the system, hardware and IMEI fields, and its encrypted form
  // fills the four matching encrypted fields below.
  request.set_systemid(info.HardId);
  request.set_hardid(info.HardId);
  request.set_imei(info.HardId);
  request.set_encrypt_imsi(info.EncryptHardid);
  request.set_encrypt_imei(info.EncryptHardid);
  request.set_encrypt_hardid(info.EncryptHardid);
  request.set_encrypt_systemid(info.EncryptHardid);
  request.set_maingame_id(info.GameId);
  request.set_maingame_ver(info.GameVersion);
  request.set_hall_ver(info.GameVersion);
  request.set_os(GlobalInfo::OsName);
  request.set_os_name(GlobalInfo::OsName);
  request.set_download_group(GlobalInfo::DownloadGroup);
  request.set_net_type(Utility::GetNetworkReachabilityType());
  return request;
}

// Packs the login data as JSON inside a forwarded request, so the account service's own format
// stays independent of the protobuf wrapper.
HttpForwardReq AccessToken(const std::string& url) {
  const GlobalInfo& info = GlobalInfo::Instance();
  // Designated initializers must follow the order in which the struct declares its fields, so a
  // new field has to go in at its declared place. The four hardware entries share one encrypted
  // id.
  const UserLoginHttpData login{.MobileHardInfo = {{"WifiID", info.EncryptHardid},
                                                   {"SystemID", info.EncryptHardid},
                                                   {"ImeiID", info.EncryptHardid},
                                                   {"ImsiID", info.EncryptHardid},
                                                   {"SimSerialNO", ""}},
                                .AppId = info.AppID,
                                .DeviceID = info.Deviceid(),
                                .OSName = GlobalInfo::OsName,
                                .ChannelID = info.Channel,
                                .MainGameID = info.GameId};
  return MakeForwardedRequest(url, ToJson(login));
}

PLoginReq Login() {
  const UserCacheMgr& cache = UserCacheMgr::Instance();
  PLoginReq request;
  request.set_userid(GlobalInfo::Instance().UserId);
  request.set_deviceid(GlobalInfo::Instance().Deviceid());
  request.set_fbid(cache.UserFbId());
  request.set_fbstatus(cache.UserFbStatus());
  request.set_currentlevel(cache.GetLastFinishedLevel());
  request.set_registertimeinclient(cache.ClientRegisterTime());
  request.set_registertime(cache.RegisterTime());
  // The manager may have nothing to give. The field is then left unset, because calling
  // mutable_props() would already create an empty message, which a receiver can tell from an
  // absent one. The pets below follow the same rule.
  if (auto props = UserAssetMgr::Instance().SyncDataToServer()) *request.mutable_props() = std::move(*props);
  if (auto pets = PetDataManager::Instance().SyncDataToServer()) *request.mutable_pets() = std::move(*pets);
  return request;
}

}  // namespace ZtGame::AccountRequests
