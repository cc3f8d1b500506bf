#pragma once

#include "core/GameDifficulty.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Text;

// Under the start-day window's difficulty buttons: what the chosen difficulty changes, with the
// coins it pays against a normal day.
class DifficultyDescriptionUI : public Component {
public:
    Text* descriptionText = nullptr;  // scene-set

    void Start() override;
    void OnEnable() override { Refresh(); }
    void Update(float dt) override;

private:
    void Refresh();
    GameDifficulty::GameDifficulties Chosen() const;

    GameDifficulty::GameDifficulties shown_ = GameDifficulty::GameDifficulties::normal;
    Subscription translated_;
};

}  // namespace kb
