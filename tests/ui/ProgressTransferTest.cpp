#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "engine/Engine.h"
#include "persistence/SaveHandler.h"
#include "progression/PlayerHandler.h"
#include "support/GameSceneFixture.h"
#include "ui/ProgressFile.h"
#include "ui/ProgressTransferHandler.h"

namespace kb {
namespace {

using test::GameSceneFixture;

constexpr const char* kSettings = "Canvas/SettingsWindow/Panel";

struct ProgressTransferFixture : GameSceneFixture {
    std::string Told() {
        Json state = Json::object();
        ProgressTransferHandler::Instance->ReportState(state);
        const Json& told = state["progressTransfer"]["told"];
        return told.is_null() ? "" : told.get<std::string>();
    }
    void OpenSettings() { ASSERT_TRUE(Tap("Canvas/SideMenu/Settings")); }
    std::filesystem::path Exported() { return w.dataDir() / ProgressFile::kFileName; }
};

TEST_F(ProgressTransferFixture, TheButtonsSpeakThePlayersLanguage) {
    Start("Spanish");
    OpenSettings();
    EXPECT_EQ(Label(std::string(kSettings) + "/Export/Label"), "Exportar progreso");
    EXPECT_EQ(Label(std::string(kSettings) + "/Import/Label"), "Importar progreso");
}

TEST_F(ProgressTransferFixture, AnImportWithoutAFileSaysWhereItLooked) {
    Start("English");
    OpenSettings();
    ASSERT_TRUE(Tap(std::string(kSettings) + "/Import"));
    EXPECT_EQ(Told(), "transferNoFileText");
    EXPECT_NE(Label(std::string(kSettings) + "/Toast/Text").find(Exported().string()),
              std::string::npos);
}

// The game's own export, imported later, brings the game back to it: the running game starts
// again from its loading screen, on the files of the export.
TEST_F(ProgressTransferFixture, AnImportStartsTheGameAgainOnTheExportedProgress) {
    Start("English");
    gm->playerHandler->SetMoney(321);
    OpenSettings();
    ASSERT_TRUE(Tap(std::string(kSettings) + "/Export"));
    EXPECT_EQ(Told(), "transferExportedText");
    ASSERT_TRUE(std::filesystem::exists(Exported()));
    gm->playerHandler->SetMoney(5);
    w.Seconds(6);  // an autosave writes the new wallet
    ASSERT_TRUE(Tap(std::string(kSettings) + "/Import"));
    // Loading the shop again, then the save's wait and the loading screen's.
    ASSERT_TRUE(RunWhile([] {
        auto* saves = SaveHandler::Of(GameManager::Instance);
        return !saves || !saves->gameLoaded;
    }));
    EXPECT_EQ(GameManager::Instance->playerHandler->GetMoney(), 321);
    w.Seconds(3);
    EXPECT_EQ(Told(), "transferImportedText");
    EXPECT_FALSE(w.engine().prefs().HasKey("progressImported")) << "said once";
    EXPECT_TRUE(std::filesystem::exists(w.dataDir() / "SaveGame/savegame.save.before-import"));
}

}  // namespace
}  // namespace kb
