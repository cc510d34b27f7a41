/*
 * Steps the active players in the clip phase and writes their clips' values onto nodes. Start and
 * Stop both go through Bind, which makes the channels of the new clip and carries rest values over
 * from the old one. Advance then moves the time, Pose writes the channels and FireEvents emits
 * what the time has passed. Hooks, event handlers and listeners may change the clip in the middle
 * of this, so the code compares run_ with an earlier copy and drops its work when they differ.
 */
#include "engine/clips/clip_player.h"

#include <fmt/format.h>

#include <map>
#include <span>

#include "engine/clips/clip_check.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/task/wait.h"

namespace engine {
namespace {

// Throws a ContentError for a track whose node, or the component that it changes, is missing.
void RequireFit(const Clip& clip, const Node& player) {
  for (const ClipTrack& track : clip.tracks) {
    if (Node* node = track.optional ? player.Find(track.path) : &player.At(track.path)) track.property->get(*node);
  }
}

// The message of the ContentError that `check` throws; empty when it passes.
std::string ProblemOf(const Action& check) {
  try {
    check();
    return {};
  } catch (const ContentError& error) {
    return error.what();
  }
}

}  // namespace

class ClipSystem : public Singleton<ClipSystem>, public Object {
 public:
  ClipSystem() { World::Instance().On(Phase::Clips).Connect(this, &ClipSystem::Step); }

  void Add(ClipPlayer& player) { players_.emplace_back(player); }

  static std::vector<std::string> Check(Node& root) {
    std::vector<std::string> problems;
    std::map<const Clip*, std::string> misfits;  // Empty once some player fits the clip.
    for (const ClipPlayer* player : root.GetAllInChildren<ClipPlayer>()) {
      const Node& node = player->GetNode();
      if (const std::string& name = player->defaultClip_; !name.empty()) {
        problems.push_back(ProblemOf([&] { RequireFit(player->RequireClip(name), node); }));
      }
      for (const ClipSet* set : player->sets_) {
        for (const auto& [name, clip] : *set) {
          const auto [misfit, isFirst] = misfits.try_emplace(&clip);
          // A clip is tried again only while no player has fitted it, so what remains is either
          // empty or the message of the last failure.
          if (isFirst || !misfit->second.empty()) misfit->second = ProblemOf([&] { RequireFit(clip, node); });
        }
      }
    }
    std::erase(problems, "");
    for (const auto& [clip, problem] : misfits) {
      if (!problem.empty()) problems.push_back(fmt::format("no player fits the clip {}: {}", clip->name, problem));
    }
    return problems;
  }

 private:
  void Step() {
    // By index: an event may make new players, and those too must be posed before they are drawn.
    for (std::size_t i = 0; i < players_.size(); ++i) {
      // Copied out as a plain pointer, because a player added during Advance can make players_
      // reallocate.
      ClipPlayer* player = players_[i];
      if (player && player->IsActive()) Guarded(player->GetNode().Name(), [player] { player->Advance(); });
    }
    // Destroyed players are dropped only after the loop, which keeps its indices valid.
    std::erase_if(players_, [](ClipPlayer* player) { return !player; });
  }

