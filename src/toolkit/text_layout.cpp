#include "toolkit/text_layout.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <glib-object.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tallerion {

void GObjectDeleter::operator()(void* object) const {
  if (object != nullptr) {
    g_object_unref(object);
  }
}

namespace {

struct FontDescriptionDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct FontOptionsDeleter {
  void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};

// Text layout is not thread-safe. While the fonts are warmed up on their helper thread, that
// thread alone may lay text out; any other thread that asks waits here until it has finished.
// The hand-over is in this one place, so no later caller can race the warm-up.
struct WarmUpGate {
  std::mutex mutex;
  std::shared_future<void> done;
  std::thread::id worker;
};

WarmUpGate& Gate() {
  static WarmUpGate gate;
  return gate;
}

std::filesystem::path& FontFolder() {
  static std::filesystem::path folder;
  return folder;
}

}  // namespace

void UseFontFolder(std::filesystem::path folder) {
  FontFolder() = std::move(folder);
}

std::vector<std::filesystem::path> FontFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> faces;
  if (folder.empty())
    return faces;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    const std::filesystem::path& file = it->path();
    if (file.extension() == ".ttf" || file.extension() == ".otf")
      faces.push_back(file);
  }
  std::sort(faces.begin(), faces.end());
  return faces;
}

void AwaitFontWarmUp() {
  WarmUpGate& gate = Gate();
  std::shared_future<void> done;
  {
    const std::lock_guard lock(gate.mutex);
    if (!gate.done.valid() || std::this_thread::get_id() == gate.worker)
      return;
    done = gate.done;
  }
  done.wait();
}

namespace {

// The faces of the folder, for this process alone. File by file, not as a folder: fontconfig
// would keep a cache of a folder, and say so on standard error where it cannot write one;
// reading the few small faces takes a few milliseconds.
void AddFontFiles(const std::filesystem::path& folder) {
  for (const std::filesystem::path& face : FontFiles(folder))
    FcConfigAppFontAddFile(nullptr, reinterpret_cast<const FcChar8*>(face.c_str()));
}

// One context for all layout work: identity transform (1 unit = 1 twip), no hinting. Its font
// map is its own rather than Pango's per-thread default, so fonts loaded by a warm-up on another
// thread serve the main thread afterwards.
PangoContext* TwipsContext() {
  AwaitFontWarmUp();
  static const std::unique_ptr<PangoFontMap, GObjectDeleter> map = [] {
    // Here and not when the folder is named: fontconfig reads its whole configuration on its
    // first call, which belongs on the warm-up thread, beside the window being opened.
    AddFontFiles(FontFolder());
    return std::unique_ptr<PangoFontMap, GObjectDeleter>(pango_cairo_font_map_new());
  }();
  static const std::unique_ptr<PangoContext, GObjectDeleter> context = [] {
    std::unique_ptr<PangoContext, GObjectDeleter> ctx(pango_font_map_create_context(map.get()));
    std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx.get(), options.get());
    pango_cairo_context_set_resolution(ctx.get(), 72.0);
    pango_context_set_round_glyph_positions(ctx.get(), FALSE);
    return ctx;
  }();
  return context.get();
}

std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> Describe(const Font& font) {
  std::unique_ptr<PangoFontDescription, FontDescriptionDeleter> desc(pango_font_description_new());
  const ResolvedFace face = ResolveFamily(font);
  pango_font_description_set_family(desc.get(), face.families.c_str());
  pango_font_description_set_weight(desc.get(), static_cast<PangoWeight>(face.weight));
  pango_font_description_set_style(desc.get(),
                                   font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  if (face.condensed) {
    pango_font_description_set_stretch(desc.get(), PANGO_STRETCH_CONDENSED);
  }
  // p points are 20p twips tall.
  pango_font_description_set_absolute_size(desc.get(), font.points * 20.0 * PANGO_SCALE);
  return desc;
}

// Letter spacing over every blank makes it the font's blank width, whatever the face's own.
void WidenBlanks(PangoLayout* layout, const Font& font, PangoAttrList* attrs) {
  Font plain = font;
  plain.blank_width = 0;
  plain.underline = false;
  LayoutPtr blank(pango_layout_new(TwipsContext()));
  const auto desc = Describe(plain);
  pango_layout_set_font_description(blank.get(), desc.get());
  pango_layout_set_text(blank.get(), " ", 1);
  int own = 0;
  int height = 0;
  pango_layout_get_size(blank.get(), &own, &height);
  const std::string_view text = pango_layout_get_text(layout);
  std::size_t run = 0;
  for (std::size_t at = text.find(' '); at != std::string_view::npos;) {
    const std::size_t end = std::min(text.find_first_not_of(' ', at), text.size());
    const auto blanks = static_cast<double>(end - at);
    const double width = run < font.blank_runs.size() && font.blank_runs[run] > 0
                             ? font.blank_runs[run] / blanks
                             : font.blank_width;
    const int extra = static_cast<int>(width * PANGO_SCALE) - own;
    for (std::size_t i = at; i < end; ++i) {
      PangoAttribute* spacing = pango_attr_letter_spacing_new(extra);
      spacing->start_index = static_cast<guint>(i);
      spacing->end_index = static_cast<guint>(i + 1);
      pango_attr_list_insert(attrs, spacing);
    }
    ++run;
    at = text.find(' ', end);
  }
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// A sum of money is one word: the blanks between its groups of digits and before "Ft" never
// break ("1 500 000 Ft" stays on one line). Only the layout changes; the text does not.
std::string KeepFiguresTogether(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool blank = text[i] == ' ' && i > 0 && IsDigit(text[i - 1]) && i + 1 < text.size();
    const std::string_view rest = blank ? text.substr(i + 1) : std::string_view{};
    const bool joins =
        blank &&
        (IsDigit(rest[0]) || (rest.starts_with("Ft") && (rest.size() == 2 || !IsLetter(rest[2]))));
    if (joins) {
      kept += "\u00A0";
    } else {
      kept += text[i];
    }
  }
  return kept;
}

}  // namespace

