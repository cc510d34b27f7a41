/*
 * Runs particle systems frame by frame and checks how many particles live, when an effect removes
 * itself and when it comes to rest. Time is stepped in fixed frames, so the counts follow from
 * rate, life and delay.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/random.h"
#include "engine/templates/templates.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

using ParticleSystemTest = tests::EngineFixture;

TEST_F(ParticleSystemTest, ABurstGoesWhenItsLastChildIsDoneAndLeavesTheDrawsOfPlayAlone) {
  // A copy of the stream, taken before the effect exists. If particles drew from the shared
  // stream, the two would differ at the end.
  RandomStream untouched = Random::Stream();
  const Ref<Node> effect = InstantiateText(R"(<node>
    <ParticleSystem burst="7" life="0.2" destroyWhenDone="true"/>
    <node name="Late"><ParticleSystem burst="1" delay="0.5" life="0.5"/></node>
  </node>)",
                                           Scene());
  Step();
  EXPECT_EQ(effect->Require<ParticleSystem>().ParticleCount(), 7);
  // The child starts at 0.5 s and its particle lives 0.5 s, so the effect has to outlast its own
  // burst of 0.2 s and go shortly after 1 s.
  StepSeconds(0.9f);
  EXPECT_TRUE(effect);
  StepSeconds(0.2f);
  EXPECT_FALSE(effect);
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilStoppedAndThenAsksForNoFrames) {
  auto& system =
      InstantiateText(R"(<node><ParticleSystem rate="20" life="2" loop="true" prewarm="true"/></node>)", Scene())
          .Require<ParticleSystem>();
  for (int i = 0; i < 3; ++i) {
    Step(1 + 100 * i);
    // Rate 20 times life 2 gives 40 particles. Prewarming makes that true in the first frame
    // already.
    EXPECT_NEAR(system.ParticleCount(), 40, 2);
  }
  system.Stop();
  // Stopping ends the supply, but particles already there live out their 2 s.
  StepSeconds(2.1f);
  EXPECT_FALSE(system.IsPlaying());
  const auto revision = World::Instance().Revision();
  Step();
  EXPECT_EQ(World::Instance().Revision(), revision);
}

}  // namespace
}  // namespace engine
