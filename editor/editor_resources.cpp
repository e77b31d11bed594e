#include "editor/editor_resources.h"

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
  ArFont16 = LoadDrawFont(u"images/ar.lif", 16, Smoothed);
  AriFont13 = LoadDrawFont(u"images/ari.lif", 13, Smoothed);
  ArbFont15 = LoadDrawFont(u"images/arb.lif", 15, Smoothed);

  // No mask colour is set, so black is the transparent colour of these pictures.
  ImgPlate = LoadImageFile(u"images/boutonexport.lif", -1);
  ImgChoiceOff = LoadImageFile(u"images/bouton1b.lif", -1);
  ImgChoiceOn = LoadImageFile(u"images/bouton2b.lif", -1);
  ImgBorderLeft = LoadImageFile(u"images/borduregauche.lif", -1);
  ImgBorderRight = LoadImageFile(u"images/borduredroite.lif", -1);
  ImgBorderTop = LoadImageFile(u"images/bordurehaut.lif", -1);
  ImgBorderBottom = LoadImageFile(u"images/bordurebas.lif", -1);
  ImgCornerTopLeft = LoadImageFile(u"images/coinhautgauche.lif", -1);
  ImgCornerTopRight = LoadImageFile(u"images/coinhautdroit.lif", -1);
  ImgCornerBottomLeft = LoadImageFile(u"images/coinbasgauche.lif", -1);
  ImgCornerBottomRight = LoadImageFile(u"images/coinbasdroite.lif", -1);
}