LayoutPtr MakeTextLayout(const Font& font, int width_twips, Alignment alignment,
                         std::string_view text, int max_lines) {
  LayoutPtr layout(pango_layout_new(TwipsContext()));
  const auto desc = Describe(font);
  pango_layout_set_font_description(layout.get(), desc.get());
  if (width_twips > 0) {
    pango_layout_set_width(layout.get(), width_twips * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    if (max_lines > 0) {
      pango_layout_set_height(layout.get(), -max_lines);
      pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    }
  }
  switch (alignment) {
    case Alignment::Left:
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT);
      break;
    case Alignment::Centre:
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
      break;
    case Alignment::Right:
      pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT);
      break;
  }
  // Plain text only: a caption is never read as markup. Bytes that are not UTF-8 (an old or
  // foreign state file) show as replacement characters rather than cutting the text short.
  const std::string kept = KeepFiguresTogether(text);
  if (g_utf8_validate(kept.data(), static_cast<gssize>(kept.size()), nullptr)) {
    pango_layout_set_text(layout.get(), kept.data(), static_cast<int>(kept.size()));
  } else {
    gchar* valid = g_utf8_make_valid(kept.data(), static_cast<gssize>(kept.size()));
    pango_layout_set_text(layout.get(), valid, -1);
    g_free(valid);
  }
  if (font.underline || font.tabular_figures || font.blank_width > 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    if (font.underline)
      pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.tabular_figures) {
      // Kerning would pull a pair such as "11" together again.
      pango_attr_list_insert(attrs, pango_attr_font_features_new("tnum, -kern"));
    }
    if (font.blank_width > 0)
      WidenBlanks(layout.get(), font, attrs);
    pango_layout_set_attributes(layout.get(), attrs);
    pango_attr_list_unref(attrs);
  }
  return layout;
}

int CountWrappedLines(const Font& font, int width_twips, std::string_view text) {
  return pango_layout_get_line_count(
      MakeTextLayout(font, width_twips, Alignment::Left, text).get());
}

WrappedExtent MeasureWrapped(const Font& font, int width_twips, std::string_view text) {
  const LayoutPtr layout = MakeTextLayout(font, width_twips, Alignment::Left, text);
  int width = 0;
  int height = 0;
  pango_layout_get_size(layout.get(), &width, &height);
  return {pango_layout_get_line_count(layout.get()), PANGO_PIXELS_CEIL(height)};
}

int MeasureTextWidth(const Font& font, std::string_view text) {
  int width = 0;
  int height = 0;
  pango_layout_get_size(MakeTextLayout(font, 0, Alignment::Left, text).get(), &width, &height);
  return PANGO_PIXELS_CEIL(width);
}

void WarmUpFonts(std::vector<Font> fonts) {
  if (fonts.empty())
    return;
  WarmUpGate& gate = Gate();
  const std::lock_guard lock(gate.mutex);
  gate.done =
      std::async(std::launch::async, [fonts = std::move(fonts), &gate] {
        {
          const std::lock_guard claim(gate.mutex);
          gate.worker = std::this_thread::get_id();
        }
        for (const Font& font : fonts) {
          int width = 0;
          int height = 0;
          // Shaping a sample with the accented letters loads the faces and their
          // fallbacks.
          pango_layout_get_size(MakeTextLayout(font, 0, Alignment::Left, "Áá Őő Űű Éé").get(),
                                &width, &height);
        }
      }).share();
}

}  // namespace tallerion
