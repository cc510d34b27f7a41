/*
 * Gathers the image nodes once, then hides them and starts one delayed pop for each on every
 * activation.
 */
#include "game/dialogs/components/congratulation_animation.h"

namespace ZtGame {
namespace {

constexpr float kPopSpacing = 0.05f;

}  // namespace

void CongratulationAnimation::OnCreate() {
  for (const Image* image : GetNode().GetAllInChildren<Image>()) images_.emplace_back(image->GetNode());
}

void CongratulationAnimation::OnActivate() {
  // Finishing the previous pops keeps them from acting on images that are hidden again. The
  // exchange also empties the list, which restarts the delays at zero.
  for (const Tween& pop : std::exchange(sequences_, {})) pop.Complete();
  for (const Ref<Node>& image : images_) {
    // Hiding the banner's own node would start the pops over without end.
    if (image != &GetNode()) image->SetActive(false);
    // The sequences added so far give the delay: the third image waits 2 * 0.05 = 0.1 seconds.
    sequences_.push_back(Sequence(GetNode())
                             .AppendInterval(kPopSpacing * static_cast<float>(sequences_.size()))
                             .AppendCall([image] {
                               image->SetActive(true);
                               image->SetScale(1);
                             })
                             .Append(TweenScale(image, 1.5f, 0.1f))
                             .Append(TweenScale(image, 0.9f, 0.2f))
                             .Append(TweenScale(image, 1, 0.1f)));
  }
}

}  // namespace ZtGame
