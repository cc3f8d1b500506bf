/*
 * Passes addresses to the platform, checking the one read from the settings first.
 */
#include "rewards/OpenLink.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace kb {

void OpenLink::OpenTheLink(const std::string& link) {
    engine().platform().OpenUrl(link);
}

void OpenLink::OpenPrivacyPolicy() {
    std::string address = engine().settings().GetString("privacyPolicy");
    // Searching backwards from position 0 can match only at the start, so an empty setting fails
    // too.
    if (address.rfind("https://", 0) != 0) {
        Log::Warning("Setting \"privacyPolicy\" is \"" + address +
                     "\"; the privacy page must be an https address");
        return;
    }
    OpenTheLink(address);
}

}  // namespace kb
