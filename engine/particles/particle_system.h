#pragma once

#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/tween/ease.h"

namespace engine {

// How particles are born, move and look. A `Vec2` named as a range is the least and the most; lengths are design
// units, times seconds and angles degrees.
struct ParticleSettings {
  // Each particle draws one of each list.
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors;
  Blend blend = Blend::Normal;

  float delay = 0;
  // Born at once at the start of each round.
  int burst = 0;
  // Born each second for the `duration` of a round.
  float rate = 0;
  float duration = 1;
  bool loop = false;
  // Starts as if it had been running for a particle's life.
  bool prewarm = false;

  Vec2 lifeRange{1};
  Vec2 speedRange{0};
  // Counter-clockwise from the right; particles leave within half the spread of it.
  float direction = 90;
  float spread = 360;
  // How far from its birthplace, along its direction, a particle starts.
  float radius = 0;
  Vec2 gravity{0};
  // How quickly the air slows it: at 1, to about a third within a second.
  float drag = 0;
  // How far particles drift from side to side.
  float sway = 0;
  // Leaves particles where they are on the screen when the node moves.
  bool trail = false;

  // Widths; the height follows the sprite.
  Vec2 sizeRange{32};
  Vec2 angleRange{0};
  Vec2 spinRange{0};
  // Turns the sprite's right side the way it flies.
  bool align = false;
  // Turns a second about its own axis, as a scrap of paper does.
  float flutter = 0;
  // Factors over a life from 0 to 1.
  Curve grow{{0, 1}};
  Curve fade{{0, 1}, {0.6f, 1}, {1, 0}};
};

// Small sprites that are born anywhere in the node's rectangle and drawn in the node's place among the other graphics.
// It plays whenever it becomes active, unless `autoPlay` is off.
class ParticleSystem : public Graphic {
 public:
  ParticleSettings settings;
  bool autoPlay = true;
  // Destroys the node when this system and all below it have played out.
  bool destroyWhenDone = false;

  // These four reach the systems below this node too.

  // Starts a round; particles that are under way fly on.
  void Play() { Play(GetNode()); }
  // Lets no more be born.
  void Stop() { Stop(GetNode()); }
  // Also removes those under way.
  void Clear();
  bool IsPlaying() const;

  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  // The same for all systems on or below a node, which need not have one itself.
  static void Play(Node& effect);
  static void Stop(Node& effect);
  // Gives each a sorting order of its own.
  static void SetSorting(Node& effect, int order, SortingLayer layer = SortingLayer::Default);

  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float angle;
    float spin;
    // Keeps swaying and fluttering out of step.
    float phase;
    const Sprite* sprite;
    Color color;
  };

  void OnActivate() override;
  void OnDeactivate() override;
  void OnAfterFrame() override;

  void Begin();
  void Simulate(float seconds);
  void Emit(float seconds);
  void Spawn();
  void DrawParticle(Painter& painter, const Particle& particle) const;

  std::vector<Particle> particles_;
  // Into the round; negative during the delay.
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
  bool burstDue_ = false;
  bool prewarmDue_ = false;
  bool hasPlayed_ = false;
  Vec2 lastScreenPosition_{0};
};

}  // namespace engine
