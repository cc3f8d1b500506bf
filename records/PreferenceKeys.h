#pragma once

namespace kb {

// Names of the stored preferences, in one place so every reader and writer agrees on them.
// Flags are tested by the key's existence; only isGameMute is compared with 1.
struct PreferenceKeys {
    static constexpr const char* currentLanguage = "CurrentLanguage";  // text: a Translations name
    static constexpr const char* rateUs = "rateUS";                    // int
    static constexpr const char* isGameMute = "isGameMute";            // int: 1 muted, 0 not
    static constexpr const char* musicVolume = "musicVolume";          // float
    static constexpr const char* sfxVolume = "sfxVolume";              // float
    static constexpr const char* voicesVolume = "voicesVolume";        // float
    static constexpr const char* tutorial = "tutorial";                // int
    static constexpr const char* tutorialAdminWindow = "tutorialAdminWindow";          // int
    static constexpr const char* tutorialPurchaseWindow = "tutorialPurchaseWindow";    // int
    static constexpr const char* tutorialCustomizeWindow = "tutorialCustomizeWindow";  // int
    // int: the scenery shop tutorial's gift has been credited (it is given once)
    static constexpr const char* tutorialPurchaseGift = "tutorialPurchaseGift";
    static constexpr const char* gameDifficulty =
        "gameDifficulty";  // int: 0 easy, 1 normal, 2 hard
    static constexpr const char* dontShowNewsScreenAgain = "dontShowNewsScreenAgain";  // int
    // int: 1 when the player last switched the window to fullscreen with F11, 0 when back
    static constexpr const char* fullscreen = "fullscreen";
    // int: present while the browser refuses to keep the game's storage (it may clear it)
    static constexpr const char* storageNotKept = "storageNotKept";
    // int: the settings window has said so once
    static constexpr const char* storageNotKeptTold = "storageNotKeptTold";
    // int: present from an import of progress until the restarted game has said so
    static constexpr const char* progressImported = "progressImported";
};

}  // namespace kb
