// The native windows (results and list windows) over wxWidgets, and the clipboard copy. Each
// window runs a local wx event loop inside waitForEvent; the game's SDL loop stands still
// meanwhile.
#include <algorithm>
#include <chrono>
#include <deque>
#include <memory>
#include <unordered_map>

#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/fontenum.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/textctrl.h>
#include <wx/wx.h>

#include "platform/internal.h"
#include "platform/platform.h"
#include "platform/wx/native_toolkit.h"

namespace platform_internal {
namespace {

struct QueuedEvent {
  int id;
  Gadget* source;
};

struct WxState {
  std::unordered_map<wxWindow*, Gadget*> byNative;  // controls, frames and their inner panels
  std::vector<Gadget*> windows;
  std::deque<QueuedEvent> events;
  wxGUIEventLoop* activeLoop = nullptr;  // the loop WaitForEvent runs, while it runs
};

WxState& Wx() {
  static WxState* state = new WxState;  // never destroyed: wx may call back during exit
  return *state;
}

std::u16string FromWx(const wxString& text) { return FromUtf8(std::string(text.utf8_str())); }

// wx on GTK keeps "\n" line ends; callers see CR LF.
wxString ToWxText(const std::u16string& crlf) {
  std::u16string lf;
  lf.reserve(crlf.size());
  for (size_t i = 0; i < crlf.size(); ++i)
    if (!(crlf[i] == u'\r' && i + 1 < crlf.size() && crlf[i + 1] == u'\n')) lf += crlf[i];
  return ToWx(lf);
}

// A position in the CR LF form callers see, as a position in the control: code points of the
// control's own text, in which each line end is as it came. The text set here holds LF, but a
// paste keeps its CR LF (two positions), CR or LF. A position inside a line end or a surrogate
// pair goes past it.
long WxPosition(const std::u16string& own, size_t pos) {
  auto low = [&](size_t i) { return i < own.size() && own[i] >= 0xDC00 && own[i] <= 0xDFFF; };
  long n = 0;
  for (size_t i = 0, shown = 0; i < own.size() && shown < pos; ++i) {
    const char16_t c = own[i];
    if (c == u'\r' && i + 1 < own.size() && own[i + 1] == u'\n') {
      shown += 2, n += 2, ++i;
    } else if (c == u'\r' || c == u'\n') {
      shown += 2, n += 1;  // shown as CR LF
    } else if (c >= 0xD800 && c <= 0xDBFF && low(i + 1)) {
      shown += 2, n += 1, ++i;
    } else {
      shown += 1, n += 1;
    }
  }
  return n;
}

void Queue(int id, Gadget* source) {
  auto& s = Wx();
  s.events.push_back({id, source});
  if (s.activeLoop) s.activeLoop->Exit();
}

bool IsLiveWx(Gadget* g) {
  if (!g) return false;
  for (Gadget* w : Wx().windows) {
    if (w == g) return true;
    for (Gadget* c : w->children)
      if (c == g) return true;
  }
  return false;
}

wxTextCtrl* TextCtrl(Gadget* g) {
  if (!IsLiveWx(g) || g->kind != GadgetKind::TextArea) return nullptr;
  return static_cast<wxTextCtrl*>(g->native);
}

// GTK refuses a whole text that holds a NUL (a UTF-16 list read without its mark has one every
// other character), and the area would then show nothing and give back "". The area shows each
// NUL as the visible U+2400 and gives it back as NUL, so the text survives the window; only while
// it was given a NUL, so that a U+2400 of the user's own stays what it is.
constexpr char16_t ShownNul = u'\u2400';

std::u16string AreaText(Gadget* area, wxTextCtrl* ctrl) {
  std::u16string text = CrLfLineEnds(FromWx(ctrl->GetValue()));
  if (area->showsNul) std::replace(text.begin(), text.end(), ShownNul, u'\0');
  return text;
}

// Keeps each control's marked edges at their distance from the window's edges.
void LayOutWindow(Gadget* window) {
  wxSize client = window->native->GetClientSize();
  for (Gadget* c : window->children) {
    if (!(c->edge[0] || c->edge[1] || c->edge[2] || c->edge[3])) continue;
    wxRect r = c->native->GetRect();
    auto place = [](bool near, bool far, int nearMargin, int farMargin, int extent, int& pos,
                    int& size) {
      if (near && far) {
        pos = nearMargin;
        size = std::max(1, extent - nearMargin - farMargin);
      } else if (far) {
        pos = extent - farMargin - size;
      } else if (near) {
        pos = nearMargin;
      }
    };
    place(c->edge[0], c->edge[2], c->margin[0], c->margin[2], client.x, r.x, r.width);
    place(c->edge[1], c->edge[3], c->margin[1], c->margin[3], client.y, r.y, r.height);
    c->native->SetSize(r);
  }
}

// Shows the frame and returns once its client size is the one it will keep. wx sizes a frame from
// the window manager's frame extents, which it caches; for the first frame of a run it knows none,
// so it holds the show back until the window manager answers _NET_REQUEST_FRAME_EXTENTS. That
// answer can be an estimate (openbox counts a resize handle this fixed-size frame does not get),
// and the held-back show loses the position. So when the show was held back, this waits (bounded)
// until the window manager has framed the window, which publishes the real extents, and sets the
// position and outer size again. Without a window manager, or once the extents are cached, the
// show is immediate and nothing waits.
void ShowPlaced(wxFrame* frame, wxWindow* inner, int x, int y, int w, int h) {
  bool shown = false, moved = false;
  auto onShow = [&](wxShowEvent& e) {
    e.Skip();
    if (e.IsShown()) shown = true;
  };
  auto onMove = [&](wxMoveEvent& e) {
    e.Skip();
    moved = true;
  };
  frame->Bind(wxEVT_SHOW, onShow);
  frame->Show();
  if (!shown) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(400);
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    KeepCallerShown kept;
    auto pumpUntil = [&](auto done) {
      while (!done() && Clock::now() < deadline)
        if (!loop.Pending())
          loop.DispatchTimeout(5);
        else
          loop.Dispatch();
    };
    pumpUntil([&] { return shown; });
    if (shown) {
      // Framed: the window manager moved it (wx hears of it as a move) or reparented it into a
      // frame, which shifts the client area's place on the screen.
      const wxPoint before = inner->GetScreenPosition();
      frame->Bind(wxEVT_MOVE, onMove);
      pumpUntil([&] { return moved || inner->GetScreenPosition() != before; });
      frame->Unbind(wxEVT_MOVE, onMove);
      while (loop.Pending()) loop.Dispatch();  // the extents come with the framing
    }
    frame->SetSize(x, y, w, h);
  }
  frame->Unbind(wxEVT_SHOW, onShow);
}

Gadget* CreateWxWindow(const std::u16string& title, int x, int y, int w, int h) {
  if (!EnsureNativeToolkit()) return nullptr;
  auto* g = new Gadget;
  g->kind = GadgetKind::Window;
  g->window = g;
  g->x = x, g->y = y, g->w = w, g->h = h;
  g->text = title;
  auto* frame = new wxFrame(nullptr, wxID_ANY, ToWx(title), wxPoint(x, y), wxSize(w, h),
                            wxDEFAULT_FRAME_STYLE & ~(wxRESIZE_BORDER | wxMAXIMIZE_BOX));
  // The controls sit on one panel: a frame with a single child would stretch it over itself.
  auto* inner = new wxPanel(frame, wxID_ANY, wxPoint(0, 0), frame->GetClientSize(),
                            wxTAB_TRAVERSAL | wxBORDER_NONE);
  g->native = frame;
  g->inner = inner;
  frame->Bind(wxEVT_CLOSE_WINDOW, [g](wxCloseEvent& e) {
    if (e.CanVeto()) e.Veto();  // FreeGadget destroys it, when the caller is done with it
    Queue(GadgetEvent::WindowClose, g);
  });
  frame->Bind(wxEVT_SIZE, [g](wxSizeEvent& e) {
    e.Skip();  // the frame still fits its inner panel to the client area
    LayOutWindow(g);
  });
  auto& s = Wx();
  s.byNative[frame] = g;
  s.byNative[inner] = g;
  s.windows.push_back(g);
  ShowPlaced(frame, inner, x, y, w, h);
  return g;
}

Gadget* CreateWxChild(GadgetKind kind, const std::u16string& text, int x, int y, int w, int h,
                      Gadget* window) {
  if (!IsLiveWx(window) || window->kind != GadgetKind::Window) return nullptr;
  auto* g = new Gadget;
  g->kind = kind;
  g->window = window;
  g->x = x, g->y = y, g->w = w, g->h = h;
  wxWindow* parent = window->inner;
  wxPoint pos(x, y);
  wxSize size(std::max(1, w), std::max(1, h));
  switch (kind) {
    case GadgetKind::TextArea:
      g->native = new wxTextCtrl(parent, wxID_ANY, wxEmptyString, pos, size,
                                 wxTE_MULTILINE | wxTE_WORDWRAP | wxVSCROLL);
      break;
    case GadgetKind::Panel:
      g->native = new wxPanel(parent, wxID_ANY, pos, size, wxBORDER_NONE);
      break;
    case GadgetKind::Button: {
      g->text = text;
      auto* button = new wxButton(parent, wxID_ANY, ToWx(text), pos, size);
      FitLabel(button, size.x);
      button->Bind(wxEVT_BUTTON, [g](wxCommandEvent&) { Queue(GadgetEvent::GadgetAction, g); });
      g->native = button;
      break;
    }
    case GadgetKind::Window: delete g; return nullptr;
  }
  window->children.push_back(g);
  Wx().byNative[g->native] = g;
  return g;
}

void FreeWx(Gadget* g, Gadget*& source) {
  auto& s = Wx();
  if (!IsLiveWx(g)) return;
  std::vector<Gadget*> gone;
  if (g->kind == GadgetKind::Window) {
    gone = g->children;
    s.windows.erase(std::remove(s.windows.begin(), s.windows.end(), g), s.windows.end());
    s.byNative.erase(g->inner);
  } else {
    auto& siblings = g->window->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), g), siblings.end());
  }
  gone.push_back(g);
  for (Gadget* d : gone) s.byNative.erase(d->native);
  std::erase_if(s.events, [&](const QueuedEvent& e) {
    return std::find(gone.begin(), gone.end(), e.source) != gone.end();
  });
  if (std::find(gone.begin(), gone.end(), source) != gone.end()) source = nullptr;
  g->native->Destroy();  // a frame takes its controls with it
  for (Gadget* d : gone) delete d;
  SettleToolkit();
}