  std::vector<Ref<ClipPlayer>> players_;
};

std::vector<std::string> CheckClipPlayers(Node& root) { return ClipSystem::Check(root); }

void ClipPlayer::Channel::Write(float time) {
  if (!node) return;
  const ClipProperty& property = *track->property;
  // With an offset of 5 on a rest of 10 the node is left at 15. If it is found at 20 next time,
  // other code has set it, so 20 becomes the rest and 25 is written.
  if (const ClipValue found = property.get(*node); found != written) rest = found;
  ClipValue value = track->At(time);
  // Offset and Factor work on floats alone; std::get throws for a property of another type.
  if (property.mode == ClipProperty::Mode::Offset) std::get<float>(value) += std::get<float>(rest);
  if (property.mode == ClipProperty::Mode::Factor) std::get<float>(value) *= std::get<float>(rest);
  property.set(*node, value);
  // Read back instead of copied from value, so that a setter that adjusts what it is given does
  // not look like a change by other code.
  written = property.get(*node);
}

void ClipPlayer::Channel::Restore() const {
  // A value that other code has set since the last write is left as it is.
  if (node && track->property->get(*node) == written) track->property->set(*node, rest);
}

void ClipPlayer::Describe(Fields& fields) {
  fields("clips", sets_);
  fields("play", defaultClip_);
  fields("speed", speed);
  fields("randomStart", randomStart_);
}

void ClipPlayer::OnCreate() { ClipSystem::Instance().Add(*this); }

// The clip starts in the clip phase, so that the maker of the node can still read and set its rest pose.
void ClipPlayer::OnActivate() { wantsDefault_ = !std::exchange(chosenWhileInactive_, false) && !defaultClip_.empty(); }

// The first set with the name wins, so clips from AddClips hide older ones of the same name, and
// the common file comes last. That file must exist even to learn that a name is unknown.
const Clip* ClipPlayer::FindClip(std::string_view name) const {
  for (const ClipSet* set : sets_) {
    if (const auto clip = set->find(name); clip != set->end()) return &clip->second;
  }
  const ClipSet& common = LoadClips(kCommonClips);
  const auto clip = common.find(name);
  return clip == common.end() ? nullptr : &clip->second;
}

const Clip& ClipPlayer::RequireClip(std::string_view name) const {
  if (const Clip* clip = FindClip(name)) return *clip;
  throw ContentError(fmt::format("\"{}\" has no clip \"{}\"", GetNode().Path(), name));
}

float ClipPlayer::NormalizedTime() const {
  if (!clip_) return 0;
  // Two loops done and 0.5 s into a clip of 2 s give 2.25. A clip without length counts whole
  // loops only.
  return finished_ ? 1 : static_cast<float>(loopsDone_) + (clip_->length > 0 ? time_ / clip_->length : 0);
}

Task<> ClipPlayer::Finished() const {
  // A default clip that is still waiting will raise run_ by one when it starts, and that must not
  // count as giving way. With run_ at 4, the wait ends at 6 if a default was waiting and at 5 if
  // not.
  const auto over = [this, run = run_, awaitsDefault = wantsDefault_] {
    return !wantsDefault_ && (!IsPlaying() || loopsDone_ > 0 || run_ > run + awaitsDefault);
  };
  return WaitUntil(over, this);
}

void ClipPlayer::StartDefault() {
  // Cleared before the lookup, so an unknown default clip throws once and not at each step.
  wantsDefault_ = false;
  const Clip& clip = RequireClip(defaultClip_);
  Start(clip, clip.loop, randomStart_ ? Random::Cosmetic().Value() : 0);
}

void ClipPlayer::Start(const Clip& clip, bool loop, float normalizedTime) {
  const Clip* previous = clip_;
  Bind(&clip);
  loop_ = loop;
  time_ = Clamp01(normalizedTime) * clip.length;
  // Events before the starting point are skipped, but one exactly on it still fires at the next
  // Advance. With events at 0, 0.5 and 1 and a start at 0.5, this is index 1.
  nextEvent_ = std::ranges::lower_bound(clip.events, time_, {}, &Clip::Event::time) - clip.events.begin();
  Pose();
  if (previous) onEnd.Emit(previous->name);
}

void ClipPlayer::Stop() {
  const Clip* previous = clip_;
  Bind(nullptr);
  if (previous) onEnd.Emit(previous->name);
}

// The nodes are looked up before any member changes, so a missing one throws and leaves the old
// clip running.
void ClipPlayer::Bind(const Clip* clip) {
  std::vector<Channel> old = channels_;
  std::vector<Channel> channels;
  for (const ClipTrack& track : clip ? std::span(clip->tracks) : std::span<const ClipTrack>()) {
    Node* node = track.optional ? GetNode().Find(track.path) : &GetNode().At(track.path);
    if (!node) continue;
    // A property that the old clip also moved keeps its known rest. Taking the posed value instead
    // would make the rest drift with each change of clip.
    const auto kept = std::ranges::find_if(
        old, [&](const Channel& channel) { return channel.node == node && channel.track->property == track.property; });
    const ClipValue found = track.property->get(*node);
    channels.push_back(kept == old.end() ? Channel{node, &track, found, found}
                                         : Channel{node, &track, kept->rest, kept->written});
    if (kept != old.end()) old.erase(kept);
  }
  channels_ = std::move(channels);
  clip_ = clip;
  ++run_;
  loopsDone_ = 0;
  finished_ = wantsDefault_ = false;
  chosenWhileInactive_ = clip && !IsActive();
  // What is left in old belongs to properties that the new clip does not touch. It is restored
  // last, once the fields above describe the new clip, since setting a node may run hooks.
  for (const Channel& channel : old) channel.Restore();
}

void ClipPlayer::Advance() {
  if (wantsDefault_) StartDefault();
  // A default clip has been started and posed by now, so even a player with speed 0 shows its
  // first pose. A negative speed freezes too.
  if (!IsPlaying() || speed <= 0) return;
  time_ += Time::Delta() * speed;
  if (time_ + Time::kTolerance >= clip_->length && !CompleteLoop()) return;
  Pose();
  FireEvents();
}

bool ClipPlayer::CompleteLoop() {
  const Clip& clip = *clip_;
  const auto run = run_;
  // The time is held at the end so that the last events, and the last pose of a clip that does not
  // loop, are delivered there. At 2.1 s of a 2 s loop, 0.1 s is carried into the next round.
  const float beyond = std::exchange(time_, clip.length) - clip.length;
  if (!loop_) Pose();
  if (run != run_ || !FireEvents()) return false;
  finished_ = !loop_;
  if (loop_) {
    ++loopsDone_;
    // The lower bound covers an end reached slightly early through the tolerance. The upper one
    // limits a long step to one round.
    time_ = std::clamp(beyond, 0.0f, clip.length);
    nextEvent_ = 0;
  }
  onComplete.Emit(clip.name);
  // The following clip starts only if no onComplete listener has changed the clip.
  if (run == run_ && finished_ && !clip.next.empty()) {
    const Clip& next = RequireClip(clip.next);
    Start(next, next.loop, 0);
  }
  return run == run_ && loop_;
}

void ClipPlayer::Pose() {
  // A node that is switched on runs its hooks, and those may change the clip.
  const auto run = run_;
  for (std::size_t i = 0; run == run_ && i < channels_.size(); ++i) {
    // Written through a copy, because a hook that changes the clip replaces channels_ during the
    // call. The copy is stored only if the clip is still the same.
    Channel channel = channels_[i];
    channel.Write(time_);
    if (run == run_) channels_[i] = std::move(channel);
  }
}

bool ClipPlayer::FireEvents() {
  const auto run = run_;
  while (run == run_ && clip_ && nextEvent_ < clip_->events.size()) {
    const Clip::Event& event = clip_->events[nextEvent_];
    if (event.time > time_ + Time::kTolerance) break;
    // Moved on before the handlers run, so that the index set by a handler that starts another
    // clip is not disturbed.
    ++nextEvent_;
    OnClipEvent(event.name);
    onEvent.Emit(event.name);
  }
  return run == run_;
}

}  // namespace engine
