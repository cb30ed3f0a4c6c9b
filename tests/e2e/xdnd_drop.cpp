// Drops one file on a window, as a file manager does (XDND version 5), so that an end-to-end
// test reaches the game's drop handling through the window system; or a piece of text, as a
// text editor drops a selection.
// Usage: xdnd_drop [--text] WINDOW_ID X Y PATH_OR_TEXT SECONDS; prints "dropped" once the window
// has taken it, or gives up after SECONDS (the rest of the test's own time).
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

namespace {

void Send(Display* d, Window target, Window source, Atom type, long l1, long l2, long l3, long l4) {
  XEvent e;
  std::memset(&e, 0, sizeof e);
  e.xclient.type = ClientMessage;
  e.xclient.display = d;
  e.xclient.window = target;
  e.xclient.message_type = type;
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(source);
  e.xclient.data.l[1] = l1;
  e.xclient.data.l[2] = l2;
  e.xclient.data.l[3] = l3;
  e.xclient.data.l[4] = l4;
  XSendEvent(d, target, False, NoEventMask, &e);
  XFlush(d);
}

}  // namespace

int main(int argc, char** argv) {
  const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
  if (text) {
    --argc;
    ++argv;
  }
  if (argc != 6)
    return 2;
  Display* d = XOpenDisplay(nullptr);
  if (!d)
    return 2;
  Window target = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const long x = std::atol(argv[2]);
  const long y = std::atol(argv[3]);
  const std::string data = text ? std::string(argv[4]) : std::string("file://") + argv[4] + "\r\n";
  Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
  Atom enter = XInternAtom(d, "XdndEnter", False), position = XInternAtom(d, "XdndPosition", False),
       status = XInternAtom(d, "XdndStatus", False), drop = XInternAtom(d, "XdndDrop", False),
       finished = XInternAtom(d, "XdndFinished", False),
       selection = XInternAtom(d, "XdndSelection", False),
       offered = XInternAtom(d, text ? "text/plain" : "text/uri-list", False),
       copy = XInternAtom(d, "XdndActionCopy", False);
  XSetSelectionOwner(d, selection, source, CurrentTime);
  Send(d, target, source, enter, 5L << 24, static_cast<long>(offered), 0, 0);
  Send(d, target, source, position, 0, (x << 16) | y, CurrentTime, static_cast<long>(copy));
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(std::atol(argv[5]));
  bool dropped = false;
  while (std::chrono::steady_clock::now() < give_up) {
    if (!XPending(d)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == ClientMessage && e.xclient.message_type == status && !dropped) {
      if (!(e.xclient.data.l[1] & 1)) {
        std::fprintf(stderr, "xdnd_drop: the window does not accept the drop\n");
        return 1;
      }
      Send(d, target, source, drop, 0, CurrentTime, 0, 0);
      dropped = true;
    } else if (e.type == SelectionRequest) {
      XSelectionRequestEvent* r = &e.xselectionrequest;
      XChangeProperty(d, r->requestor, r->property, r->target, 8, PropModeReplace,
                      reinterpret_cast<const unsigned char*>(data.data()),
                      static_cast<int>(data.size()));
      XEvent reply;
      std::memset(&reply, 0, sizeof reply);
      reply.xselection.type = SelectionNotify;
      reply.xselection.requestor = r->requestor;
      reply.xselection.selection = r->selection;
      reply.xselection.target = r->target;
      reply.xselection.property = r->property;
      reply.xselection.time = r->time;
      XSendEvent(d, r->requestor, False, NoEventMask, &reply);
      XFlush(d);
    } else if (e.type == ClientMessage && e.xclient.message_type == finished) {
      std::puts("dropped");
      return 0;
    }
  }
  std::fprintf(stderr, "xdnd_drop: no answer from the window\n");
  return 1;
}
