#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component_singleton.h"
#include "engine/task/task.h"
#include "platform/http_transfer.h"

namespace ZtFramework {

// HTTP requests with callbacks, on a node of its own that outlives scenes.
class EngineHttpRequest : public engine::ComponentSingleton<EngineHttpRequest> {
 public:
  enum class HttpMethodEnum { GET, POST, PUT };

  using Headers = std::map<std::string, std::string>;
  using OnSuccess = std::function<void(const std::string& body, const platform::HttpResponse& response)>;

  // Returns at once. `errAction` runs when no answer comes or its status is an error; either callback may be empty.
  void SendRequest(const std::string& url, HttpMethodEnum method, const Headers& headers, std::string data,
                   OnSuccess succAction, std::function<void()> errAction);

  static Headers GetCommonHeaderUseUserIdKey();

 protected:
  void OnCreate() override { engine::World::Instance().KeepAcrossScenes(GetNode()); }

 private:
  engine::Task<> Exchange(platform::HttpRequest request, OnSuccess succAction, std::function<void()> errAction);
};

}  // namespace ZtFramework
