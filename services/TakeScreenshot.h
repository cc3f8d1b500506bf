#pragma once

#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

// A path as the player reads it: under the home folder, written from "~".
std::string ShownPath(const std::filesystem::path& path);

class AudioSource;
class Node;
class Toast;

// The screenshot button: a picture of the screen at its own size. Every saved picture is
// answered with a camera flash, a shutter sound and a message naming its file.
class TakeScreenshot : public Component {
public:
    Node* flash = nullptr;           // scene-set: shown at each save; its animation hides it
    Toast* toast = nullptr;          // scene-set
    AudioSource* shutter = nullptr;  // scene-set

    void Start() override;
    void DoIt();

private:
    void Saved(int number);
    Subscription taken_;
};

}  // namespace kb
