/*
 * Adds the component types that the reward dialogs use to the single `ComponentRegistry`, group by
 * group, and then has the reward previews registered.
 */
#include "game/dialogs/animation/module.h"

#include "engine/templates/component_registry.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/dialogs/animation/not_fly_collect_reward_ani.h"
#include "game/dialogs/animation/player_asset_got_animation.h"
#include "game/dialogs/animation/reward_previews.h"
#include "game/dialogs/common/dialog_give_user_rewards.h"
#include "game/dialogs/common/dialog_reward_result.h"
#include "game/dialogs/common/item_tips.h"
#include "game/dialogs/components/bezier_move_component.h"
#include "game/dialogs/components/congratulation_animation.h"
#include "game/dialogs/components/list_come_in.h"
#include "game/dialogs/components/localization_text.h"
#include "game/dialogs/components/player_props_view.h"
#include "game/dialogs/components/popup_no_in_out_effect.h"
#include "game/dialogs/components/prop_flip_node_view.h"
#include "game/dialogs/components/tip_behaviour.h"
#include "game/dialogs/components/touch_ignore_component.h"
#include "game/dialogs/result/double_star.h"
#include "game/dialogs/result/new_game_win_star_animation.h"

namespace ZtGame {

void RegisterRewards() {
  ComponentRegistry& components = ComponentRegistry::Instance();
  // `NotFlyCollectRewardAni` is fetched with `Require` from a new "CollectRewardAni" instance, so
  // the template has to bring it along. `ItemMoveCollector` and `PlayerAssetGotAnimation` are
  // attached by the flights with `GetOrAdd` instead and don't appear in these lists.
  components.Add<AnimationMoboManager, NotFlyCollectRewardAni, PlayerAssetTextGotAnimation>();
  components
      .Add<NewGameWinStarAnimation, DoubleStarBufferFlyToStarAnimation, GotDoubleStarToStar, DoubleNextBtnAnimation>();
  components.Add<DialogGiveUserRewards, DialogRewardResult, ItemTipInSaveFishWeekReward>();
  components.Add<BezierMoveComponent, CongratulationAnimation, ListComeInAnimation, ListComeInItem, LocalizationText,
                 LocalizationTextEx, PlayerPropsView, PopupNoInOutEffect, PropFlipNodeView, TipBehaviour,
                 TipClickPenetrate, TouchIgnoreComponent>();
  RegisterRewardPreviews();
}

}  // namespace ZtGame
