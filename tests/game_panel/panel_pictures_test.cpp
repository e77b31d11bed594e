// Pictures of the panel for looking at, written only when QUENZARI_PANEL_SHOTS names a folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/game_main.h"
#include "game/options_plate.h"
#include "game/panel_menus.h"
#include "game/resources.h"
#include "game/series.h"
#include "game/settings.h"
#include "game/top_boxes.h"
#include "game/letter_panel.h"
#include "game/input_dispatch.h"
#include "phonics/phonics_state.h"
#include "platform/test_mode.h"

namespace {

void StartWith(const std::filesystem::path& documents, int width, int height, int columns, bool decor)
{
    std::filesystem::create_directories(documents / "Quenzari");
    std::ofstream prefs(documents / "Quenzari" / "preferences.txt", std::ios::binary);
    prefs << "largeur\r\n" << width << "\r\nhauteur\r\n" << height << "\r\ncolonnes\r\n" << columns
          << "\r\ndecor\r\n" << (decor ? "oui" : "non") << "\r\nsaut\r\n0\r\nediteur\r\n\r\n";
    prefs.close();
    TestModeConfig config;
    config.documentsFolder = documents.string();
    TestModeBegin(config);
    ASSERT_TRUE(StartUpThroughLoadingScreen());
    FinishStartUp();
}

void Shot(const std::filesystem::path& folder, const std::string& name)
{
    EXPECT_TRUE(TestSavePng(TestReadCanvas(), (folder / (name + ".png")).string()));
}

}  // namespace

TEST(PanelPictures, Write)
{
    const char* out = std::getenv("QUENZARI_PANEL_SHOTS");
    if (!out || !*out)
        GTEST_SKIP() << "set QUENZARI_PANEL_SHOTS to a folder to write the pictures";
    const std::filesystem::path folder(out);
    std::filesystem::create_directories(folder);
    const std::filesystem::path documents = folder / "documents";

    for (int columns : {4, 8}) {
        for (bool decor : {true, false}) {
            StartWith(documents, 960, 680, columns, decor);
            const std::string tag = std::to_string(columns) + (decor ? "-decor" : "-plain");
            for (int k = 0; k < 59; k += 3)
                (k < 29 ? ConsonantFlags[k] : VowelFlags[k - 29]) = 1;
            RClusters = InverseFirstSyllable = 1;
            DisplayTime = 0.0f;
            ClearCanvas();
            SetDrawColour(255, 255, 255);
            DrawImageFrame(SceneImage, PanelWidth, 0, 0);
            DrawMenuPanel();
            DrawTopRightBoxes();
            Shot(folder, "panel-" + tag);

            DisplayTime = 2.0f;
            ModeMenuOpen = 1;
            HideScore = 1;
            ShowChrono = 1;
            DrawMenuPanel();
            Shot(folder, "mode-menu-" + tag);
            ModeMenuOpen = 0;
            ItemMenuOpen = 1;
            DrawMenuPanel();
            Shot(folder, "item-menu-" + tag);
            ItemMenuOpen = 0;

            CurrentItem = u"balo";
            ItemShowing = 0;
            OptionsPanelOpen = 1;
            OptionsPressed = 3;
            ClearCanvas();
            SetDrawColour(255, 255, 255);
            DrawImageFrame(SceneImage, PanelWidth, 0, 0);
            DrawImageFrame(ReadingFrameImage, PanelWidth + 30, WindowHeight / 2 - 144, 0);
            DrawMenuPanel();
            SetDrawColour(255, 255, 255);
            DrawFontCasePlate();
            DrawScoreOrChrono();
            DrawItemNumberBox();
            Shot(folder, "plate-open-" + tag);
            OptionsPanelOpen = 0;
            OptionsHover = 1;
            ClearCanvas();
            DrawImageFrame(SceneImage, PanelWidth, 0, 0);
            DrawFontCasePlate();
            Shot(folder, "plate-closed-hover-" + tag);
            OptionsHover = 0;
        }
    }
}
