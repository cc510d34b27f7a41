#pragma once

#include <string>

// Addresses of outside services, made from the deploy settings. An empty address means that the service is off.
namespace ZtGame::RlsDbg {

// The folder of downloadable tables, ending in "/".
std::string HotUpdateServer();
std::string DataCenter();
std::string AccountURL();
// The base of the AI proxy's endpoints, ending in "/".
std::string AI_HOST();
std::string AI_RESPONSE();

}  // namespace ZtGame::RlsDbg