bool DesktopSize(int& w, int& h) {
  if (!EnsureNativeToolkit()) return false;
  const wxSize size = wxGetDisplaySize();
  w = size.x, h = size.y;
  return true;
}

void ClientSize(Gadget* g, int& w, int& h) {
  w = h = 0;
  if (!IsLiveWx(g)) return;
  const wxSize client = g->native->GetClientSize();
  w = client.x, h = client.y;
}

void MeasureMargins(Gadget* g) {
  if (!IsLiveWx(g) || g->kind == GadgetKind::Window) return;
  wxSize client = g->window->native->GetClientSize();
  wxRect r = g->native->GetRect();
  g->margin[0] = r.x;
  g->margin[1] = r.y;
  g->margin[2] = client.x - r.GetRight() - 1;
  g->margin[3] = client.y - r.GetBottom() - 1;
}

void SetColour(Gadget* g, int r, int g2, int b, bool background) {
  if (!IsLiveWx(g)) return;
  wxColour colour(std::clamp(r, 0, 255), std::clamp(g2, 0, 255), std::clamp(b, 0, 255));
  if (background)
    g->native->SetBackgroundColour(colour);
  else
    g->native->SetForegroundColour(colour);
  g->native->Refresh();
}

// Times New Roman where it is installed, else the nearest serif face: first those drawn to its
// metrics, so that lines wrap as they would with it. "" leaves the choice to the desktop's serif.
wxString SerifFace() {
  for (const char* face : {"Times New Roman", "Liberation Serif", "Tinos", "Nimbus Roman",
                           "TeX Gyre Termes", "DejaVu Serif", "FreeSerif"})
    if (wxFontEnumerator::IsValidFacename(face)) return face;
  return "";
}

