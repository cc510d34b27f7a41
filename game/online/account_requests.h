#pragma once

#include "game/data/messages.h"
#include "schemas/game_busi.pb.h"
#include "schemas/game_sync.pb.h"

// The requests with which this device and player introduce themselves to the account server.
namespace ZtGame::AccountRequests {

GameLogonRegisterReq Registration();

// Forwarded to the account service at `url`.
HttpForwardReq AccessToken(const std::string& url);

// Carries all goods and pets, but not the star data.
PLoginReq Login();

}  // namespace ZtGame::AccountRequests
