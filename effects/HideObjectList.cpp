/*
 * Passes one active state to each listed node, skipping null entries.
 */
#include "effects/HideObjectList.h"

#include "engine/Node.h"

namespace kb {

void HideObjectList::HideObjects(bool value) {
    for (Node* object : list)
        if (object) object->SetActive(value);
}

}  // namespace kb
