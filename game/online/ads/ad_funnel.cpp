/*
 * Turns what happens to an ad into analytics events. Small helpers each build one group of
 * parameters, such as the funnel step, the slot, the network's answer or the money, and the public
 * functions join the groups they need and log them under one event name. Nothing is stored here:
 * the placement comes from AdConfig and the level from the map data at the time of the call.
 */
#include "game/online/ads/ad_funnel.h"

#include "framework/telemetry/log_event_helper.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/online/ads/ad_extention.h"
#include "game/online/telemetry/game_burying_point_manager.h"

namespace ZtGame::AdFunnel {
namespace {

using LogEventHelper::Parameters;

// Gives a reference into the dictionary, and at() throws for a unit without an entry.
// AdInit::Initialize writes the entries of the three units.
const std::string& Placement(AdMobUnit unit) { return AdConfig::Instance().AndroidAdmobPlacementDic.at(unit); }
int CurrentLevel() { return GameMapDataManager::Instance().GetCurrentPlayingLevel(); }

// Takes the first list by value, so a chain of + keeps appending to one list in reading order.
// Nothing is merged: a key present on both sides would appear twice.
Parameters operator+(Parameters first, const Parameters& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The parameters common to the numbered funnel events. The sequence is text, which keeps the
// leading zero of a step such as "03".
Parameters Step(AdMobUnit unit, Text flowSequence) {
  return {{"ad_placement", Placement(unit)},
          {"flow_seq", flowSequence},
          {"user_level", "0"},
          {"current_level", std::to_string(CurrentLevel())}};
}

Parameters Slot(AdMobUnit unit) { return {{"ad_format", GetAdFormat(unit)}, {"ad_unit", Placement(unit)}}; }
Parameters Answer(Text source, Text response) { return {{"ad_response_id", response}, {"ad_source", source}}; }
Parameters Money(double value, Text currency) { return {{"value", value}, {"currency", currency}}; }

void LogStep(std::string_view event, Parameters parameters, const Parameters& more) {
  LogEventHelper::LogEvent(event, std::move(parameters) + more);
}

// Revenue events describe the slot, the money and the network, but carry no funnel step or level.
void LogRevenue(std::string_view event, AdMobUnit unit, Text network, double value, Text currency) {
  LogStep(event, Slot(unit) + Money(value, currency), {{"ad_placement", Placement(unit)}, {"ad_network", network}});
}

void LogLatency(double seconds) { LogEventHelper::LogEvent("admob_ad_load_latencysec", {{"latencysec", seconds}}); }

// Empty for a mark that this slot does not report.
std::string FlowSequenceOf(Text mark, AdMobUnit unit) {
  // The page mark counts for each slot, the other two for the rewarded slot alone. A rewarded
  // offer thus goes through 06, 07 and 08, while an interstitial marked with kEnteredScene gives
  // an empty text. The comparison is by content, as the left side is a std::string.
  if (mark == AdExtention::kReachedAdPage) return "06";
  if (unit != AdMobUnit::DefaultRewarded) return "";
  return mark == AdExtention::kEnteredScene ? "07" : mark == AdExtention::kProceededToWatch ? "08" : "";
}

}  // namespace

std::string GetAdFormat(AdMobUnit unit) {
  switch (unit) {
    // There is no default case, so a compiler can warn when a new unit is missing here. A value
    // outside the enum falls through to the empty text.
    case AdMobUnit::DefaultBanner: return "Banner";
    case AdMobUnit::DefaultRewarded: return "Rewarded";
    case AdMobUnit::DefaultInterstitial: return "Interstitial";
  }
  return "";
}

void OnTriggerTouchAdBtn(Text eventName, AdMobUnit unit) {
  const std::string sequence = FlowSequenceOf(eventName, unit);
  // An empty sequence means that the slot does not report this mark, and nothing is logged.
  if (!sequence.empty()) LogStep(eventName, Step(unit, sequence) + Slot(unit), {{"ad_source", ""}});
}

void OnFirebaseEventAdmobRequest(AdMobUnit unit) {
  LogStep("admob_ad_request", Step(unit, "03"), {{"error_code", "0"}});
}

void OnFirebaseEventAdmobLoadSuccess(AdMobUnit unit, Text source, Text response) {
  LogStep("admob_ad_load", Step(unit, "04") + Slot(unit) + Answer(source, response), {{"error_code", "0"}});
}

void OnFirebaseEventAdmobLoadFailed(AdMobUnit unit, int code) {
  // Shares its event name and step 04 with a successful load. The error code tells the two apart,
  // and source and response stay empty.
  LogStep("admob_ad_load", Step(unit, "04") + Slot(unit) + Answer("", ""), {{"error_code", code}});
}

void OnFirebaseEventAdmobShow(AdMobUnit unit, Text source, Text response, float value, Text currency, int code) {
  LogStep("admob_ad_show", Step(unit, "10") + Slot(unit) + Answer(source, response) + Money(value, currency),
          {{"error_code", std::to_string(code)}});
}

void OnFirebaseEventCloseAdmobAd(AdMobUnit unit, Text source, Text response, float seconds) {
  LogStep("admob_ad_close", Step(unit, "12") + Answer(source, response), {{"ad_duration", seconds}});
}

void OnFirebaseEventAdClick(AdMobUnit unit, Text source, Text response) {
  LogStep("admob_ad_click", Step(unit, "10") + Slot(unit) + Answer(source, response),
          {{"ad_value", 0}, {"error_code", "0"}});
}

void OnFirebaseEventAdmobEarn(AdMobUnit unit, Text source, Text response, float value, Text currency) {
  LogStep("admob_reward_earn", Step(unit, "13") + Slot(unit) + Answer(source, response), Money(value, currency));
}

void OnFirebaseAdImpressionRevenueEvent(AdMobUnit unit, Text network, double value, Text currency) {
  LogRevenue("admob_reward_earn", unit, network, value, currency);
}

void OnFirebaseAdImpressionRevenue(AdMobUnit unit, Text network, float value, Text currency) {
  LogRevenue("ad_impression_revenue", unit, network, value, currency);
}

void OnAdmobRewardLoaded(AdMobUnit, std::int64_t latencyMilliseconds) {
  // Both latency hooks log seconds, so 2500 ms is sent as 2.5.
  LogLatency(static_cast<double>(latencyMilliseconds) / 1000);
}

void OnAdmobRewardFailedToLoad(AdMobUnit, float seconds) {
  // A failure with no positive duration is left out, so it adds no zero to the latency figures.
  if (seconds > 0) LogLatency(seconds);
}

// Takes the full parameter list of a show hook but passes on only the current level.
void OnBannerAdOpen(AdMobUnit, Text, Text, float, Text, int) {
  GameBuryingPointManager::Instance().FBShowBanner(CurrentLevel());
}

}  // namespace ZtGame::AdFunnel
