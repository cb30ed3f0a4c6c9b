#pragma once

#include <pango/pango.h>

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "toolkit/font.h"

namespace tallerion {

enum class Alignment { Left, Centre, Right };

struct GObjectDeleter {
  void operator()(void* object) const;
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectDeleter>;

// Lays text out in twips, word-wrapped to the given width, exactly as a label shows it. The
// layout lives in a fixed twips context with unhinted metrics, so line breaks are the same on
// every screen size; the renderer only scales the result. With max_lines above 0, the text
// shows on at most that many lines, the last ending in an ellipsis if it goes on.
LayoutPtr MakeTextLayout(const Font& font, int width_twips, Alignment alignment,
                         std::string_view text, int max_lines = 0);

// The number of lines a label of this width and font shows the text on.
int CountWrappedLines(const Font& font, int width_twips, std::string_view text);

// The number of lines and the height in twips of the text as a label of this width shows it,
// before any clipping.
struct WrappedExtent {
  int lines = 0;
  int height = 0;
};
WrappedExtent MeasureWrapped(const Font& font, int width_twips, std::string_view text);

// The width in twips of the text set on one line, unwrapped.
int MeasureTextWidth(const Font& font, std::string_view text);

// Loads the fonts ahead of their first use, on a helper thread. Until it has finished, text
// layout on any other thread waits for it.
void WarmUpFonts(std::vector<Font> fonts);

// Adds the faces in this folder (the game's own cuts of the packaged fonts) to those text is set
// in; they are read when the first text is laid out, so this is called before that. A folder
// that is missing or unreadable leaves the packaged faces to serve alone.
void UseFontFolder(std::filesystem::path folder);

// The face files in such a folder, in name order; none if it cannot be read.
std::vector<std::filesystem::path> FontFiles(const std::filesystem::path& folder);

// Returns once a warm-up begun by WarmUpFonts has finished (at once if none was). A program
// that ends must call it first: exit frees the text shaper's tables while the warm-up may
// still be reading them.
void AwaitFontWarmUp();

}  // namespace tallerion
