// Types UTF-8 text into the X display through the XTEST extension, so that no letter can be
// lost or change its case, whatever the load and whatever the locale.
//
// Every character of the text is typed on a key that yields it with no modifier held: a small
// letter or a digit on its usual key, anything else given a spare keycode of its own, the keysym
// on both of its levels. Typing then presses and releases plain keys
// only: no Shift whose state could reach the game out of step with a letter, and no key
// remapped for a moment while the game may still be reading it. Keys once given stay given for
// the display's life, so a later call types the same letters without touching the keymap. The
// text is decoded here, so the caller's locale does not matter.
//
// Usage: xtype TEXT        types TEXT
//        xtype --map TEXT  only gives TEXT's characters their keys (before a game starts)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Decodes UTF-8; nothing for a malformed sequence.
std::optional<std::vector<char32_t>> Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size())
      return std::nullopt;
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80)
        return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(c);
    i += length;
  }
  return out;
}

// The keysym a keyboard gives for a character: Latin-1 keysyms are the code points themselves;
// the Hungarian double acutes have Latin-2 keysyms, as a Hungarian keyboard sends them; the rest
// are X's Unicode keysyms.
KeySym KeySymOf(char32_t c) {
  switch (c) {
    case U'\n':
      return XK_Return;
    case U'\t':
      return XK_Tab;
    case U'ő':
      return XK_odoubleacute;
    case U'Ő':
      return XK_Odoubleacute;
    case U'ű':
      return XK_udoubleacute;
    case U'Ű':
      return XK_Udoubleacute;
    default:
      break;
  }
  if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
    return c;
  return 0x01000000 | c;
}

struct DisplayCloser {
  void operator()(Display* d) const { XCloseDisplay(d); }
};
struct XFreer {
  void operator()(KeySym* k) const { XFree(k); }
};

// The keymap as the server has it, to find and claim keycodes in.
class Keymap {
 public:
  explicit Keymap(Display* display) : display_(display) {
    XDisplayKeycodes(display, &min_, &max_);
    map_.reset(XGetKeyboardMapping(display, static_cast<KeyCode>(min_), max_ - min_ + 1, &per_));
  }

  // A keycode that gives the keysym with no modifier held. A capital alone on a key would be
  // read as its small letter (X's rule for a key with one alphabetic keysym).
  std::optional<int> Own(KeySym sym) const {
    KeySym lower = NoSymbol;
    KeySym upper = NoSymbol;
    XConvertCase(sym, &lower, &upper);
    for (int code = min_; code <= max_; ++code) {
      if (Sym(code, 0) == sym && (Sym(code, 1) != NoSymbol || lower == sym))
        return code;
    }
    return std::nullopt;
  }

  // Gives the keysym a spare keycode; false when none is left. A test's own X server has fewer
  // keys with nothing on them than a name has letters, so keys of media buttons, which no test
  // presses, count as spare too.
  bool Claim(KeySym sym) {
    const auto media = [](KeySym k) { return k >= 0x10080000 && k <= 0x1008FFFF; };
    for (int code = min_; code <= max_; ++code) {
      bool spare = true;
      for (int level = 0; level < per_; ++level)
        spare = spare && (Sym(code, level) == NoSymbol || media(Sym(code, level)));
      if (!spare)
        continue;
      std::vector<KeySym> syms(per_, NoSymbol);
      syms[0] = sym;
      if (per_ > 1)
        syms[1] = sym;
      XChangeKeyboardMapping(display_, code, per_, syms.data(), 1);
      for (int level = 0; level < per_; ++level)
        map_.get()[(code - min_) * per_ + level] = syms[level];
      return true;
    }
    return false;
  }

 private:
  KeySym Sym(int code, int level) const {
    return level < per_ ? map_.get()[(code - min_) * per_ + level] : NoSymbol;
  }

  Display* display_;
  int min_ = 0;
  int max_ = 0;
  int per_ = 0;
  std::unique_ptr<KeySym, XFreer> map_;
};

}  // namespace

int main(int argc, char** argv) {
  const bool map_only = argc == 3 && std::strcmp(argv[1], "--map") == 0;
  if (argc != 2 && !map_only) {
    std::fputs("usage: xtype [--map] TEXT\n", stderr);
    return 2;
  }
  const auto text = Decode(argv[argc - 1]);
  if (!text) {
    std::fputs("xtype: the text is not UTF-8\n", stderr);
    return 2;
  }
  const std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  int event = 0, error = 0, major = 0, minor = 0;
  if (!display || !XTestQueryExtension(display.get(), &event, &error, &major, &minor)) {
    std::fputs("xtype: no X display with the XTEST extension\n", stderr);
    return 1;
  }
  Display* d = display.get();
  // Every key is claimed before the first is pressed: the game reads the new keymap before
  // any key that needs it.
  Keymap keymap(d);
  std::map<char32_t, int> keys;
  for (const char32_t c : *text) {
    const KeySym sym = KeySymOf(c);
    auto code = keymap.Own(sym);
    if (!code && keymap.Claim(sym))
      code = keymap.Own(sym);
    if (!code) {
      std::fprintf(stderr, "xtype: no spare key left for U+%04X\n", static_cast<unsigned>(c));
      return 1;
    }
    keys[c] = *code;
  }
  XSync(d, False);
  if (map_only)
    return 0;
  // The server spaces the presses 10 ms apart: a key pressed again at once after its release
  // would be taken for the key held down.
  for (const char32_t c : *text) {
    XTestFakeKeyEvent(d, static_cast<unsigned>(keys[c]), True, 10);
    XTestFakeKeyEvent(d, static_cast<unsigned>(keys[c]), False, CurrentTime);
  }
  // Returns once the server has every event, in order.
  XSync(d, False);
  return 0;
}
