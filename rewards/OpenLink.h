#pragma once

#include <string>

#include "engine/Component.h"

namespace kb {

// Opens an address outside the game, given by the control that calls it (scene data) or by the
// settings; headless runs log the address instead.
class OpenLink : public Component {
public:
    void OpenTheLink(const std::string& link);
    // The "privacyPolicy" setting, which must be an https address.
    void OpenPrivacyPolicy();
};

}  // namespace kb
