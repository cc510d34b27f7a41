/*
 * Works out the weekly challenge from the stored themes and the level table, keeping no state and
 * saving nothing itself. The table tells which pictures and fragments a week has, and the stored
 * theme adds the plays left, the time of the last free play and the fragments won. A view takes
 * two steps: open fragments are first locked, then the current week's first open one is offered
 * according to the plays. Weeks have to be added and plays refilled before that second step.
 */
#include "game/data/challenge/challenge_rules.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/util/utility.h"
#include "game/data/calendar.h"
#include "game/data/challenge/challenge_level_id.h"
#include "game/data/find_by.h"
#include "game/data/ids/const.h"
#include "game/prelude.h"

namespace ZtGame::ChallengeRules {
namespace {

using platform::DateTime;

constexpr int kAdPlays = 1;
constexpr int kPromotedImages = 2;

struct Fragment {
  ChallengeLevelId id;
  bool hasChest = false;
};

std::vector<Fragment> FragmentsOf(Levels levels, int themeId) {
  // The underscore keeps week 1 from also taking 12_1_3.
  const std::string prefix = fmt::format("{}_", themeId);
  std::vector<Fragment> fragments;
  for (const ChallengeGameLevelConfig& level : levels) {
    if (!level.LevelId.starts_with(prefix)) continue;
    if (const auto id = SplitLevelIdToThemeImageFragmentId(level.LevelId)) {
      fragments.push_back({*id, !level.Rewards.empty()});
    }
  }
  return fragments;
}

int LastThemeId(Levels levels) {
  if (levels.empty()) return 0;
  // Relies on the table's last row belonging to its last week. An empty table or an unreadable
  // last id gives 0, and then no week is added.
  return SplitLevelIdToThemeImageFragmentId(levels.back().LevelId).value_or(ChallengeLevelId{}).themeId;
}

int FinishedCount(const PChallengeTheme& theme, int imageId) {
  const PCollecImage* image = FindBy(theme.images(), &PCollecImage::imgid, imageId);
  return image ? image->finishedfragments_size() : 0;
}

void GivePlays(PChallengeTheme& theme, int freePlays) {
  theme.set_themefreeplaytimes(freePlays);
  theme.set_themeadsplaytimes(kAdPlays);
  theme.set_ispromoted(false);
}

DateTime RefillTime(const PChallengeTheme& theme) {
  return DateTime::FromBinary(theme.themefreezerostamp()).AddHours(Const::CHALLENGE_FREE_TIME_SPAN);
}

bool HasWeek(const PChallengeDatas& stored, Week week) {
  const PChallengeTheme* theme = FindBy(stored.themedatas(), &PChallengeTheme::themeid, week.index);
  return theme && theme->year() == week.year;
}

// Appends the week's theme in place of any of another year; false when the week has no levels.
bool StartWeek(PChallengeDatas& stored, Levels levels, Week week, int freePlays) {
  auto& themes = *stored.mutable_themedatas();
  const auto isNamesake = [&](const PChallengeTheme& theme) { return theme.themeid() == week.index; };
  // The old record has to go, since lookups by theme id alone would find it before the new one.
  themes.erase(std::remove_if(themes.begin(), themes.end(), isNamesake), themes.end());

  std::optional<PChallengeTheme> theme = NewTheme(levels, week.index, freePlays);
  if (!theme) return false;
  theme->set_year(week.year);
  // Appending keeps the list in order of time, which the trimming to the latest weeks relies on.
  themes.Add(std::move(*theme));
  return true;
}

// The refill runs earlier with the same time, so a theme without any plays still has its refill
// ahead and gets a wait.
void Offer(UIFragmentItemData& fragment, const PChallengeTheme& theme, DateTime now) {
  if (theme.themefreeplaytimes() > 0) {
    fragment.FragmentStatus = EnumFragmentStatus::FreeToPlay;
  } else if (theme.themeadsplaytimes() > 0) {
    fragment.FragmentStatus = EnumFragmentStatus::AdToPlay;
  } else if (RefillTime(theme) > now) {
    fragment.FragmentStatus = EnumFragmentStatus::WaitTimeToPlay;
    fragment.EndDateTimeToFreePlay = RefillTime(theme) - now;
  }
}

}  // namespace

std::optional<PChallengeTheme> NewTheme(Levels levels, int themeId, int freePlays) {
  const std::vector<Fragment> fragments = FragmentsOf(levels, themeId);
  if (fragments.empty()) return std::nullopt;

  PChallengeTheme theme;
  theme.set_themeid(themeId);
  GivePlays(theme, freePlays);
  for (const Fragment& fragment : fragments) {
    // A picture has one record for all its rows, and one row with rewards is enough to give it a
    // chest.
    PCollecImage* image = FindBy(*theme.mutable_images(), &PCollecImage::imgid, fragment.id.imgId);
    if (!image) {
      image = theme.add_images();
      image->set_imgid(fragment.id.imgId);
    }
    if (fragment.hasChest) image->set_chesttoken(STARTED);
  }
  return theme;
}

void AddBegunWeeks(PChallengeDatas& stored, Levels levels, Week current, int freePlays) {
  int highest = 0;
  for (const PChallengeTheme& theme : stored.themedatas()) highest = std::max(highest, theme.themeid());
  if (highest == current.index && HasWeek(stored, current)) return;

  const int lastThemeId = LastThemeId(levels);
  // After stored week 50, a current week 2 is taken as a new year. With a table up to 52, this
  // adds 51 and 52 of the old year, then 1 and 2 of the new one. The highest id is then 52, so
  // later calls come this way too, and HasWeek skips the weeks already there.
  const bool yearHasTurned = highest >= current.index;
  if (yearHasTurned) {
    for (int done = highest; done < lastThemeId; ++done)
      StartWeek(stored, levels, {done + 1, current.year - 1}, freePlays);
  }
  // Without a turn of the year, stored week 5 and current week 8 add 6, 7 and 8. The first week
  // without levels ends the loop.
  for (int index = yearHasTurned ? 1 : highest + 1; index <= std::min(lastThemeId, current.index); ++index) {
    const Week week{index, current.year};
    if (!HasWeek(stored, week) && !StartWeek(stored, levels, week, freePlays)) break;
  }
}

void RefillIfDue(PChallengeTheme& theme, int freePlays, DateTime now) {
  // The stamp is left alone, so a due theme is reset on each call until a free play stamps it
  // again.
  if (RefillTime(theme) <= now) GivePlays(theme, freePlays);
}

void UsePlay(PChallengeTheme& theme, DateTime now) {
  if (theme.themefreeplaytimes() > 0) {
    theme.set_themefreeplaytimes(theme.themefreeplaytimes() - 1);
    // Each free play restarts the wait for the refill; an ad play leaves it running.
    theme.set_themefreezerostamp(now.ToBinary());
  } else if (theme.themeadsplaytimes() > 0) {
    theme.set_themeadsplaytimes(theme.themeadsplaytimes() - 1);
  }
}

ChallengeWeek ViewOf(const PChallengeTheme& theme, Levels levels) {
  ChallengeWeek view;
  for (const auto& [id, hasChest] : FragmentsOf(levels, theme.themeid())) {
    UIThemeImageData* image = FindBy(view, &UIThemeImageData::ImageId, id.imgId);
    if (!image) image = &view.emplace_back(UIThemeImageData{.ThemeId = id.themeId, .ImageId = id.imgId});
    // Takes fragments as numbered from 1 and won in order: with 2 finished, 1 and 2 are done and 3
    // is open.
    const bool finished = id.fragId <= FinishedCount(theme, id.imgId);
    image->FragmentItemDatas.push_back(
        {.FragmentId = id.fragId,
         .FragmentFinished = finished,
         .FragmentStatus = finished ? EnumFragmentStatus::UnKnow : EnumFragmentStatus::Lock});
  }
  // Needs a second pass, since a picture's total is known only after all rows are in. At 2/6 the
  // chest shows, at 6/6 it is hidden.
  for (UIThemeImageData& image : view) {
    const int done = FinishedCount(theme, image.ImageId);
    const auto all = static_cast<int>(image.FragmentItemDatas.size());
    for (UIFragmentItemData& fragment : image.FragmentItemDatas) fragment.AllFragmentCount = all;
    image.FinishedCount = fmt::format("{}/{}", done, all);
    image.ShowChest = done < all;
  }
  return view;
}

void MarkAsCurrent(ChallengeWeek& view, const PChallengeTheme& theme, DateTime now) {
  UIFragmentItemData* firstOpen = nullptr;
  for (UIThemeImageData& image : view) {
    image.IsCurrentTheme = true;
    image.LastTime = Utility::FormatGameTime(Calendar::TimeLeftInWeek(now));
    // The search runs across the pictures in order, so a later picture stays locked until the
    // earlier ones are complete.
    if (!firstOpen) firstOpen = FindBy(image.FragmentItemDatas, &UIFragmentItemData::FragmentFinished, false);
  }
  if (firstOpen) Offer(*firstOpen, theme, now);
}

std::optional<ChallengePromotion> PromotionOf(const PChallengeTheme& theme, Levels levels) {
  if (theme.themefreeplaytimes() <= 0) return std::nullopt;
  for (const UIThemeImageData& image : ViewOf(theme, levels)) {
    const int done = FinishedCount(theme, image.ImageId);
    if (image.ImageId > kPromotedImages || done >= std::ssize(image.FragmentItemDatas)) continue;
    // With 2 fragments of picture 1 done in week 12, this gives level 12_1_3 and sprite Week_1201.
    return ChallengePromotion{.ThemeId = image.ThemeId,
                              .LevelId = ToText({image.ThemeId, image.ImageId, done + 1}),
                              .SpecialElement = ChallengePictureName(image.ThemeId, image.ImageId)};
  }
  return std::nullopt;
}

}  // namespace ZtGame::ChallengeRules
