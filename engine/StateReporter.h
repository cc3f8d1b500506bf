#pragma once

#include "engine/Json.h"

namespace kb {

// Implemented by components that describe themselves in the headless driver's `state` line.
// Each adds its own fields to the one JSON object; fields are only ever added, never renamed.
class StateReporter {
public:
    virtual ~StateReporter() = default;
    virtual void ReportState(Json& state) const = 0;
};

}  // namespace kb
