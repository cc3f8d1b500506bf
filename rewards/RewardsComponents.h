#pragma once

namespace kb {

class ComponentRegistry;

// Registers the rewarded videos, the rate prompt, the news screen and the link opener for scene
// files.
void RegisterRewardsComponents(ComponentRegistry& r);

}  // namespace kb
