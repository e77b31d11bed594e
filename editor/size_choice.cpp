/*
 * When the window-size plate is clicked, its press animation runs and the size picker opens at
 * SizerFrameSize. The picker calls OnSizeChosen with the confirmed outer size, which updates
 * Values and remembers the size for next time.
 */
#include "editor/size_choice.h"

#include "editor/editor_screen.h"
#include "platform/platform.h"

namespace editor {

FrameSize SizerFrameSize = {780, 540};

}  // namespace editor

using namespace editor;

int MultipleOf8AtOrBelow(int v) {
  // Adding 8 keeps the remainder non-negative. For -5, -5 % 8 is -5, which gives 3, and the result
  // is -8.
  const int below = ((v % 8) + 8) % 8;
  return v - below;
}

void OnSetDimensionsButton() {
  PressAnimation(DimensionsButton);
  SizePickerLayout layout;
  layout.title = u"Réglez la fenêtre à la taille désirée, puis validez les réglages.";
  layout.width = SizerFrameSize.width;
  layout.height = SizerFrameSize.height;
  layout.minWidth = 780;
  layout.minHeight = 530;
  layout.buttonLabel = u"Cliquez ici pour valider";
  layout.buttonX = 262;
  layout.buttonY = 174;
  layout.buttonWidth = 256;
  layout.buttonHeight = 128;
  RunSizePicker(layout, OnSizeChosen);
}

void OnSizeChosen(int outerWidth, int outerHeight) {
  // The borders and title bar of a frame on the desktop the preferences were made for.
  Values.WindowWidth = outerWidth - 12;
  Values.WindowHeight = outerHeight - 32;
  // The values are drawn here before they are lowered to multiples of 8.
  DrawEditorValues();
  Values.WindowWidth = MultipleOf8AtOrBelow(Values.WindowWidth);
  Values.WindowHeight = MultipleOf8AtOrBelow(Values.WindowHeight);
  SizerFrameSize = {outerWidth, outerHeight};
}
