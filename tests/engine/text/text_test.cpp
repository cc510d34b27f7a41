/*
 * Checks text from layout to pixels: line breaks, fitting, alignment, markup, links, the glyph
 * atlas, outlines and message arguments. Label makes a text of font size 40, Lines turns its
 * layout into a string, and Draw with Bounds measures what ends up in the draw list. Layout is
 * read straight from the label, while the atlas changes when something is drawn. Several tests
 * therefore count glyphs between one draw and the next.
 */
#include "engine/text/text.h"

#include "engine/core/content_files.h"
#include "engine/draw/draw_order.h"
#include "engine/templates/templates.h"
#include "engine/text/debug_label.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_bitmap.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

class TextTest : public tests::EngineFixture {
 protected:
  static Text& Label(std::string_view text, Vec2 size) {
    Text& label = Scene().AddChild("Label").Add<Text>();
    label.GetNode().SetSize(size);
    label.SetFontSize(40);
    label.SetText(text);
    return label;
  }

  // The ASCII characters as they are set, with a bar where a new line starts.
  static std::string Lines(const Text& label) {
    std::string lines;
    const auto& characters = label.Layout().characters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
      // A new line shows as a change in the pen's height. A line break character belongs to the
      // line it ends, so the bar comes after it.
      if (i > 0 && characters[i].pen.y != characters[i - 1].pen.y) lines += '|';
      lines += characters[i].code < 0x80 ? static_cast<char>(characters[i].code) : '?';
    }
    return lines;
  }

  static DrawList Draw() {
    DrawList list;
    DrawOrder::Instance().Draw(list);
    // Debug labels are not part of the node tree and have to be added to the list separately.
    DrawDebugLabels(list);
    return list;
  }

  static Rect Bounds(const DrawList& list) {
    // Starts inside out, so the first vertex sets both corners. An empty list comes back with min
    // above max.
    Rect bounds{kDesignSize, Vec2{0}};
    for (const Vertex& vertex : list.vertices) {
      bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
  }
};

TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
  for (const auto& [text, lines] : std::vector<std::pair<std::string, std::string>>{
           {"one two three", "one two |three"},
           {"a<br>b\nc", "a\n|b\n|c"},
           {"second-hand", "second-|hand"},
           {"00000000000", "0000000|0000"},
           {"你好你好你好", "????|??"},
           {"1 < 2 <x>", "1 < 2 <x>"},
           {"a\xC3z\xFF", "a?z?"},
       }) {
    Text& label = Label(text, {170, 400});
    // Fitting would shrink the text to the box and change where it breaks.
    label.SetFit(false);
    // Breaks fall after a space or a hyphen, and inside a run that has neither, as with the zeros.
    // Chinese may break between any two of these characters, four of 40 to a line. An unknown tag
    // stays as text, and each broken UTF-8 byte counts as one character.
    EXPECT_EQ(Lines(label), lines);
  }
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndNeverSplitsAWordToFit) {
  Text& label = Label("Congratulations on a very fine catch", {200, 120});
  const float fitted = label.Layout().fontSize;
  EXPECT_LT(fitted, 40);
  // The longest word alone decides the size: it stays whole and fills the width of 200, which
  // shows that the text was not shrunk further than needed.
  EXPECT_TRUE(Lines(label).starts_with("Congratulations |"));
  EXPECT_NEAR(label.Layout().size.x, 200, 2);

  // A box of the preferred size has to take the text at its full 40, wrapped at 400.
  label.GetNode().SetSize(label.PreferredSize(400));
  EXPECT_EQ(label.Layout().fontSize, 40);
  EXPECT_EQ(label.Layout().lineCount, 2);
}

TEST_F(TextTest, AlignsItsInkInTheBox) {
  Text& label = Label("HH", {400, 200});
  const Rect box = label.GetNode().ScreenRect();
  // Two capitals without descenders have their ink centred, so a shift by the font's line metrics
  // would show.
  EXPECT_LT(glm::distance(Bounds(Draw()).Center(), box.Center()), 1.5f);

  label.SetAlign(Align::Right);
  label.SetVerticalAlign(VerticalAlign::Top);
  EXPECT_LT(glm::distance(Bounds(Draw()).max, box.max), 8);
  // The intersection equals the bounds if no ink leaves the box.
  EXPECT_EQ(Bounds(Draw()).Intersect(box), Bounds(Draw()));
}

TEST_F(TextTest, SpansNestAndLineHeightMovesTheNextLine) {
  const Text& label =
      Label("a<color=#FF0000>b<size=50%><color=#00FF00>c</color>d</size></color><line-height=80%><br>e", {0, 0});
  const auto& set = label.Layout().characters;
  ASSERT_EQ(Lines(label), "abcd\n|e");
  EXPECT_FALSE(set[0].color);
  EXPECT_EQ(set[2].color, Color::Hex(0x00FF00));
  // Closing the inner colour goes back to the outer red, not to no colour. The size is 50% of 40.
  EXPECT_EQ(set[3].color, Color::Hex(0xFF0000));
  EXPECT_EQ(set[3].fontSize, 20);
  // Characters 0 and 5 are a and e on either side of the break, which itself is number 4.
  EXPECT_NEAR(set[0].pen.y - set[5].pen.y, 40 * Font::kLinePitch * 0.8f, 0.01f);
}

