/*
 * Runs the weekly challenge over the records in the user cache: it decides when the rules are
 * applied, saves what they change and turns the result into views. The stored themes are the
 * source, and a rebuild replaces the views as a whole. A won level therefore spends a play, books
 * the fragment, grants the rewards and only then rebuilds. Level ids arrive as text and are
 * resolved to stored records anew in each step.
 */
#include "game/data/challenge/challenge_data_manager.h"

#include "framework/config/client_config_mgr.h"
#include "framework/events/zt_event_center.h"
#include "framework/util/utility.h"
#include "game/data/challenge/challenge_rules.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/data/find_by.h"
#include "game/data/goods/user_asset_mgr.h"
#include "game/data/map/feature_data_manager.h"
#include "game/data/user/user_cache_mgr.h"
#include "game/data/zt_event_type.h"
#include "game/prelude.h"
#include "platform/clock.h"

namespace ZtGame {
namespace {

constexpr int kWeeksShown = 7;
constexpr int kNoMapLevel = -1;

std::span<const ChallengeGameLevelConfig> Levels() {
  return TableRows<ChallengeGameLevelConfig>(Configs::CHALLENGE_GAME_LEVEL_CFG);
}

// Zero or below means no free plays, since the rules test for more than zero; the ad play is still
// given.
int FreePlays() { return ClientConfigMgr::Instance().GetIntValueWithKey("challenge_free", -1); }

PChallengeDatas& Stored() { return UserCacheMgr::Instance().ChallengeData(); }

PChallengeTheme* FindTheme(int themeId) {
  return FindBy(*Stored().mutable_themedatas(), &PChallengeTheme::themeid, themeId);
}

PChallengeTheme* CurrentTheme() { return FindTheme(Utility::GetWeekIndexOfYearFromNow(platform::Now())); }

// The stored records that a level id names; either may be missing.
struct LevelRecords {
  // Points into the user cache, so it must not be used after a call that may remove themes, such
  // as a rebuild.
  PChallengeTheme* theme = nullptr;
  PCollecImage* image = nullptr;
  int fragId = 0;

  PFragmentData* Plays() const {
    return image ? FindBy(*image->mutable_fragmentplayingdata(), &PFragmentData::fragid, fragId) : nullptr;
  }
};

// For 12_1_3 this finds theme 12, then its picture 1, and keeps 3 as the fragment. A malformed id
// or an unstored week gives no records, while a missing picture still gives the theme.
LevelRecords RecordsOf(std::string_view levelId) {
  const std::optional<ChallengeLevelId> id = SplitLevelIdToThemeImageFragmentId(levelId);
  PChallengeTheme* theme = id ? FindTheme(id->themeId) : nullptr;
  if (!theme) return {};
  return {theme, FindBy(*theme->mutable_images(), &PCollecImage::imgid, id->imgId), id->fragId};
}

}  // namespace

void ChallengeDataManager::Initialize() {
  // A locked challenge gets no listener either, so this has to run again after the unlock.
  if (!FeatureDataManager::Instance().IsFeatureUnlock(EnumFeatureKey::Challenge)) return;
  if (!bigChallengeData_ || bigChallengeData_->empty()) CheckChallengeDataAndConvertToBigChallenge();

  constexpr auto rebuild = &ChallengeDataManager::CheckChallengeDataAndConvertToBigChallenge;
  // Removing first keeps a repeated call from registering the listener twice.
  ZtEventCenter::Instance().RemoveListener(ZtEventType::E_NOTIFY_CHECK_CHALLENGE_DATA, this, rebuild);
  ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_CHECK_CHALLENGE_DATA, this, rebuild);
}

void ChallengeDataManager::CheckChallengeDataAndConvertToBigChallenge() {
  const platform::DateTime now = platform::Now();
  const int week = Utility::GetWeekIndexOfYearFromNow(now);
  // Has to come before the lookup, because this call may be what stores the current theme.
  ChallengeRules::AddBegunWeeks(Stored(), Levels(), {week, now.Year()}, FreePlays());
  PChallengeTheme* current = FindTheme(week);
  if (current) ChallengeRules::RefillIfDue(*current, FreePlays(), now);

  // In a week without levels the list ends with the last stored theme, and nothing can be played.
  std::vector<ChallengeWeek>& weeks = bigChallengeData_.emplace();
  for (const PChallengeTheme& theme : Stored().themedatas()) {
    weeks.push_back(ConvertDataToUIData(theme));
    // With nine themes up to the current one, the views of the third to the ninth remain.
    if (std::ssize(weeks) > kWeeksShown) weeks.erase(weeks.begin());
    // Comparing addresses works because both come from the stored list. Stopping here makes the
    // current week the last view, which MarkAsCurrent needs below.
    if (&theme == current) break;
  }
  if (current) ChallengeRules::MarkAsCurrent(weeks.back(), *current, now);
  UserCacheMgr::Instance().SaveCache();
}

