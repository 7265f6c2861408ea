#include "catalogueloader.h"

#include "resourcestore.h"
#include "workbookreader.h"

#include <cstdint>
#include <limits>

namespace kelvado {

bool LoadCatalogue(Catalogue& catalogue, const ResourceStore& resources,
                   LoadFailureHandler& failure)
{
    catalogue.clear();
    const auto workbook = resources.Find(WorkbookResourceType, WorkbookResourceId);
    if (workbook && !workbook->empty() && workbook->data() != nullptr
        && workbook->size() <= std::numeric_limits<std::uint32_t>::max()) {
        ReadWorkbook(catalogue, workbook->data(), static_cast<std::uint32_t>(workbook->size()),
                     FirstPictureId);
    }
    if (!catalogue.empty())
        return true;
    failure.ShowMessage(CatalogueLoadError);
    failure.PostQuit(0);
    return false;
}

} // namespace kelvado