TEST_F(TextTest, FindsTheLinkUnderThePointer) {
  Text& label = Label("See <link=\"https://a.example/?x=1\">terms</link> and <link=b>policy</link>", {600, 100});
  // A scaled label makes sure that the screen point is converted back into the label's own space.
  label.GetNode().SetScale(0.5f);
  const auto linkOf = [&](int index) {
    return label.LinkAt(label.GetNode().LocalToScreen(label.Layout().characters[index].Cell().Center()));
  };
  EXPECT_EQ(label.Links(), (std::vector<std::string>{"https://a.example/?x=1", "b"}));
  EXPECT_EQ(linkOf(1), kNoLink);
  // Tags take up no index: terms starts at 4, 11 lies in the word between the links, and 19 is the
  // last letter of policy.
  EXPECT_EQ(linkOf(4), 0);
  EXPECT_EQ(linkOf(11), kNoLink);
  EXPECT_EQ(linkOf(19), 1);
}

TEST_F(TextTest, RasterisesAgainOnlyOnceItsScaleHasSettled) {
  Text& label = Label("Pop", {300, 100});
  Draw();
  const int glyphs = GlyphAtlas::Instance().GlyphCount();
  // The scale differs at every draw, so the glyphs already in the atlas are reused instead of
  // filling it with sizes that last one frame.
  for (float scale = 0.1f; scale < 3; scale += 0.1f) {
    label.GetNode().SetScale(scale);
    Draw();
  }
  EXPECT_EQ(GlyphAtlas::Instance().GlyphCount(), glyphs);

  // The first draw at an unchanged scale makes the three glyphs again in the new size, and the old
  // ones stay in the atlas.
  Draw();
  EXPECT_EQ(GlyphAtlas::Instance().GlyphCount(), 2 * glyphs);
  const auto revision = World::Instance().Revision();
  Draw();
  // Once the new glyphs are there, drawing leaves the world untouched.
  EXPECT_EQ(World::Instance().Revision(), revision);
}

TEST_F(TextTest, AFullAtlasStartsAfresh) {
  GlyphAtlas& atlas = GlyphAtlas::Instance();
  // Ever new characters fill the atlas until it starts over, which its generation shows.
  for (char32_t code = U'一'; atlas.Generation() == 0; ++code) {
    const Rect uv = atlas.Get(code, 256, 0).uv;
    // The v axis is flipped, so the larger value of the rectangle is min.y.
    ASSERT_LE(std::max(uv.max.x, uv.min.y), 1);
  }
  // The glyph that no longer fitted is the sole one after the restart.
  EXPECT_EQ(atlas.GlyphCount(), 1);
}

TEST_F(TextTest, AnOutlineIsRound) {
  Coverage dot(1, 1, 0, 0);
  dot.At(0, 0) = 255;
  const Coverage disc = Dilated(dot, 4.5f);
  // The dot now lies at (5, 5). Four pixels up is fully covered, five up is half covered, and the
  // corner (1, 1) is about 5.7 away and stays empty, where a square outline would fill it.
  EXPECT_EQ(disc.Sample(5, 1), 255);
  EXPECT_NEAR(disc.Sample(5, 0), 128, 2);
  EXPECT_EQ(disc.Sample(1, 1), 0);
}

TEST_F(TextTest, FillsInArgumentsOnceAndReportsWhatIsMissing) {
  // The argument {1} is text and is not filled in again. A named argument can also be reached by
  // its position, and braces without a match stay as they are.
  EXPECT_EQ(FillIn("{1} of {0}, {n}{2}{} {", {"{1}", 7, TextArgument::Named("n", 2.5)}), "7 of {1}, 2.52.5{} {");
  // At run time a missing key gives empty text and one logged error, while in a template it is a
  // mistake and throws.
  EXPECT_EQ(Localize("no such key"), "");
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_THROW(InstantiateText(R"(<text key="no such key"/>)", Scene()), ContentError);
  EXPECT_THROW(InstantiateText(R"(<text style="no such style"/>)", Scene()), ContentError);
}

TEST_F(TextTest, ADebugLabelLastsOneFrame) {
  DebugLabel({{0, 0}, {720, 25}}, "60 fps", 25, {});
  // Drawing does not use the label up; the end of the frame removes it.
  EXPECT_FALSE(Draw().vertices.empty());
  Step();
  EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(TextTest, ABitmapOfFreeSizeHoldsAllTheInkWhateverTheAlignment) {
  const auto ink = [](const Bitmap& bitmap) {
    // Adds up the alpha of all pixels, a measure of the ink that does not depend on where it lies.
    return std::accumulate(bitmap.pixels.begin(), bitmap.pixels.end(), 0, [](int sum, Pixel p) { return sum + p[3]; });
  };
  const int whole = ink(RenderTextBitmap({.text = "Hg H", .fontSize = 40, .width = 400, .height = 200}));
  EXPECT_GT(whole, 0);
  for (int place = 0; place < 3; ++place) {
    const Bitmap free =
        RenderTextBitmap({.text = "Hg H", .fontSize = 40, .align = Align(place), .valign = VerticalAlign(place)});
    // A glyph cut off at the edge would lose more than the one percent that rounding may cost.
    EXPECT_NEAR(ink(free), whole, whole / 100.0);
    // Without a given size the bitmap is as wide as its text, not the 400 of the reference.
    EXPECT_LT(free.width, 120);
  }
  EXPECT_TRUE(RenderTextBitmap({.fontSize = 40}).IsEmpty());
}

}  // namespace
}  // namespace engine
