/*
 * Each getter reads its key from the remote configuration on every call, and nothing is kept here
 * between calls.
 */
#include "game/data/config/remote_config_exd.h"

#include "framework/config/remote_config_mgr.h"

namespace ZtGame::RemoteConfigExd {
namespace {

std::string Text(const char* key) { return ZtFramework::RemoteConfigMgr::Instance().GetStringValue(key, ""); }

// The fallback of -1 keeps a missing number apart from a configured 0.
int64_t Number(const char* key) { return ZtFramework::RemoteConfigMgr::Instance().GetLongValue(key, -1); }

}  // namespace

std::string LocateCountry() { return Text("country_leveluser"); }

std::string UserLocate() { return Text("user_locate"); }

std::string RemoteUpdateConfig() { return Text("VersionUpdateConfig"); }

int64_t RatePopConfig() { return Number("rate_popup"); }

int64_t TileFillDataConfig() { return Number("tile_filldata"); }

}  // namespace ZtGame::RemoteConfigExd
