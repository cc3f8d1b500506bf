// Reads any text as a translation table and copies its texts into the typed texts.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "engine/Log.h"
#include "i18n/TranslationHandler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Log::SetQuiet(true);
    std::map<std::string, std::string> texts;
    std::string error;
    kb::TranslationHandler::ReadTableText(
        std::string(reinterpret_cast<const char*>(data), size),
        [&](const std::string& key, const std::string& text) { texts.insert_or_assign(key, text); },
        error);
    kb::GameText game;
    for (const kb::GameText::Key& key : kb::GameText::Keys())
        if (auto it = texts.find(std::string(key.name)); it != texts.end())
            game.*key.field = it->second;
    return 0;
}
