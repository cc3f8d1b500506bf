#include <gtest/gtest.h>

#include "progression/ItemDisplayName.h"

namespace kb {
namespace {

// Purchase dialogs name foods, decorations and room objects by their record names.
TEST(DisplayName, ReadsRecordNamesAsWords) {
    struct Case {
        const char* record;
        const char* shown;
    } cases[] = {{"CurryRice", "Curry Rice"}, {"CheckNapkin(Clone)", "Check Napkin"},
                 {"Gohan", "Gohan"},          {"", ""},
                 {"TV(Clone)(Clone)", "T V"}, {"Sofa Bed", "Sofa Bed"}};
    for (const auto& c : cases) EXPECT_EQ(DisplayName(c.record), c.shown) << c.record;
}

}  // namespace
}  // namespace kb
