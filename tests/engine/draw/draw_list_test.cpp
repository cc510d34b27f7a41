/*
 * Checks how painted quads are grouped into batches. Paint adds quads of a fixed height to one
 * list, so that overlap depends on x alone, and Batches translates the indices back into the order
 * of painting.
 */
#include "engine/draw/draw_list.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Material kPlate{.blend = Blend::Normal};
constexpr Material kShine{.blend = Blend::Additive};

class Batching : public testing::Test {
 protected:
  void Paint(const Material& material, float x, float width, const Rect& clip = kScreenRect) {
    Painter(list_, {}, 1, clip).Quad(material, Rect{{x, 100}, {x + width, 200}}, {}, {});
  }

  // The quads of each batch, numbered as they were painted.
  std::vector<std::vector<int>> Batches() const {
    std::vector<std::vector<int>> quads;
    for (const Batch& batch : list_.batches) {
      quads.emplace_back();
      // A quad has six indices and four vertices, so each sixth index divided by four gives its
      // number: index 8 belongs to quad 2.
      for (int i = 0; i < batch.indexCount; i += 6) quads.back().push_back(list_.indices[batch.firstIndex + i] / 4);
    }
    return quads;
  }

  DrawList list_;
};

TEST_F(Batching, ShapesShareABatchUnlessThatWouldChangeThePicture) {
  for (const float x : {0, 200, 400}) {
    Paint(kPlate, x, 100);
    Paint(kShine, x + 20, 60);
  }
  Paint(kPlate, 250, 100);
  Paint(kShine, 600, 50);
  Paint(kShine, 680, 20, {{0, 0}, {700, 700}});
  // Quad 6 covers part of the shine 3 and so cannot move back into the first batch. Quad 7 touches
  // nothing painted after the shines and joins them. Quad 8 has the same material but another clip
  // rectangle, which needs a batch of its own.
  EXPECT_EQ(Batches(), (std::vector<std::vector<int>>{{0, 2, 4}, {1, 3, 5, 7}, {6}, {8}}));

  list_.Clear();
  Paint(kShine, 250, 100);
  // Overlaps remembered from before Clear would show here, as this quad lies where quad 6 was.
  EXPECT_EQ(Batches(), (std::vector<std::vector<int>>{{0}}));
}

}  // namespace
}  // namespace engine