ChallengeWeek ChallengeDataManager::ConvertDataToUIData(const PChallengeTheme& theme) const {
  return ChallengeRules::ViewOf(theme, Levels());
}

std::optional<PChallengeTheme> ChallengeDataManager::MakeSupplement(int themeId) const {
  return ChallengeRules::NewTheme(Levels(), themeId, FreePlays());
}

const ChallengeGameLevelConfig* ChallengeDataManager::GetChallengeGameLevelConfig(std::string_view levelId) const {
  return FindBy(Levels(), &ChallengeGameLevelConfig::LevelId, levelId);
}

void ChallengeDataManager::StartChallenge(std::string_view levelId) {
  const LevelRecords records = RecordsOf(levelId);
  if (!records.image) return;
  PFragmentData* plays = records.Plays();
  if (!plays) {
    plays = records.image->add_fragmentplayingdata();
    plays->set_fragid(records.fragId);
  }
  plays->set_playingtimes(plays->playingtimes() + 1);
  UserCacheMgr::Instance().SaveCache();
}

int ChallengeDataManager::GetPlayingTimeWithChallengeLevelId(std::string_view levelId) const {
  const PFragmentData* plays = RecordsOf(levelId).Plays();
  return plays ? plays->playingtimes() : 0;
}

std::vector<RewardItemCfg> ChallengeDataManager::EndChallenge(std::string_view levelId, bool isSuccess) {
  if (!isSuccess) return {};
  ZtEventCenter::Instance().PostEvent(ZtEventType::E_NOTIFY_FINISHED_GAME_LEVEL, kNoMapLevel);
  ChangeChallengeFreeData(levelId);
  UserCacheMgr::Instance().MustSaveCacheSoon();

  const LevelRecords records = RecordsOf(levelId);
  if (!records.image || records.image->imgid() <= 0) return {};
  // Progress is read from the number of entries here, not from their values.
  records.image->add_finishedfragments(records.fragId);

  std::vector<RewardItemCfg> rewards;
  if (const ChallengeGameLevelConfig* level = GetChallengeGameLevelConfig(levelId)) rewards = level->Rewards;
  // Only a level with rewards settles the picture's chest; other levels leave the token as it was.
  if (!rewards.empty()) records.image->set_chesttoken(REWARDED);
  TakeChestReward(rewards);
  // Has to follow the booking, so that the views show the fragment as finished and offer the next
  // one. It also saves the cache.
  CheckChallengeDataAndConvertToBigChallenge();
  return rewards;
}

void ChallengeDataManager::ChangeChallengeFreeData(std::string_view levelId) {
  PChallengeTheme* theme = RecordsOf(levelId).theme;
  if (!theme) return;
  ChallengeRules::UsePlay(*theme, platform::Now());
  UserCacheMgr::Instance().SaveCache();
}

void ChallengeDataManager::TakeChestReward(std::span<const RewardItemCfg> rewards) {
  UserAssetMgrExd::AddItemsWithQuality(rewards);
}

bool ChallengeDataManager::HasFreeChallengeTime() const {
  const PChallengeTheme* theme = CurrentTheme();
  // An ad play that is left does not count here.
  return theme && theme->themefreeplaytimes() > 0;
}

std::optional<ChallengePromotion> ChallengeDataManager::GetPromotedAndAvailableThemeId() const {
  const PChallengeTheme* theme = CurrentTheme();
  if (promotionSeen_ || !theme) return std::nullopt;
  return ChallengeRules::PromotionOf(*theme, Levels());
}

void ChallengeDataManager::SetSeenPromotedThemeId(int /*themeId*/) {
  if (!Stored().themedatas().empty()) promotionSeen_ = true;
}

void ChallengeDataManager::Clear() {
  Stored().clear_themedatas();
  UserCacheMgr::Instance().SaveCache();
  // The emptied list stays in place, and Initialize treats it like one that was never built.
  if (bigChallengeData_) bigChallengeData_->clear();
}

}  // namespace ZtGame
