/*
 * Plays an egg's opening, waits for the claim and then sends the pet flying. InitPage fills the
 * page and stays suspended until bool_isClick is set. Meanwhile the label fades in, the claim
 * button follows, and a tap on the egg can shorten the wait. The claim starts Onclick, whose
 * arrival callback sets the flag and so lets InitPage finish.
 */
#include "game/lobby/pets/pet_egg_open_handle.h"

#include <algorithm>

#include "engine/task/wait.h"
#include "engine/tween/tweens.h"
#include "framework/audio/game_audio_manager.h"
#include "game/data/goods/goods_mgr.h"
#include "game/data/pets/pet_data_manager.h"
#include "game/dialogs/animation/animation_mobo_manager.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/pets/pet_figure.h"

namespace ZtGame {
namespace {

constexpr char kOpening[] = "PetEggClaimAni";
// The share of the opening that a tap on the egg skips.
constexpr float kSkipped = 0.5f;
// How long before the end of the opening the label starts to fade in.
constexpr float kEarlyTime = 1;
constexpr float kLabelFadeSeconds = 0.5f;
constexpr float kPageFadeSeconds = 0.3f;
constexpr float kFlightSeconds = 0.9f;
constexpr float kArrivalScale = 0.6f;

void PlayOpeningSound(const std::string& clipEvent) {
  if (clipEvent == "knock") GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::chest_down);
  if (clipEvent == "hatch") GameAudioManager::Instance().PlaySound(GameSoundsLibSounds::chest_open);
}

}  // namespace

void PetEggOpenHandle::OnCreate() {
  const Node& page = GetNode();
  tra_petPar = page.At("PetEgg/Pet");
  image_petEgg = page.At<Image>("PetEgg/Egg");
  text_continue = page.At<Text>("continue");
  btn_claim = page.At<Button>("Close");
  btn_clickEgg = page.At<Button>("ClickEgg");
  eggAnitor = page.At<Animator>("PetEgg");
  eggAnitor->onEvent.Connect(this, PlayOpeningSound);
}

Task<> PetEggOpenHandle::InitPage(HatchingEggData data, Action onComplete) {
  text_continue->SetAlpha(0);
  btn_claim->GetNode().SetActive(false);
  btn_clickEgg->onClick.Connect(this, &PetEggOpenHandle::ClickEggOpen);
  btn_claim->onClick.Connect(this, [this, onComplete] {
    // Hidden first, so that a second tap cannot claim again while the page fades.
    btn_claim->GetNode().SetActive(false);
    if (onComplete) onComplete();
    Onclick().Forget();
  });

  if (const GoodsConfig* egg = GoodsMgr::Instance().GetGoodsItemById(data.EggId)) image_petEgg->SetSprite(egg->Image2);
  CreatePetFigure(data.PetId, *tra_petPar);
  BindChild(GetNode(), "PetEgg/Banner/Name", PetDataManager::Instance().GetPetUIItemData(data.PetId).LocalName);
  eggOpenTimeLength = eggAnitor->LengthOf(kOpening);
  // With an opening of 4 seconds the label starts at 3 seconds, and the claim button appears when
  // its fade ends at 3.5.
  ScheduleContinueShow(eggOpenTimeLength);
  co_await WaitUntil([this] { return bool_isClick; }, this);
}

void PetEggOpenHandle::ClickEggOpen() {
  btn_clickEgg->GetNode().SetActive(false);
  // A late tap puts the pet back into its egg, where it cannot be claimed.
  btn_claim->GetNode().SetActive(false);
  eggAnitor->Play(kOpening, kSkipped);
  // Half of the clip is left: of 4 seconds 2 remain, so the label starts 1 second after the tap.
  ScheduleContinueShow(eggOpenTimeLength * (1 - kSkipped));
}

void PetEggOpenHandle::ScheduleContinueShow(float secondsToEnd) {
  // Drops the earlier wait or fade, which would otherwise bring up the claim button on the old
  // schedule.
  continueTween_.Kill();
  // The lower bound of zero covers clips with less than kEarlyTime left.
  continueTween_ = DelayedCall(this, std::max(secondsToEnd - kEarlyTime, 0.0f), [this] { ContinueShow(); });
}

void PetEggOpenHandle::ContinueShow() {
  continueTween_ = TweenAlpha(text_continue, 1, kLabelFadeSeconds).SetEase(Ease::Linear).OnComplete([this] {
    btn_claim->GetNode().SetActive(true);
  });
}

Task<> PetEggOpenHandle::Onclick() {
  btn_clickEgg->GetNode().SetActive(false);
  // The opening may still be running, and it must let go of the pet.
  eggAnitor->SetEnabled(false);
  // Moves the pet out of the page, so that the page's fade does not take it along.
  tra_petPar->SetParent(*GetNode().Parent());
  // If the fade does not complete, the flight never starts and the flag stays unset.
  if (!co_await TweenAlpha(GetNode(), 0, kPageFadeSeconds).SetEase(Ease::Linear)) co_return;

  // Not awaited, so the pet shrinks while it flies.
  TweenScale(tra_petPar, kArrivalScale, kFlightSeconds).SetEase(Ease::InQuad);
  const auto onArrival = [self = Ref<PetEggOpenHandle>(this)](EnumTransformName, const Ref<Node>&) {
    // The flight may outlast this component, hence the check of the reference.
    if (self) self->bool_isClick = true;
  };
  AnimationMoboManager::Instance().PlayCollectionHeartAnimation(*tra_petPar, EnumTransformName::PetEntryOnLobby,
                                                                onArrival);
}

}  // namespace ZtGame
