/*
 * Sends each kind of data-center record through one shared helper that supplies the destination
 * from RlsDbg, so the public functions differ only in the table name, and a change of destination
 * belongs in that helper alone.
 */
#include "game/online/telemetry/log_event_helper_extend.h"

#include "game/data/config/rls_dbg.h"
#include "game/prelude.h"

namespace ZtGame::LogEventHelperExtend {
namespace {

void Send(const std::string& tableName, const RecordFields& fields) {
  DataCenterHelper::SendDataToDataCenter(RlsDbg::DataCenter(), tableName, fields);
}

}  // namespace

void SendStartAppToDataCenter(const RecordFields& fields) { Send("mossKite_game", fields); }

void SendStartGameLevelToDataCenter(const RecordFields& fields) { Send("mossKite_game_level", fields); }

void SendClickTileToDataCenter(const RecordFields& fields) { Send("mossKite_click_tile", fields); }

void SendFacebookLoginResultToDataCenter(const RecordFields& fields) { Send("mossKite_facebook_login_result", fields); }

}  // namespace ZtGame::LogEventHelperExtend
