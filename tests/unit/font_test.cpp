#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <memory>
#include <string>

#include "toolkit/font.h"
#include "toolkit/text_layout.h"

namespace tallerion {
namespace {

// Every face a screen names must come out as the packaged substitute, and show the Hungarian
// letters, ő and ű above all.
TEST(Fonts, EveryNamedFaceResolvesToAnInstalledFaceWithHungarianLetters) {
  struct Case {
    const char* face;
    bool bold;
    const char* family;
  };
  const Case cases[] = {
      {"Times New Roman", true, "Liberation Serif"},   {"Arial", true, "Liberation Sans"},
      {"MS Sans Serif", true, "Liberation Sans"},      {"Arial Black", false, "Roboto"},
      {"Schadow BlkCn BT", false, "Roboto Condensed"}, {"GeoSlb712 XBd BT", false, "Roboto Slab"},
      {"News701 BT", true, "Liberation Serif"},        {"Lithograph", true, "Roboto Slab"},
  };
  PangoFontMap* map = pango_cairo_font_map_get_default();
  std::unique_ptr<PangoContext, GObjectDeleter> context(pango_font_map_create_context(map));
  for (const Case& c : cases) {
    const ResolvedFace resolved = ResolveFamily(Font{.face = c.face, .points = 12, .bold = c.bold});
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, resolved.families.c_str());
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(resolved.weight));
    if (resolved.condensed)
      pango_font_description_set_stretch(desc, PANGO_STRETCH_CONDENSED);
    pango_font_description_set_size(desc, 12 * PANGO_SCALE);
    std::unique_ptr<PangoFont, GObjectDeleter> font(
        pango_font_map_load_font(map, context.get(), desc));
    pango_font_description_free(desc);
    ASSERT_NE(font, nullptr) << c.face;
    PangoFontDescription* got = pango_font_describe(font.get());
    EXPECT_EQ(std::string(pango_font_description_get_family(got)), c.family) << c.face;
    pango_font_description_free(got);
    for (gunichar letter : {U'á', U'é', U'í', U'ó', U'ö', U'ő', U'ú', U'ü', U'ű', U'Ő', U'Ű'}) {
      EXPECT_TRUE(pango_font_has_char(font.get(), letter)) << c.face << " lacks U+" << letter;
    }
  }
}

TEST(TextLayout, WrapsWordsInsideTheWidthTheSameWayEveryTime) {
  const Font font{.face = "Times New Roman", .points = 12, .bold = true};
  EXPECT_EQ(CountWrappedLines(font, 7455, "Mit készítenek cirokból ?"), 1);
  const std::string long_text =
      "Melyik magyar költő írta azt a verset, amelynek sorai a nemzet himnuszaként váltak "
      "ismertté szerte a világon, és máig minden ünnepen felhangzanak ?";
  EXPECT_GE(CountWrappedLines(font, 7455, long_text), 3);
  EXPECT_GT(MeasureTextWidth(font, "Őrző"), MeasureTextWidth(font, "Ő"));
}

}  // namespace
}  // namespace tallerion
