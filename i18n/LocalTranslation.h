#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace kb {

class Text;
enum class Translations : std::int32_t;

// A label that carries its own text in each language instead of a translation key.
class LocalTranslation : public Component {
public:
    std::string english, portuguese, spanish, italian;  // scene-set
    Text* text = nullptr;  // the label on the same node, taken when it becomes active

    void Awake() override;
    void OnEnable() override;

    const std::string& TextFor(Translations language) const;

private:
    void ShowCurrentLanguage();

    Subscription translationUpdated_;
};

}  // namespace kb
