#pragma once

#include "engine/draw/draw_list.h"
#include "engine/draw/graphic.h"
#include "engine/draw/sprite.h"
#include "engine/scene/field_traits.h"

namespace engine {

// A sprite's name; empty for none.
template <>
const Sprite* ParseValue(std::string_view name);

// A sprite over the node's rectangle, sliced when it has a border. Without a sprite, a plain colour.
class Image : public Graphic {
 public:
  // The edge from which a partly filled image grows; `Radial` runs clockwise from the top.
  enum class FillFrom { Left, Right, Bottom, Top, Radial };

  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { SetLook(sprite_, sprite); }
  // An unknown name is logged as an error and changes nothing.
  void SetSprite(std::string_view name);
  // Gives the node the sprite's own size.
  virtual void SetNativeSize();

  float FillAmount() const { return fill_; }
  void SetFillAmount(float amount) { SetLook(fill_, Clamp01(amount)); }
  void SetFillFrom(FillFrom edge) { SetLook(fillFrom_, edge); }
  // Fits the whole sprite into the rectangle in place of stretching it.
  void SetKeepAspect(bool keep) { SetLook(keepAspect_, keep); }
  bool IsGrey() const { return grey_; }
  void SetGrey(bool grey) { SetLook(grey_, grey); }

  void Draw(Painter& painter) override;
  Vec2 PreferredSize(float maxWidth) const override;
  void Describe(Fields& fields) override;

 protected:
  Material GetMaterial() const { return {sprite_ ? sprite_->texture : nullptr, blend_, grey_}; }
  Rect DrawnRect() const;

 private:
  Rect FilledPart(const Rect& rect) const;
  void DrawRadial(Painter& painter, const Rect& rect) const;

  const Sprite* sprite_ = nullptr;
  float fill_ = 1;
  FillFrom fillFrom_ = FillFrom::Left;
  Blend blend_ = Blend::Normal;
  bool keepAspect_ = false;
  bool grey_ = false;
};

}  // namespace engine
