#include "scenery/ScenaryCustomizableButton.h"

#include "core/GameManager.h"
#include "effects/PlayAudio.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "scenery/ScenaryCustomizableObject.h"
#include "scenery/ScenaryCustomizationUI.h"

namespace kb {

void ScenaryCustomizableButton::Start() {
    if (auto* button = node().GetComponent<Button>())
        button->onClick.AddListener([this] { OnClick(); });
}

void ScenaryCustomizableButton::SetIcon() {
    if (!sCSOBuilder || node().childCount() == 0) return;
    if (auto* image = node().child(0)->GetComponent<Image>()) image->SetSprite(sCSOBuilder->Icon());
}

void ScenaryCustomizableButton::OnClick() {
    if (!customizableObject || !sCSOBuilder) return;
    if (PlayAudio::Instance) PlayAudio::Instance->PlayButtonSFX();
    auto* gm = GameManager::Instance;
    // The relaxed scene decorates the relaxed bento instead, once the relaxed bento is part of
    // the game; the shop's slot is left alone there.
    if (gm && gm->currentScene == GameManager::GameScene::CHILL) return;
    customizableObject->SetSCSOBuilder(sCSOBuilder);
    // The buttons are filled again so that the tint follows the record now shown.
    if (gm && gm->scenaryCustomizationUI)
        gm->scenaryCustomizationUI->EnableCategory(sCSOBuilder->category);
}

}  // namespace kb
