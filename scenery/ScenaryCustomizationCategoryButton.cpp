/*
 * Passes a press on a category tab to the customization view, which refills the choices for that
 * category.
 */
#include "scenery/ScenaryCustomizationCategoryButton.h"

#include "effects/PlayAudio.h"
#include "engine/Node.h"
#include "engine/widgets/Button.h"
#include "scenery/ScenaryCustomizationUI.h"

namespace kb {

void ScenaryCustomizationCategoryButton::Start() {
    if (auto* button = node().GetComponent<Button>())
        button->onClick.AddListener([this] { OnClick(); });
    // The view tints only the tabs that joined its list, so an unregistered tab would not be
    // marked as chosen.
    if (customizationUIScript) customizationUIScript->AddCategoryButton(this);
}

void ScenaryCustomizationCategoryButton::OnClick() {
    if (PlayAudio::Instance) PlayAudio::Instance->PlayButtonSFX();
    if (customizationUIScript) customizationUIScript->EnableCategory(category);
}

}  // namespace kb
