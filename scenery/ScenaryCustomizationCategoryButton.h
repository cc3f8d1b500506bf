#pragma once

#include "engine/Component.h"
#include "records/Enumerations.h"

namespace kb {

class ScenaryCustomizationUI;

// A category tab of the customization window: fills the selection buttons of its category.
class ScenaryCustomizationCategoryButton : public Component {
public:
    ScenaryCustomizationUI* customizationUIScript = nullptr;        // scene-set
    ScenaryObjectCategory category = ScenaryObjectCategory::Bento;  // scene-set

    // Binds the press and joins the view.
    void Start() override;
    void OnClick();
};

}  // namespace kb
