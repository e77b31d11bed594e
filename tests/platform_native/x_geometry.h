// A window as the X server and the window manager see it, read with xwininfo and xprop, for the
// tests that check where real windows stand on a screen of their own.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace x_geometry {

inline std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    pclose(p);
  }
  return out;
}

inline int Field(const std::string& text, const std::string& label) {
  size_t at = text.find(label);
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + label.size());
}

// The client window's place and size, and the frame extents the window manager publishes (none
// without one).
struct XGeometry {
  int x = -1, y = -1, width = -1, height = -1;
  int left = 0, right = 0, top = 0, bottom = 0;
  bool viewable = false;
  // The same place, size and top frame: the window manager has stopped moving it.
  bool operator==(const XGeometry& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height && top == o.top;
  }
};

// The window of that title (a title without quotes).
inline XGeometry Query(const std::string& title) {
  XGeometry g;
  std::string info = Run("xwininfo -name '" + title + "' 2>/dev/null");
  g.x = Field(info, "Absolute upper-left X:");
  g.y = Field(info, "Absolute upper-left Y:");
  g.width = Field(info, "Width:");
  g.height = Field(info, "Height:");
  g.viewable = info.find("IsViewable") != std::string::npos;
  std::string extents = Run("xprop -name '" + title + "' _NET_FRAME_EXTENTS 2>/dev/null");
  size_t eq = extents.find(" = ");
  if (eq != std::string::npos)
    std::sscanf(extents.c_str() + eq + 3, "%d, %d, %d, %d", &g.left, &g.right, &g.top, &g.bottom);
  return g;
}

}  // namespace x_geometry
