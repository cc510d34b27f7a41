#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "framework/ui/dialogs/popup_data.h"
#include "game/prelude.h"

namespace ZtGame {

enum class EPageType { None, Shop, Collection, Home, Challenge, Setting };

// A lobby screen that is dragged sideways. Its child "Page" is the part that moves.
class LobbyPageBase : public Component {
 public:
  EPageType pageType = EPageType::None;

  // Moves the page by `x` to the left.
  void OnDrag(float x);
  // Lets the page glide to the local position `x`.
  void OnEndDrag(float x);
  float PositionX() const { return page_->LocalPosition().x; }

  // Makes rewards fly to the counters of the home screen.
  virtual void SetFocus(bool focused);
  virtual void ShowTopBarWithAnimation() {}
  virtual void OnMoveToFocusd() {}
  virtual void SetTransformReference() {}
  virtual Task<> OnShowPlayerAssetAnimation(bool /*showAsset*/, bool /*isPlayButtomAniamtion*/) { return {}; }
  virtual void DoMoveAnimation(float /*x*/) {}
  virtual void SetEnterData(const IPopupData&) {}

 protected:
  void OnCreate() override { InitializeUI(); }
  void OnTeardown() override { tween_.Kill(); }
  void InitializeUI();

 private:
  Ref<Node> page_;
  Tween tween_;
};

class LobbyCollectionPage : public LobbyPageBase {
  void OnCreate() override;
};

}  // namespace ZtGame
