/*
 * Holds a prop's picture and count until the clip reaches its reveal. UpdateData only stores them,
 * so it must run before OnTimeToShowImage, which writes them to the card.
 */
#include "game/dialogs/components/prop_flip_node_view.h"

#include "engine/draw/image.h"
#include "engine/scene/fields.h"
#include "engine/text/text.h"

namespace ZtGame {

void PropFlipNodeView::UpdateData(std::string propImg, int propNum) {
  PropImg = std::move(propImg);
  PropNum = propNum;
}

void PropFlipNodeView::OnTimeToShowImage() {
  GetNode().At<Image>("Prop").SetSprite(PropImg);
  GetNode().At<Text>("PropNo/PropText").SetText(std::to_string(PropNum));
}

void PropFlipNodeView::OnFlipEnd() {
  if (OnFlipEndCallBack) OnFlipEndCallBack();
}

void PropFlipNodeView::Describe(Fields& fields) {
  // The clip finds these methods by the registered names, so the strings must match its calls.
  fields.Method("OnTimeToShowImage", this, &PropFlipNodeView::OnTimeToShowImage);
  fields.Method("OnFlipEnd", this, &PropFlipNodeView::OnFlipEnd);
}

}  // namespace ZtGame
