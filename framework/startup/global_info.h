#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "framework/prelude.h"
#include "platform/date_time.h"

namespace ZtFramework {

// An empty host means that the service is off.
struct ServerAddress {
  std::string Host;
  int Port = 4231;
};

// What the whole game needs to know about itself. Start-up fills it; the account sync adds the user.
class GlobalInfo : public Singleton<GlobalInfo> {
 public:
  static constexpr int Design_Width = 720;
  static constexpr int Design_Height = 1280;
  static constexpr int OsName = 6;
  static constexpr int FBUserType = 50;
  static constexpr int DownloadGroup = 6;

  // The culture's name, such as "en-US".
  static std::string Language();
  // The support address; empty when none is deployed.
  static std::string Email();
  // "###", the text enciphered with the device-id key as Base64, and "###".
  static std::string WrapId(const std::string& id);

  const std::string& Deviceid() const { return deviceid_; }
  // Takes a wrapped id and derives HardId, both enciphered ids and UniqueUserID from it.
  void SetDeviceid(std::string value);

  std::string HardId;
  std::string EncryptDeviceid;
  std::string EncryptHardid;
  std::string EncryptDeviceUniqueIdentifier;
  int UniqueUserID = 0;

  std::string Abbr;
  std::string GameVersion;
  std::string PackageName;
  int Channel = 0;
  int GameId = 0;
  int AppID = 0;

  int UserId = 0;  // 0 until a login succeeds
  std::string UserIdKey;
  std::string AccessToken;
  bool IsFacebookLogin = false;

  ServerAddress MTAssistServer;
  ServerAddress AIServer;
  std::string UploadLogServerAddress;

  std::string ConfigVersionLocalPath;    // the installed hot update's version file, in the local file store
  std::string UnzipGameConfigLocalPath;  // the full path of its tables; empty until start-up sets it
  std::string LogFileNameSinceOpen;

  platform::DateTime StartupTime;
  std::string StartScene;
  std::string CommonTouchClickSound;  // the name of the sound that buttons play; empty for none

 private:
  std::string deviceid_;
};

enum class DeployEnvEnum { None, Release, Debug, PreRelease };

struct DeployOption : Singleton<DeployOption> {
  DeployEnvEnum deployEnv = DeployEnvEnum::Release;
  bool fileLogger = false;
  bool dingException = true;    // whether the error reporter forwards logged exceptions
  bool developerTools = false;  // whether the developer buttons and panels are shown
};

// Devices that get test ads only.
struct TestMobileDeviceIds : Singleton<TestMobileDeviceIds> {
  std::vector<std::string> TestDeviceIds;
};

}  // namespace ZtFramework
