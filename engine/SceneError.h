#pragma once

#include <stdexcept>
#include <string>

namespace kb {

// A scene file that cannot be built. The message names the file, the node and the field.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace kb
