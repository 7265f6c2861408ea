/*
 * Clears the catalogue before looking for the workbook, so a missing resource reports false
 * instead of leaving old exercises in place.
 */
#include "catalogue/catalogueloader.h"

#include "catalogue/resourcestore.h"
#include "catalogue/workbookreader.h"

namespace kelvado {

bool LoadCatalogue(Catalogue& catalogue, const ResourceStore& resources)
{
    catalogue.clear();
    if (const auto workbook = resources.Find(WorkbookResourceType, WorkbookResourceId))
        ReadWorkbook(catalogue, *workbook, FirstPictureId);
    return !catalogue.empty();
}

} // namespace kelvado
