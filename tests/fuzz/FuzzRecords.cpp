// Reads any text as a catalogue record file, as each kind of record.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "records/AdministratorSOBuilder.h"
#include "records/AdministratorSoundSOBuilder.h"
#include "records/CustomerSOBuilder.h"
#include "records/GalleryPictureSOBuilder.h"
#include "records/ItemSOBuilder.h"
#include "records/MiniRoomObjectFactory.h"
#include "records/RecordCatalog.h"
#include "records/SCSOBuilder.h"
#include "support/TestWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kb::Log::SetQuiet(true);
    static kb::test::TempDir records;
    // Replaces the text of the last run under the one name that the lookups below ask for.
    std::ofstream(records.path() / "Fuzz.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Store and catalogue are built anew for each input, so nothing they may hold from an earlier
    // text can answer for this one.
    kb::ContentStore store(records.path());
    kb::RecordCatalog catalog(store);
    // Seven record kinds read the same file. The first SceneError ends the block, so a later kind
    // is tried when the earlier ones accept the text. Other exception types are not caught and end
    // the process, which the fuzzer records as a crash.
    try {
        catalog.Definition<kb::ItemSOBuilder>("Fuzz");
        catalog.Definition<kb::CustomerSOBuilder>("Fuzz");
        catalog.Definition<kb::AdministratorSOBuilder>("Fuzz");
        catalog.Definition<kb::AdministratorSoundSOBuilder>("Fuzz");
        catalog.Definition<kb::GalleryPictureSOBuilder>("Fuzz");
        catalog.Definition<kb::SCSOBuilder>("Fuzz");
        catalog.Definition<kb::MiniRoomObjectFactory>("Fuzz");
    } catch (const kb::SceneError&) {
        // A record that cannot be read is reported by name: the expected way out.
    }
    return 0;
}
