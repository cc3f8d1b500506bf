/*
 * Fills the window title from a translation callback, whose subscription the component holds.
 */
#include "relaxed/RelaxedBentoUI.h"

#include "i18n/TranslatedLabels.h"

namespace kb {

void RelaxedBentoUI::Start() {
    translated_ = OnTranslationUpdated([this] {
        SetLabels({{windowTitle, &GameText::relaxedBentoWindowTitle}});
    });
}

}  // namespace kb
