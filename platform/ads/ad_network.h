#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace platform {

enum class AdFormat { Banner, Rewarded, Interstitial };

// What one impression earned.
struct AdValue {
  int precision = 0;
  std::int64_t micros = 0;
  std::string currencyCode;
};

struct AdResponseInfo {
  std::string responseId;
  std::string adSourceId;
  std::string adapterClassName;
  std::int64_t latencyMilliseconds = -1;
};

// One loaded ad, good for one showing. Destroying it takes it off the screen.
class Ad : public engine::Object {
 public:
  virtual bool CanShow() const = 0;
  virtual void Show() = 0;

  AdResponseInfo response;
  engine::Signal<> onOpened;
  engine::Signal<int> onFailedToShow;
  engine::Signal<> onImpression;
  engine::Signal<AdValue> onPaid;
  engine::Signal<> onClicked;
  engine::Signal<float, std::string> onReward;  // The amount and its kind.
  engine::Signal<> onClosed;
};

struct AdRequest {
  AdFormat format;
  std::string unitId;
  std::vector<std::string> keywords;
};

// The ad network and its consent service. It is used, and calls back, on the main thread, never inside the request.
class AdNetwork {
 public:
  // Gets the ad, or null and the network's error code.
  using LoadCallback = std::function<void(std::shared_ptr<Ad>, int errorCode)>;
  using ConsentCallback = std::function<void(bool failed)>;

  virtual ~AdNetwork() = default;

  virtual void UpdateConsent(ConsentCallback done) = 0;
  virtual bool IsConsentFormAvailable() const = 0;
  virtual void ShowConsentFormIfRequired(ConsentCallback dismissed) = 0;

  virtual void Start(engine::Action started) = 0;
  virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;
  // False when no request for this format can ever be filled.
  virtual bool Serves(AdFormat format) const = 0;
  virtual void Load(const AdRequest& request, LoadCallback done) = 0;
};

}  // namespace platform
