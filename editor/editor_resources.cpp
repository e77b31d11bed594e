/*
 * Loads the editor's three fonts and eleven pictures into the handles of namespace editor, once at
 * start-up. Each load is recorded with whether it succeeded, and all failures are reported
 * together at the end. A file that fails to load leaves its handle null.
 */
#include "editor/editor_resources.h"

#include <vector>

namespace editor {

DrawFont* ArFont16 = nullptr;
DrawFont* AriFont13 = nullptr;
DrawFont* ArbFont15 = nullptr;

Image* ImgPlate = nullptr;
Image* ImgChoiceOff = nullptr;
Image* ImgChoiceOn = nullptr;
Image* ImgBorderLeft = nullptr;
Image* ImgBorderRight = nullptr;
Image* ImgBorderTop = nullptr;
Image* ImgBorderBottom = nullptr;
Image* ImgCornerTopLeft = nullptr;
Image* ImgCornerTopRight = nullptr;
Image* ImgCornerBottomLeft = nullptr;
Image* ImgCornerBottomRight = nullptr;

}  // namespace editor

using namespace editor;

void LoadEditorResources() {
  constexpr int Smoothed = 4;
  // This holds every file tried, in load order, with its success, for the single report at the
  // end.
  std::vector<ResourceLoad> tried;
  // This is shared by the three font loads, so each one uses the same Smoothed argument and is
  // recorded the same way.
  auto font = [&tried](const char16_t* file, int size) {
    DrawFont* loaded = LoadDrawFont(file, size, Smoothed);
    tried.push_back({file, loaded != nullptr});
    return loaded;
  };
  auto picture = [&tried](const char16_t* file) {
    Image* loaded = LoadImageFile(file, -1);
    tried.push_back({file, loaded != nullptr});
    return loaded;
  };
  ArFont16 = font(u"images/ar.lif", 16);
  AriFont13 = font(u"images/ari.lif", 13);
  ArbFont15 = font(u"images/arb.lif", 15);

  // No mask colour is set, so black is the transparent colour of these pictures.
  ImgPlate = picture(u"images/boutonexport.lif");
  ImgChoiceOff = picture(u"images/bouton1b.lif");
  ImgChoiceOn = picture(u"images/bouton2b.lif");
  ImgBorderLeft = picture(u"images/borduregauche.lif");
  ImgBorderRight = picture(u"images/borduredroite.lif");
  ImgBorderTop = picture(u"images/bordurehaut.lif");
  ImgBorderBottom = picture(u"images/bordurebas.lif");
  ImgCornerTopLeft = picture(u"images/coinhautgauche.lif");
  ImgCornerTopRight = picture(u"images/coinhautdroit.lif");
  ImgCornerBottomLeft = picture(u"images/coinbasgauche.lif");
  ImgCornerBottomRight = picture(u"images/coinbasdroite.lif");
  // This runs only after every load, so one console report names all the files that failed, not
  // just the first.
  ReportUnloadedResources("Borvexan", "the editor", tried);
}