// Family 4 is the serif family; others get the desktop's own face. Style is always 0 (plain).
void SetFont(Gadget* g, LibraryFont* font) {
  if (!font || !IsLiveWx(g)) return;
  if (!font->native) {
    wxFontInfo info(font->points > 0 ? font->points : 12);
    if (font->family == 4) {
      info.Family(wxFONTFAMILY_ROMAN);
      wxString face = SerifFace();
      if (!face.empty()) info.FaceName(face);
    }
    font->native = new wxFont(info);
  }
  g->native->SetFont(*static_cast<wxFont*>(font->native));
}

void SetText(Gadget* area, const std::u16string& text, int pos, int length) {
  wxTextCtrl* ctrl = TextCtrl(area);
  if (!ctrl) return;
  std::u16string current = AreaText(area, ctrl);
  TextRange r = ClampRange(current.size(), pos, length);
  std::u16string shown = CrLfLineEnds(current.substr(0, r.begin) + text + current.substr(r.end));
  area->showsNul = shown.find(u'\0') != std::u16string::npos;
  std::replace(shown.begin(), shown.end(), u'\0', ShownNul);
  ctrl->ChangeValue(ToWxText(shown));
}

std::u16string GetText(Gadget* area, int pos, int length) {
  wxTextCtrl* ctrl = TextCtrl(area);
  if (!ctrl) return u"";
  std::u16string current = AreaText(area, ctrl);
  TextRange r = ClampRange(current.size(), pos, length);
  return current.substr(r.begin, r.end - r.begin);
}

