/*
 * Makes the catalogue known to scene files, enumeration names first and then the loader component.
 */
#include "records/RecordsComponents.h"

#include "engine/ComponentRegistry.h"
#include "records/ContentLoader.h"
#include "records/Enumerations.h"

namespace kb {

void RegisterRecordsComponents(ComponentRegistry& r) {
    RegisterCatalogueEnums();
    r.Register<ContentLoader>("ContentLoader");
}

}  // namespace kb
