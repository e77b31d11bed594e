// The smallest clipboard manager a desktop could run, for the clipboard test: it holds
// CLIPBOARD_MANAGER, and when a program asks it to SAVE_TARGETS (as GTK does at exit) it reads the
// clipboard's UTF8_STRING and serves it as the clipboard from then on. Texts are read whole (no
// INCR transfers): the test's texts are small. Prints "ready" once it holds the selection.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <string>

namespace {

Display* display;
Window window;
Atom managerAtom, saveTargets, clipboardAtom, utf8, targets, savedProperty;

// Converts the clipboard into our property; the bytes, or false when the owner gave nothing.
bool ReadClipboard(std::string& text) {
  XConvertSelection(display, clipboardAtom, utf8, savedProperty, window, CurrentTime);
  XEvent e;
  XIfEvent(
      display, &e,
      [](Display*, XEvent* x, XPointer) -> Bool {
        return x->type == SelectionNotify && x->xselection.requestor == window;
      },
      nullptr);
  if (e.xselection.property == None) return false;
  Atom type;
  int format;
  unsigned long count, left;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, savedProperty, 0, 1 << 24, True, AnyPropertyType, &type,
                         &format, &count, &left, &data) != Success ||
      !data)
    return false;
  text.assign(reinterpret_cast<char*>(data), count);
  XFree(data);
  return true;
}

}  // namespace

int main() {
  display = XOpenDisplay(nullptr);
  if (!display) return 1;
  window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  managerAtom = XInternAtom(display, "CLIPBOARD_MANAGER", False);
  saveTargets = XInternAtom(display, "SAVE_TARGETS", False);
  clipboardAtom = XInternAtom(display, "CLIPBOARD", False);
  utf8 = XInternAtom(display, "UTF8_STRING", False);
  targets = XInternAtom(display, "TARGETS", False);
  savedProperty = XInternAtom(display, "CLIPBOARD_MANAGER_SAVED", False);
  XSetSelectionOwner(display, managerAtom, window, CurrentTime);
  if (XGetSelectionOwner(display, managerAtom) != window) return 1;
  std::puts("ready");
  std::fflush(stdout);

  std::string saved;
  bool holding = false;
  for (;;) {
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == SelectionClear && e.xselectionclear.selection == clipboardAtom) holding = false;
    if (e.type != SelectionRequest) continue;
    const XSelectionRequestEvent& r = e.xselectionrequest;
    XSelectionEvent reply = {};
    reply.type = SelectionNotify;
    reply.display = display;
    reply.requestor = r.requestor;
    reply.selection = r.selection;
    reply.target = r.target;
    reply.property = None;
    reply.time = r.time;
    if (r.selection == managerAtom && r.target == saveTargets) {
      if (ReadClipboard(saved)) {
        XSetSelectionOwner(display, clipboardAtom, window, CurrentTime);
        holding = XGetSelectionOwner(display, clipboardAtom) == window;
        reply.property = r.property;
      }
    } else if (r.selection == clipboardAtom && holding && r.property != None) {
      if (r.target == targets) {
        Atom offered[] = {targets, utf8};
        XChangeProperty(display, r.requestor, r.property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(offered), 2);
        reply.property = r.property;
      } else if (r.target == utf8) {
        XChangeProperty(display, r.requestor, r.property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(saved.data()), int(saved.size()));
        reply.property = r.property;
      }
    }
    XSendEvent(display, r.requestor, False, 0, reinterpret_cast<XEvent*>(&reply));
    XFlush(display);
  }
}
