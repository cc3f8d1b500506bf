#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "engine/StateReporter.h"
#include "records/Enumerations.h"
#include "records/ItemSOBuilder.h"
#include "records/SCSOBuilder.h"

namespace kb {

class Image;
class Node;
class RelaxedBentoObject;
class RelaxedBentoSlot;

// The relaxed bentos: free-form bentos made in the relaxed window (the CHILL scene) from the
// unlocked food, decorated with scenery, kept in a row of slots and stored in their own file;
// now and then one is sold at the end of a shop day.
class RelaxedBentoHandler : public Component,
                            public SingleInstance<RelaxedBentoHandler>,
                            public StateReporter {
public:
    // The file's records, written in this member order.
    struct ItemsInBento {
        std::string itemName;
        std::int32_t bentoCategory = 0;
    };
    struct CustomizationInBento {
        std::string itemName;
        std::int32_t category = 0;
    };
    struct BentoSlot {
        std::int32_t slotID = 0;
        std::vector<ItemsInBento> foodsInBento;
        std::vector<CustomizationInBento> customizationInBento;
    };
    struct BentoSlotSctruct {
        std::vector<BentoSlot> bentoSlots;

        std::string ToText() const;
        // The collection in a text, or nothing when the text is not one. Whole numbers may be
        // written as 1.0, an absent category is allowed (kOwnCategory for a decoration); a slot
        // or entry that cannot be read is skipped with a log line, and `lossy`, when given, says
        // whether there was any.
        static std::optional<BentoSlotSctruct> FromText(const std::string& text,
                                                        bool* lossy = nullptr);
    };

    static constexpr const char* kFolder = "SaveGame";
    // A decoration read without a category: it decorates the part its own record names.
    static constexpr std::int32_t kOwnCategory = -1;

    float chancesToSell = 20;              // scene-set: percent chance of a sale at a day's end
    Node* defaultBentoTemplate = nullptr;  // scene-set: its images give the default decorations
    Node* relaxedBentoWindow = nullptr;    // scene-set
    Node* makeBentoWindow = nullptr;       // scene-set
    Node* bentoPosition = nullptr;         // scene-set: the bento being made stands here
    Node* customizationContent = nullptr;  // scene-set: the scenery buttons while chilling
    std::vector<RelaxedBentoSlot*> bentoSlots;  // scene-set, in display order
    std::vector<RelaxedBentoSlot*> slotsWithBentos;
    int currentSlotID = 0;
    RelaxedBentoObject* currentBento = nullptr;
    Node* itemsButtonsWindow = nullptr;         // scene-set: the shop's food buttons
    Node* originalItemsButtonsPlace = nullptr;  // scene-set
    int originalItemsButtonsPlaceChildIndex = 4;
    Node* childWindowItemsButtonsPlace = nullptr;  // scene-set
    std::shared_ptr<SCSOBuilder> bentoDefault, napkinDefault, hashiDefault, drinkHolderDefault;
    std::string tempPath;
    std::string path;
    std::string tempSavePath;
    std::string saveName = "RelaxedBentos.save";
    // Differs from the save game's and the mini room's temporary files in the same folder.
    std::string tempSaveName = "RelaxedBentosTemp.save";
    bool hasAlreadyLoaded = false;

    ~RelaxedBentoHandler() override { UnregisterInstance(this); }
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    void ChangeRelaxedBentoWindowState(bool open);
    void MakeBento(RelaxedBentoObject* bento, int slotID);
    void DoneMakingBento();
    bool HasItemsInBento() const { return HasItemsInBento(currentBento); }
    static bool HasItemsInBento(const RelaxedBentoObject* bento);
    RelaxedBentoSlot* GetBentoSlot(int slotID) const;
    // Decorates the bento being made with a scenery object of a bento category.
    void CustomizeRelaxedBento(ScenaryObjectCategory category,
                               const std::shared_ptr<SCSOBuilder>& sCSOBuilder);
    // Whether a day's end with this draw from 0 to 99 sells a bento: the draw is at most the
    // chance, so a chance of 20 sells 21 times in 100.
    static bool SaleDrawSells(float chancesToSell, int draw) {
        return !(chancesToSell < static_cast<float>(draw));
    }
    void SellRandomBento();
    void Instance_onGameStateChanged(Component* sender, const GameManager::GameStateChanged& e);
    void SaveBentos();
    Routine LoadBentosRoutine();
    void LoadBentos();
    static void SetBentoImages(const std::shared_ptr<SCSOBuilder>& sCSOBuilder,
                               ScenaryObjectCategory category, RelaxedBentoObject& bento);
    static std::vector<ItemsInBento> GetItemsInBento(const RelaxedBentoObject& bento);
    static CustomizationInBento GetCustomizationInBento(const SCSOBuilder* sCSOBuilder);

    RelaxedBentoObject* CurrentBento() const { return currentBento; }
    Node* CustomizationContent() const { return customizationContent; }

    void ReportState(Json& state) const override;

private:
    // The image a scenery category decorates; null for the categories a bento does not have.
    static Image* ImageFor(ScenaryObjectCategory category, const RelaxedBentoObject& bento);
    BentoSlot SlotRecord(const RelaxedBentoSlot& slot) const;
    // False when some of the record names what this game does not have (it is skipped).
    bool ApplySlot(const BentoSlot& record);
    // Whether one of the bento's images shows the decoration already.
    static bool Shows(const RelaxedBentoObject& bento, const CustomizationInBento& look);
    // Every slot emptied, its bento hidden with the default decorations.
    void EmptySlots();
    void RecordSlot(RelaxedBentoSlot* slot);
    void ForgetSlot(RelaxedBentoSlot* slot);
    void ResetDecorations(RelaxedBentoObject& bento) const;
    void ListenToItemButtons(bool listen);

    bool keepOriginal_ = false;  // the file read holds what the next write leaves out
    FileWatch file_;             // written again when it goes
    Random random;
    Subscription stateChanged_, decorationChosen_;
    std::vector<Subscription> itemButtons_;
};

}  // namespace kb