void Select(Gadget* area, int pos, int length) {
  wxTextCtrl* ctrl = TextCtrl(area);
  if (!ctrl) return;
  const std::u16string own = FromWx(ctrl->GetValue());
  TextRange r = ClampRange(CrLfLineEnds(own).size(), pos, length);
  ctrl->SetSelection(WxPosition(own, r.begin), WxPosition(own, r.end));
}

bool CopySelection(Gadget* area, std::string& copied) {
  wxTextCtrl* ctrl = TextCtrl(area);
  if (!ctrl) return false;
  long from = 0, to = 0;
  ctrl->GetSelection(&from, &to);
  bool any = from < to;
  if (any) {
    // The clipboard gets the CR LF form the callers built the text in.
    copied = ToUtf8(CrLfLineEnds(FromWx(ctrl->GetStringSelection())));
    CopyToClipboard(copied);
  }
  ctrl->SetFocus();
  return any;
}

void Focus(Gadget* g) {
  if (!IsLiveWx(g)) return;
  if (g->kind == GadgetKind::Window) g->native->Raise();
  g->native->SetFocus();
}

Gadget* Focused() {
  if (!wxTheApp) return nullptr;
  auto& s = Wx();
  // The focus may sit on a part of a control that wx wraps (a text area's inner view).
  for (wxWindow* w = wxWindow::FindFocus(); w; w = w->GetParent()) {
    auto it = s.byNative.find(w);
    if (it != s.byNative.end()) return it->second;
  }
  return nullptr;
}

void WaitForWxEvent(int& id, Gadget*& source) {
  auto& s = Wx();
  if (s.events.empty()) {
    if (s.windows.empty()) {
      // Nothing could ever arrive (no window, or no display): answer as if closed.
      id = GadgetEvent::WindowClose;
      return;
    }
    wxGUIEventLoop loop;
    s.activeLoop = &loop;
    {
      wxEventLoopActivator active(&loop);
      KeepCallerShown shown;
      loop.Run();
    }
    s.activeLoop = nullptr;
    if (s.events.empty()) return;
  }
  id = s.events.front().id;
  source = s.events.front().source;
  s.events.pop_front();
}

}  // namespace

void SettleToolkit() {
  wxTheApp->ProcessIdle();
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  while (loop.Pending()) loop.Dispatch();
}

void wx_backend::FillWindowEntries(NativeBackend& table) {
  table.desktopSize = DesktopSize;
  table.createWindow = CreateWxWindow;
  table.createChild = CreateWxChild;
  table.isOpen = IsLiveWx;
  table.clientSize = ClientSize;
  table.measureMargins = MeasureMargins;
  table.setColour = SetColour;
  table.setFont = SetFont;
  table.setText = SetText;
  table.getText = GetText;
  table.select = Select;
  table.copySelection = CopySelection;
  table.focus = Focus;
  table.focused = Focused;
  table.waitForEvent = WaitForWxEvent;
  table.free = FreeWx;
}

}  // namespace platform_internal
