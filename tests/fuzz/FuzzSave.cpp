// Reads any text as a save file and applies it to a running shop: the reader, the entry parsers
// and every restore step. What the shop then writes must read back whole: no member is a problem.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "persistence/SaveHandler.h"
#include "support/ShopWorld.h"

namespace {

struct Shop {
    kb::test::TempDir assets;
    kb::test::Catalogue catalogue{assets};
    std::unique_ptr<kb::test::ShopWorld> shop;
    kb::SaveHandler* saves = nullptr;

    Shop() {
        catalogue.Item("Gohan", kb::BentoParts::Carbs, 4);
        catalogue.Item("Ramen", kb::BentoParts::Carbs, 6, false);
        catalogue.Administrator("Amiru", "Gohan");
        catalogue.Administrator("Oburo", "Ramen", false);
        shop = std::make_unique<kb::test::ShopWorld>(assets);
        saves = &shop->world.root().CreateChild("saves").AddComponent<kb::SaveHandler>();
        shop->gm.saveHandler = saves;
        shop->Start();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Log::SetQuiet(true);
    static Shop shop;
    std::vector<std::string> problems;
    auto save =
        kb::Save::FromText(std::string(reinterpret_cast<const char*>(data), size), &problems);
    if (!save) return 0;
    shop.saves->Apply(*save);
    save->EntriesMissingFrom(shop.saves->CurrentSave());
    problems.clear();
    if (!kb::Save::FromText(shop.saves->CurrentSave().ToText(), &problems) || !problems.empty())
        __builtin_trap();
    return 0;
}
