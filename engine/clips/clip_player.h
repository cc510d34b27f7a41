#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/clips/clip_library.h"
#include "engine/task/task.h"

namespace engine {

// Plays one clip at a time over its node and those below, while it is active. It is the base of `Animator` and
// `Skeleton`.
//
// A node's rest pose is how the player found it, or how other code has set it since. What a clip changed and the next
// one does not goes back to rest.
class ClipPlayer : public Component {
 public:
  // 0 freezes the pose.
  float speed = 1;
  // With the name of each event that the clip passes.
  Signal<const std::string&> onEvent;
  // With the clip's name, each time it has played through.
  Signal<const std::string&> onComplete;
  // With the clip's name, when another takes its place or it is stopped.
  Signal<const std::string&> onEnd;

  // Puts a file's clips in front of those that the player knows.
  void AddClips(const ClipSet& clips) { sets_.insert(sets_.begin(), &clips); }
  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
  // In seconds; throws a ContentError for an unknown name.
  float LengthOf(std::string_view name) const { return RequireClip(name).length; }

  // Empty when there is none. A clip that has played through stays current and holds its last pose.
  std::string_view CurrentClip() const { return clip_ ? std::string_view(clip_->name) : std::string_view(); }
  // How often the current clip has played through: 1 at its end, and more as it loops.
  float NormalizedTime() const;
  bool IsPlaying() const { return clip_ && !finished_; }
  // Ends when the current clip has played through once or has given way. It is cancelled with the player.
  Task<> Finished() const;

  // Ends the clip and returns to the rest pose.
  void Stop();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  // Starts the template's clip over, unless another was chosen while the player was inactive.
  void OnActivate() override;
  virtual void OnClipEvent(const std::string& /*name*/) {}

  const Clip& RequireClip(std::string_view name) const;
  void Start(const Clip& clip, bool loop, float normalizedTime);

 private:
  friend class ClipSystem;

  // One property of one node under the current clip.
  struct Channel {
    Ref<Node> node;
    const ClipTrack* track;
    ClipValue rest;
    // What the node was left with; any other value found there is its new rest.
    ClipValue written;

    void Write(float time);
    void Restore() const;
  };

  const Clip* FindClip(std::string_view name) const;
  void StartDefault();
  void Bind(const Clip* clip);
  void Advance();
  void Pose();
  // These answer false when a listener has changed the clip.
  bool FireEvents();
  bool CompleteLoop();

  std::vector<const ClipSet*> sets_;
  std::string defaultClip_;
  // Starts the default clip at a random point, so that a crowd does not move in step.
  bool randomStart_ = false;
  bool wantsDefault_ = false;
  bool chosenWhileInactive_ = false;

  const Clip* clip_ = nullptr;
  std::vector<Channel> channels_;
  // Counts the changes of clip.
  std::uint64_t run_ = 0;
  float time_ = 0;
  int loopsDone_ = 0;
  std::size_t nextEvent_ = 0;
  bool loop_ = false;
  bool finished_ = false;
};

}  // namespace engine
