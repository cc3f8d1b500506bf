/*
 * Checks how Assets finds files by bare name: a picture whose content has not arrived yet, and two
 * files that share a name. A platform double decides what counts as arrived and supplies the
 * picture, so the files on disk can stay empty. Each test builds its own temporary folder before
 * it creates the Assets over it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "support/TestWorld.h"

namespace kb {
namespace {

namespace fs = std::filesystem;

// Pictures of 4 x 2 pixels, the left half clear, whose files may still be on their way.
class ArrivingPlatform : public NullPlatform {
public:
    // The test moves a file from coming to arrived by editing this set; nothing else marks the
    // change.
    std::set<fs::path> arriving;
    int decoded = 0;

    bool ContentArriving(const fs::path& path) const override { return arriving.contains(path); }
    std::optional<ImageSize> ReadImageSize(const fs::path& path) override {
        // The check sits in the double itself, so a read that comes too early fails the test
        // wherever it was made.
        EXPECT_FALSE(ContentArriving(path)) << "a file still to come is not read";
        return ImageSize{4, 2};
    }
    std::optional<DecodedImage> DecodeImage(const fs::path& path) override {
        EXPECT_FALSE(ContentArriving(path)) << "a file still to come is not read";
        ++decoded;
        // One alpha byte per pixel, row by row: two clear, then two opaque, in both rows.
        return DecodedImage{4, 2, {0, 0, 255, 255, 0, 0, 255, 255}};
    }
};

TEST(AssetsTest, APictureStillToComeIsReadOnceItHasArrived) {
    test::TempDir dir;
    std::ofstream(dir.path() / "Later.png");  // the page's empty placeholder
    ArrivingPlatform platform;
    Assets assets(dir.path());
    assets.SetPlatform(&platform);
    platform.arriving.insert(dir.path() / "Later.png");

    LogCapture log;
    const Sprite* later = assets.GetSprite("Later");
    ASSERT_NE(later, nullptr) << "known by name before it arrives";
    EXPECT_EQ(later->width, 0);
    later->DecodePixels();
    EXPECT_EQ(platform.decoded, 0);
    EXPECT_FLOAT_EQ(later->AlphaAt(0.1f, 0.5f), 1) << "hit everywhere while it is on its way";

    platform.arriving.clear();
    // Asking again is what fills in the size. The address must not change, since callers may hold
    // the pointer from before.
    EXPECT_EQ(assets.GetSprite("Later"), later) << "the same sprite, now sized";
    EXPECT_EQ(later->width, 4);
    EXPECT_EQ(later->height, 2);
    // At 0.1 of a width of 4 the point falls in column 0, which is clear; at 0.9 it falls in
    // column 3, which is opaque.
    EXPECT_FLOAT_EQ(later->AlphaAt(0.1f, 0.5f), 0);
    EXPECT_FLOAT_EQ(later->AlphaAt(0.9f, 0.5f), 1);
    later->DecodePixels();
    EXPECT_EQ(platform.decoded, 1) << "decoded once";
    EXPECT_FALSE(log.Contains("Later", LogLevel::Warning)) << "waiting for a file is no fault";
}

// Paths are compared folder by folder. As plain text "a-b/Pick.ttf" comes before "a/Pick.ttf", but
// the folder "a" sorts before "a-b", so the second wins. Depth does not count: "a/z" beats "b".
TEST(AssetsTest, OfTwoNamesakesTheFirstPathNameByNameWins) {
    // Folder names that sort before their own prefix as plain text ('-' and '.' come before '/').
    struct Case {
        std::vector<std::string> files;
        std::string winner;
    };
    const Case cases[] = {
        {{"a-b/Pick.ttf", "a/Pick.ttf"}, "a/Pick.ttf"},
        {{"a.b/Pick.ttf", "a/x/Pick.ttf"}, "a/x/Pick.ttf"},
        {{"b/Pick.ttf", "a/z/Pick.ttf"}, "a/z/Pick.ttf"},
        {{"ab/Pick.ttf", "a/b/Pick.ttf"}, "a/b/Pick.ttf"},
    };
    for (const Case& c : cases) {
        test::TempDir dir;
        for (const std::string& file : c.files) {
            fs::create_directories((dir.path() / file).parent_path());
            std::ofstream(dir.path() / file);
        }
        // Set up before the Assets, so the warning is caught whether it comes while the folder is
        // scanned or at the lookup.
        LogCapture log;
        Assets assets(dir.path());
        auto found = assets.FontPath("Pick");
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, dir.path() / c.winner);
        EXPECT_TRUE(log.Contains("Two assets are named", LogLevel::Warning));
    }
}

}  // namespace
}  // namespace kb
