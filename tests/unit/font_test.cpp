#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "toolkit/font.h"
#include "toolkit/surface.h"
#include "toolkit/text_layout.h"

namespace tallerion {
namespace {

const std::filesystem::path kFonts = std::filesystem::path(TALLERION_GAME_DIR) / "fonts";

struct FcConfigDeleter {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct FontDescriptionDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};

// A font map of the system's fonts, with the game's own cuts too when asked: a configuration of
// its own, so each test sees the faces it asks for whatever another test added.
std::unique_ptr<PangoFontMap, GObjectDeleter> FontMap(bool with_cuts) {
  std::unique_ptr<FcConfig, FcConfigDeleter> config(FcInitLoadConfigAndFonts());
  if (with_cuts) {
    // As the game adds them: one by one, the cuts all there.
    const auto faces = FontFiles(kFonts);
    EXPECT_EQ(faces.size(), 16u);
    for (const auto& face : faces) {
      EXPECT_TRUE(
          FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(face.c_str())));
    }
  }
  std::unique_ptr<PangoFontMap, GObjectDeleter> map(
      pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config.get());
  return map;
}

std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> Describe(const Font& font,
                                                                       double size) {
  const ResolvedFace resolved = ResolveFamily(font);
  std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> desc(pango_font_description_new());
  pango_font_description_set_family(desc.get(), resolved.families.c_str());
  pango_font_description_set_weight(desc.get(), static_cast<PangoWeight>(resolved.weight));
  pango_font_description_set_style(desc.get(),
                                   font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  if (resolved.condensed)
    pango_font_description_set_stretch(desc.get(), PANGO_STRETCH_CONDENSED);
  pango_font_description_set_absolute_size(desc.get(), size * PANGO_SCALE);
  return desc;
}

std::string FamilyOf(PangoFont* font) {
  const std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> got(
      pango_font_describe(font));
  return pango_font_description_get_family(got.get());
}

// Every face a screen names must come out as the game's cut of its packaged substitute, or as
// that packaged face where the cuts are missing, and show the Hungarian letters, ő and ű above
// all.
TEST(Fonts, EveryNamedFaceResolvesToTheCutOfItsPackagedFaceWithHungarianLetters) {
  struct Case {
    const char* face;
    bool bold;
    const char* cut;
    const char* packaged;
  };
  const Case cases[] = {
      {"Times New Roman", true, "Tallerion Serif", "Liberation Serif"},
      {"Arial", true, "Tallerion Sans", "Liberation Sans"},
      {"MS Sans Serif", true, "Tallerion Sans", "Liberation Sans"},
      {"Arial Black", false, "Tallerion Roboto", "Roboto"},
      {"Schadow BlkCn BT", false, "Tallerion Roboto Condensed", "Roboto Condensed"},
      {"Roboto Condensed", false, "Tallerion Roboto Condensed", "Roboto Condensed"},
      {"GeoSlb712 XBd BT", false, "Tallerion Roboto Slab", "Roboto Slab"},
      {"News701 BT", true, "Tallerion Serif", "Liberation Serif"},
      {"Lithograph", true, "Tallerion Roboto Slab", "Roboto Slab"},
  };
  for (const bool with_cuts : {true, false}) {
    const auto map = FontMap(with_cuts);
    std::unique_ptr<PangoContext, GObjectDeleter> context(pango_font_map_create_context(map.get()));
    for (const Case& c : cases) {
      const auto desc = Describe(Font{.face = c.face, .bold = c.bold}, 16);
      std::unique_ptr<PangoFont, GObjectDeleter> font(
          pango_font_map_load_font(map.get(), context.get(), desc.get()));
      ASSERT_NE(font, nullptr) << c.face;
      EXPECT_EQ(FamilyOf(font.get()), with_cuts ? c.cut : c.packaged) << c.face;
      for (gunichar letter : {U'á', U'é', U'í', U'ó', U'ö', U'ő', U'ú', U'ü', U'ű', U'Ő', U'Ű'}) {
        EXPECT_TRUE(pango_font_has_char(font.get(), letter)) << c.face << " lacks U+" << letter;
      }
    }
  }
}

// Text as a label sets it: unhinted, grey antialiasing, in the given map.
SurfacePtr Draw(PangoFontMap* map, const Font& font, double size, const std::string& text) {
  std::unique_ptr<PangoContext, GObjectDeleter> context(pango_font_map_create_context(map));
  std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
      cairo_font_options_create(), cairo_font_options_destroy);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context.get(), options.get());
  std::unique_ptr<PangoLayout, GObjectDeleter> layout(pango_layout_new(context.get()));
  pango_layout_set_font_description(layout.get(), Describe(font, size).get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.get()), 0) << font.face;
  int width = 0;
  int height = 0;
  pango_layout_get_pixel_size(layout.get(), &width, &height);
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width + 8, height + 8));
  cairo_t* cr = cairo_create(surface.get());
  cairo_translate(cr, 4.25, 4.5);
  pango_cairo_show_layout(cr, layout.get());
  cairo_destroy(cr);
  cairo_surface_flush(surface.get());
  return surface;
}

bool SamePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int height = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  return cairo_image_surface_get_width(a) == cairo_image_surface_get_width(b) &&
         height == cairo_image_surface_get_height(b) &&
         std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                     static_cast<std::size_t>(stride) * static_cast<std::size_t>(height)) == 0;
}

// The cuts keep every outline, metric, kerning pair and figure of the letters they keep: text set
// in them is the packaged faces' text to the pixel, in every style and at large and small sizes.
// A letter the cuts leave out (Greek, Cyrillic) still comes, from the packaged face behind them.
TEST(Fonts, TheCutFacesDrawTextToThePixelAsThePackagedFacesDo) {
  const std::string sample =
      "ÁRVÍZTŰRŐ tükörfúrógép, „Őrző” – 40 000 000 Ft… 10⁶ °C ½ × Wave AVA To fi ffl";
  const auto cuts = FontMap(true);
  const auto packaged = FontMap(false);
  for (const char* face : {"Times New Roman", "Arial", "Arial Black", "Schadow BlkCn BT",
                           "Roboto Condensed", "GeoSlb712 XBd BT", "Lithograph"}) {
    for (const bool bold : {false, true}) {
      for (const bool italic : {false, true}) {
        for (const double size : {9.0, 61.5}) {
          const Font font{.face = face, .bold = bold, .italic = italic};
          for (const std::string& text : {sample, std::string("Ωμέγα Жук")}) {
            EXPECT_TRUE(SamePixels(Draw(cuts.get(), font, size, text).get(),
                                   Draw(packaged.get(), font, size, text).get()))
                << face << (bold ? " bold" : "") << (italic ? " italic" : "") << " at " << size
                << ": " << text;
          }
        }
      }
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
