/*
 * Holds the record a scenery slot shows and paints its picture: Awake looks up the default by
 * name, Start paints it, and SetSCSOBuilder replaces both record and picture later.
 */
#include "scenery/ScenaryCustomizableObject.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/widgets/Image.h"
#include "records/ContentLoader.h"

namespace kb {

void ScenaryCustomizableObject::Awake() {
    // A record set beforehand wins over the name, and a slot without a name stays empty without a
    // warning.
    if (sCSOBuilder || sCSOBuilderName.empty()) return;
    if (auto* loader = ContentLoader::Instance)
        sCSOBuilder = loader->catalog().Definition<SCSOBuilder>(sCSOBuilderName);
    if (!sCSOBuilder)
        Log::Warning("The scenery slot " + node().Path() + " names the record \"" +
                     sCSOBuilderName + "\", which is not in the catalogue");
}

void ScenaryCustomizableObject::Start() {
    if (sCSOBuilder) UpdateImage(sCSOBuilder->sprite);
}

void ScenaryCustomizableObject::SetSCSOBuilder(std::shared_ptr<SCSOBuilder> record) {
    if (!record) return;
    sCSOBuilder = std::move(record);
    UpdateImage(sCSOBuilder->sprite);
}

void ScenaryCustomizableObject::UpdateImage(const std::string& sprite) {
    if (auto* image = node().GetComponent<Image>()) image->SetSprite(sprite);
}

}  // namespace kb
