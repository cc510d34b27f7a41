#pragma once

#include "framework/telemetry/data_center_helper.h"

// The game's four data-center records. Each call returns at once.
namespace ZtGame::LogEventHelperExtend {

void SendStartAppToDataCenter(const ZtFramework::RecordFields& fields);
void SendStartGameLevelToDataCenter(const ZtFramework::RecordFields& fields);
void SendClickTileToDataCenter(const ZtFramework::RecordFields& fields);
void SendFacebookLoginResultToDataCenter(const ZtFramework::RecordFields& fields);

}  // namespace ZtGame::LogEventHelperExtend
