// The loading screen of start-up, which pre-renders the static parts of the display into pictures.
#pragma once

// The bar's fill at stages 1 to 5.
constexpr int LoadingBarFill[5] = {6, 56, 116, 176, 237};

// One frame of the loading screen at stage 1 to 5, presented with vertical sync.
void DrawLoadingScreen(int stage);
// Fills LeftPanelImage, the four button sets, ReadingFrameImage and SceneImage; reads no input.
void BuildStartScreen();
