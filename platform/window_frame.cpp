// The frame a window manager puts around a new window, asked before the game's window exists, so
// that its size and place can leave the frame on the screen. Only X11 window managers say it: in
// _NET_FRAME_EXTENTS of a window, not yet shown, that asks with _NET_REQUEST_FRAME_EXTENTS. With
// no window manager, or one that does not say, there is no frame to leave room for.

// First: the X11 headers that SDL_syswm.h brings define names the platform's own headers use.
#include "platform/internal.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace platform_internal {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// Window managers list what they do in _NET_SUPPORTED; one that does not list the request would
// never answer it.
bool Supports(Display* display, Atom wanted) {
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool found = false;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &after, &data) == Success &&
      data && format == 32) {
    const Atom* atoms = reinterpret_cast<const Atom*>(data);
    for (unsigned long i = 0; i < count; ++i) found = found || atoms[i] == wanted;
  }
  if (data) XFree(data);
  return found;
}

bool ReadExtents(Display* display, Window window, Atom extents, WindowFrame& frame) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  bool read = false;
  if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                         &after, &data) == Success &&
      data && format == 32 && count == 4) {
    // Format 32 properties come as longs: left, right, top, bottom.
    const long* v = reinterpret_cast<const long*>(data);
    frame = WindowFrame{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
    read = true;
  }
  if (data) XFree(data);
  return read;
}

WindowFrame AskWindowManager(SDL_Window* probe) {
  WindowFrame frame;
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(probe, &info) || info.subsystem != SDL_SYSWM_X11) return frame;
  Display* display = info.info.x11.display;
  const Window window = info.info.x11.window;
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  if (!Supports(display, request)) return frame;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = request;
  event.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureNotifyMask | SubstructureRedirectMask, &event);
  XFlush(display);
  // The answer is a property the window manager sets; one that stays silent costs a fifth of a
  // second, once.
  for (int waited = 0; waited < 200; waited += 2) {
    if (ReadExtents(display, window, extents, frame)) break;
    SDL_Delay(2);
  }
  return frame;
}
#endif

}  // namespace

WindowFrame NewWindowFrame() {
  static bool asked = false;
  static WindowFrame frame;
  if (asked) return frame;
  asked = true;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return frame;
  if (SDL_Window* probe = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)) {
    frame = AskWindowManager(probe);
    SDL_DestroyWindow(probe);
  }
#endif
  return frame;
}

}  // namespace platform_internal
