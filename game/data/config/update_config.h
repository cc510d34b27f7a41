#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace ZtGame {

// Describes a package of downloaded tables.
struct HotUpdateConfig {
  std::string Version;
  std::string Md5;
  std::string ZipFileName;
};
BOOST_DESCRIBE_STRUCT(HotUpdateConfig, (), (Version, Md5, ZipFileName))

// The prompt to update the app: the remote value "VersionUpdateConfig".
struct RemoteUpdateConfig {
  std::string Force;
  std::string Msg;
  std::string Recommend;
  int UpdateType = 0;
  std::string Version;
};
BOOST_DESCRIBE_STRUCT(RemoteUpdateConfig, (), (Force, Msg, Recommend, UpdateType, Version))

}  // namespace ZtGame
