#pragma once

#include <string>

namespace game::busi {
class HttpForwardReq;
}

namespace ZtGame {

// The only kind of forwarded request that the game makes.
inline constexpr int kForwardRequestType = 2;

// Asks the server to send a JSON body to `url`, with the headers that all the web services expect.
game::busi::HttpForwardReq MakeForwardedRequest(const std::string& url, std::string body);

void AddHeader(game::busi::HttpForwardReq& request, std::string field, std::string value);

}  // namespace ZtGame
