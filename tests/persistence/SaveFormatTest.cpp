/*
 * Pins the text of the save file to one long literal, in both directions. One test plays a shop
 * forward with PlayALongWhile and compares the text of its current save with the literal. The
 * other puts the literal on disk, starts the shop and expects the same text from the running game
 * and from the file after an autosave. Both compare the whole text, so a change in member order,
 * spacing, a record name or a step of the played progress fails here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "administrators/Administrator.h"
#include "administrators/AdministratorHandler.h"
#include "engine/Files.h"
#include "gallery/GalleryHandler.h"
#include "persistence/SaveHandler.h"
#include "progression/FoodMenuHandler.h"
#include "progression/Inventory.h"
#include "progression/PlayerHandler.h"
#include "scenery/ScenaryCustomizableObject.h"
#include "scenery/ScenaryCustomizationHandler.h"
#include "scenery/ScenaryCustomizationUI.h"
#include "support/GameSceneFixture.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// The shipped shop with a long-played progress in every list of the save.
struct SaveFormat : test::GameSceneFixture {
    // Dereferences what Of finds for gm without a check, so the tests call it after Start.
    SaveHandler& Saves() { return *SaveHandler::Of(gm); }

    // Unlocks records by stride, not by name, so the lists of the save get some records and leave
    // others out. Needs a started shop, since it walks the lists of the handlers. The choice of
    // administrator and of scenery comes after the unlocks it draws on.
    void PlayALongWhile() {
        gm->playerHandler->SetMoney(48213);
        gm->playerHandler->SetXP(31000);
        const auto& items = *gm->inventory->itemsList;
        for (std::size_t i = 0; i < items.size(); i += 2)
            gm->inventory->UnlockItemNoEvent(items[i].get());
        AdministratorHandler& roster = *gm->administratorHandler;
        for (std::size_t i = 0; i < roster.administrators.size(); i += 3) {
            Administrator* admin = roster.administrators[i];
            roster.UnlockAdministrator(admin);
            roster.UnlockAdministratorOutfit(admin, static_cast<int>(i % 3));
        }
        // Index 3 has outfit 0 from the loop and gets outfit 2 here, which gives the literal its
        // one mixed entry, "0:True|1:False|2:True|" for Velim. Needs at least four administrators.
        roster.UnlockAdministratorOutfit(roster.administrators[3], 2);
        // No call here selects an outfit, yet the literal has selectedAdminOutfit 2: the outfit
        // unlocked last is the one being worn.
        roster.SetAdiministrator(roster.administrators[3]);
        for (std::size_t s = 0; s < gm->galleryHandler->pictures.size(); s += 2)
            for (auto picture : gm->galleryHandler->pictures[s]->pictures) {
                // The parity of the name's last character picks the picture: '2' is 50 in ASCII,
                // so TomakiMemory2 is unlocked, while '1' is 49 and stays locked. The loop
                // variable is a copy, so the flag reaches the handler through UpdatePicture.
                picture.isUnlocked = picture.picture.back() % 2 == 0;
                gm->galleryHandler->UpdatePicture(picture);
            }
        ScenaryCustomizationHandler& scenery = *gm->scenaryCustomizationHandler;
        const auto& records = *scenery.scenaryObjects;
        for (std::size_t i = 1; i < records.size(); i += 3)
            scenery.UnlockObjectNoEvent(records[i].get());
        // Sets each unlocked record of a slot's category in turn, so the last one stays: the
        // literal unlocks TileCounter and WoodCounter and has WoodCounter selected. Null slots and
        // slots without a builder are passed over.
        for (ScenaryCustomizableObject* slot :
             gm->scenaryCustomizationUI->scenaryCustomizableObjects)
            if (slot && slot->GetSCSOBuilder())
                for (const auto& record :
                     scenery.GetItemsInCategory(slot->GetSCSOBuilder()->category))
                    if (record->isUnlocked) slot->SetSCSOBuilder(record);
        gm->foodMenuHandler->SetFoodMenu(FoodMenuTypes::Korean);
    }
};

// What the game writes for that progress, byte for byte: the file players already have.
const std::string kLongPlayedSave = R"save({
  "playerMoney": 48213,
  "playerXP": 31000,
  "playerLevel": 61,
  "selectedAdmin": "Velim(Clone)",
  "selectedAdminOutfit": 2,
  "selectFoodMenu": "Korean",
  "itemsUnlocked": [
    "CurryRice,True",
    "Gohan,True",
    "Onigiri,True",
    "Ramen,True",
    "FortuneCookie,True",
    "Mooncake,True",
    "Goguma,True",
    "Japchae,True",
    "Ebifurai,True",
    "Karaage,True",
    "Narutomaki,True",
    "Sushi,True",
    "GingerCrab,True",
    "Jiaozi,True",
    "Galbi,True",
    "Ojingeo,True",
    "Broccoli,True",
    "Carrot,True",
    "Cucumber,True",
    "Eggplant,True",
    "BokChoy,True",
    "Shiitake,True",
    "Gochu,True",
    "Maneul,True",
    "AppleJuice,True",
    "Hojicha,True",
    "Matcha,True",
    "MelonSoda,True",
    "Milk,True",
    "BubbleTea,True",
    "MangoJuice,True",
    "BarleyTea,True",
    "StrawberryMilk,True"
  ],
  "galleryPicturesUnlocked": [
    "TomakiMemory2,True",
    "TomakiMemory4,True",
    "OburoMemory2,True",
    "OburoMemory4,True",
    "SorafuMemory2,True",
    "SorafuMemory4,True",
    "AmiruMemory2,True",
    "AmiruMemory4,True",
    "MomoChiriMemory2,True",
    "MomoChiriMemory4,True"
  ],
  "administratorsUnlocked": [
    "Tomaki(Clone),True",
    "Velim(Clone),True",
    "Amiru(Clone),True",
    "Esuka(Clone),True"
  ],
  "administratorsOutfitsUnlocked": [
    "Tomaki(Clone)-0:True|1:False|2:False|",
    "Velim(Clone)-0:True|1:False|2:True|",
    "Amiru(Clone)-0:True|1:False|2:False|",
    "Esuka(Clone)-0:True|1:False|2:False|"
  ],
  "scenaryCustomizationUnlocked": [
    "LacquerBento(Clone),True",
    "PolkaBento(Clone),True",
    "ClassicRegister(Clone),True",
    "RetroRegister(Clone),True",
    "TileCounter(Clone),True",
    "WoodCounter(Clone),True",
    "BambooCupHolder(Clone),True",
    "MugRack(Clone),True",
    "BlueCurtains(Clone),True",
    "PinkCurtains(Clone),True",
    "PottedPlant(Clone),True",
    "RedHashi(Clone),True",
    "WoodenHashi(Clone),True",
    "CheckNapkin(Clone),True",
    "WhiteNapkin(Clone),True",
    "PlantShelf(Clone),True",
    "SnackShelf(Clone),True",
    "GinghamCloth(Clone),True",
    "PlainCloth(Clone),True",
    "ArchWindow(Clone),True",
    "SquareWindow(Clone),True",
    "Bunting(Clone),True",
    "PaperLanterns(Clone),True",
    "Seaside(Clone),True",
    "TownStreet(Clone),True"
  ],
  "scenaryCustomizationSelectedObjects": [
    "WorldBackground,TownStreet(Clone)",
    "Window,SquareWindow(Clone)",
    "Curtains,PinkCurtains(Clone)",
    "WindowDecoration,PaperLanterns(Clone)",
    "Counter,WoodCounter(Clone)",
    "TableCloth,PlainCloth(Clone)",
    "CashRegister,RetroRegister(Clone)",
    "Retail,SnackShelf(Clone)",
    "CupHolder,MugRack(Clone)",
    "Decoration,PottedPlant(Clone)",
    "Napkin,WhiteNapkin(Clone)",
    "Hashi,WoodenHashi(Clone)",
    "Bento,PolkaBento(Clone)"
  ]
}
)save";

TEST_F(SaveFormat, ALongPlayedProgressIsWrittenAsItAlwaysWas) {
    Start("English");
    PlayALongWhile();
    // The literal ends with a line break after its closing brace, and that counts too.
    EXPECT_EQ(Saves().CurrentSave().ToText(), kLongPlayedSave);
}

TEST_F(SaveFormat, ALongPlayedSaveIsReadBackWhole) {
    fs::create_directories(w.dataDir() / "SaveGame");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Start lets the game load it.
    std::ofstream(w.dataDir() / "SaveGame" / "savegame.save") << kLongPlayedSave;
    Start("English");
    EXPECT_EQ(Saves().CurrentSave().ToText(), kLongPlayedSave);
    // Long enough for one autosave, which comes after 5 s and waits 0.5 s more.
    w.Seconds(6);
    EXPECT_EQ(ReadFile(w.dataDir() / "SaveGame" / "savegame.save"), kLongPlayedSave);
    // A copy kept aside would mean that the load found something wrong with the literal.
    EXPECT_FALSE(fs::exists(w.dataDir() / "SaveGame" / "savegame.save.unreadable"));
}

}  // namespace
}  // namespace kb
