#pragma once

#include <boost/describe/class.hpp>
#include <map>
#include <string>

namespace ZtGame {

// The JSON body of the account login request.
struct UserLoginHttpData {
  std::map<std::string, std::string> MobileHardInfo;
  int AppId = 0;
  std::string DeviceID;
  int DownloadGroup = 0;
  int OSName = 0;
  int ChannelID = 0;
  std::string VerifyCode;
  int MainGameID = 0;
  std::string RecommenderID;
  std::string Utm;
  std::string RegisterHead;
  bool EnableMainGameAppLogin = false;
  std::string Ifa;
};
BOOST_DESCRIBE_STRUCT(UserLoginHttpData, (),
                      (MobileHardInfo, AppId, DeviceID, DownloadGroup, OSName, ChannelID, VerifyCode, MainGameID,
                       RecommenderID, Utm, RegisterHead, EnableMainGameAppLogin, Ifa))

// The account that a login or registration gives.
struct GameLogonRegisterUserData {
  int UserId = 0;
  int TimeStamp = 0;
  std::string AccessToken;
};
BOOST_DESCRIBE_STRUCT(GameLogonRegisterUserData, (), (UserId, TimeStamp, AccessToken))

// The JSON reply to a login or registration.
struct GameLogonRegisterData {
  int StatusCode = 0;
  GameLogonRegisterUserData Data;
};
BOOST_DESCRIBE_STRUCT(GameLogonRegisterData, (), (StatusCode, Data))

}  // namespace ZtGame
