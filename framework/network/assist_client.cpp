/*
 * Connects to the server named in GlobalInfo and posts an event on each open, after the base class
 * has handled it.
 */
#include "framework/network/assist_client.h"

#include "framework/events/zt_base_event_type.h"
#include "framework/events/zt_event_center.h"
#include "framework/startup/global_info.h"

namespace ZtFramework {
namespace {

constexpr float kCheckPeriod = 10;

}  // namespace

void AssistClient::ActiveAssist() { KeepAlive(GlobalInfo::Instance().MTAssistServer, kCheckPeriod); }

void AssistClient::OnTcpClientOpen() {
  NetworkClient::OnTcpClientOpen();
  ZtEventCenter::Instance().PostEvent(ZtBaseEventType::E_NETWORK_ASSIST_OPEN);
}

}  // namespace ZtFramework
