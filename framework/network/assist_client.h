#pragma once

#include "engine/scene/component_singleton.h"
#include "framework/network/network_client.h"

namespace ZtFramework {

// The link to the assist server, which takes the action log. Each open is announced with E_NETWORK_ASSIST_OPEN.
class AssistClient : public engine::ComponentSingleton<AssistClient, NetworkClient> {
 public:
  // Null before start-up has placed the link and after its teardown.
  static AssistClient* Instance() { return Existing(); }

  // Connects to `GlobalInfo::MTAssistServer` and keeps the link alive.
  void ActiveAssist();

 protected:
  void OnFirstFrame() override { ActiveAssist(); }
  void OnTcpClientOpen() override;
};

}  // namespace ZtFramework
