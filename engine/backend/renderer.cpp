/*
 * Draws the world into an SDL window, fitted into a letterbox. Draw sets the glyph scale, has
 * BuildList fill the shared draw list, prepares the textures, turns the vertices into window
 * pixels and submits the batches one by one. These steps change the list in place, so it serves
 * for one frame only and is rebuilt for the next. ReadPixels copies back what was drawn.
 */
#include "engine/backend/renderer.h"

#include "engine/draw/draw_order.h"
#include "engine/text/debug_label.h"
#include "engine/text/glyph_atlas.h"

namespace engine {
namespace {

constexpr SDL_Color kBarColor{3, 20, 43, 255};
// Enough for the glyph atlas to reach its largest size.
constexpr int kMostListAttempts = 4;

SDL_Renderer* CreateRenderer(SDL_Window* window, bool waitForDisplay) {
  // SDL reads this hint when the renderer is created, so it has to be set first.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  return OrThrow(SDL_CreateRenderer(window, -1, waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0), "cannot draw");
}

// Screen y points up and pixel y down, so the top left corner is min.x with max.y. Both corners
// are rounded before they are subtracted, so neighbours that share an edge leave no gap: edges at
// 10.4 and 20.6 become 10 and 21, a width of 11.
SDL_Rect ToPixels(const Rect& screenRect, const Letterbox& box) {
  const Vec2 first = glm::round(box.ToPixel({screenRect.min.x, screenRect.max.y}));
  const Vec2 size = glm::round(box.ToPixel({screenRect.max.x, screenRect.min.y})) - first;
  return {int(first.x), int(first.y), int(size.x), int(size.y)};
}

}  // namespace

Renderer::Renderer(SDL_Window* window, bool waitForDisplay)
    : renderer_(CreateRenderer(window, waitForDisplay)), textures_(renderer_.get()) {}

Vec2 Renderer::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Vec2(width, height);
}

void Renderer::Draw() {
  const Letterbox box(PixelSize());
  // Set before the list is built, since building it is what asks the atlas for glyphs.
  GlyphAtlas::Instance().pixelsPerUnit = box.PixelsPerUnit();
  BuildList();
  textures_.BeginFrame(list_, box.PixelsPerUnit());

  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
  SDL_RenderClear(renderer_.get());
  for (Vertex& vertex : list_.vertices) {
    // From here on the list holds window pixels and no longer screen units.
    vertex.position = box.ToPixel(vertex.position);
    vertex.uv = glm::clamp(vertex.uv, 0.0f, 1.0f);  // SDL refuses a whole batch for a rounding error here.
  }
  for (const Batch& batch : list_.batches) Submit(batch, box);
}

// A glyph atlas that runs full drops the frame's first glyphs, and the list has to be built again.
void Renderer::BuildList() {
  const GlyphAtlas& glyphs = GlyphAtlas::Instance();
  for (int attempt = 0; attempt < kMostListAttempts; ++attempt) {
    // If the generation is unchanged after building, no glyph placed in the list has been dropped.
    // After the last attempt the list is used as it is.
    const int generation = glyphs.Generation();
    DrawOrder::Instance().Draw(list_);
    DrawDebugLabels(list_);
    if (glyphs.Generation() == generation) return;
  }
}

void Renderer::Submit(const Batch& batch, const Letterbox& box) {
  const Material& material = batch.material;
  SDL_Texture* texture = material.texture ? textures_.Get(*material.texture, material.grey) : nullptr;
  const SDL_Rect clip = ToPixels(batch.clip, box);
  // A material without a texture is drawn in plain colour, but one whose texture cannot be had is
  // skipped, as is a batch whose clip rounds to nothing.
  if ((material.texture && !texture) || SDL_RectEmpty(&clip)) return;

  const SDL_BlendMode blend = material.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  // SDL takes the blend mode from the texture if there is one and from the renderer otherwise, so
  // both are set.
  if (texture) SDL_SetTextureBlendMode(texture, blend);
  SDL_SetRenderDrawBlendMode(renderer_.get(), blend);
  SDL_RenderSetClipRect(renderer_.get(), &clip);

  // SDL checks every vertex that it is shown, so it is shown only the batch's own.
  const std::span indices = std::span(list_.indices).subspan(batch.firstIndex, batch.indexCount);
  // Needs at least one index in the batch.
  const auto [first, last] = std::ranges::minmax(indices);
  // Counts from the batch's first vertex: 40, 41, 42, 42, 43, 40 become 0, 1, 2, 2, 3, 0, and SDL
  // is shown four vertices starting at 40. This rewrites the list, so a batch can be submitted
  // only once.
  for (int& index : indices) index -= first;
  const Vertex& vertex = list_.vertices[first];
  // Position, colour and uv are interleaved in Vertex, so all three share its size as their
  // stride.
  SDL_RenderGeometryRaw(renderer_.get(), texture, &vertex.position.x, sizeof(Vertex),
                        reinterpret_cast<const SDL_Color*>(vertex.color.data()), sizeof(Vertex), &vertex.uv.x,
                        sizeof(Vertex), last - first + 1, indices.data(), batch.indexCount, sizeof(int));
}

Bitmap Renderer::ReadPixels() const {
  Bitmap bitmap(PixelSize().x, PixelSize().y);
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.Pitch())) {
    throw std::runtime_error(std::string("cannot read the picture back: ") + SDL_GetError());
  }
  // Makes the picture opaque whatever alpha the target held.
  for (Pixel& pixel : bitmap.pixels) pixel.back() = SDL_ALPHA_OPAQUE;
  return bitmap;
}

}  // namespace engine
