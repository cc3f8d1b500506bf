#pragma once

#include <ostream>
#include <vector>

#include "app/BotProfile.h"
#include "app/Options.h"

namespace kb::app {

// Plays `options.runs` bot games of `options.days` days for each profile side by side, each in a
// child process of this program with its own seed (the given one, then one more for each further
// game; every profile plays the same seeds) and its own fresh data folder, as many at once as the
// machine has cores. Writes the balance report (balance.csv, unlocks.csv, balance.svg and
// balance.html) into the "balance" folder of the data folder and prints one JSON summary line.
// Returns 1 when a game could not finish its days.
int PlayRuns(const Options& options, const std::vector<BotProfile>& profiles, std::ostream& out);

}  // namespace kb::app
