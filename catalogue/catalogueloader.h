#pragma once

#include "catalogue.h"

#include <string_view>

namespace kelvado {

class ResourceStore;

inline constexpr std::string_view WorkbookResourceType = "DATA";
inline constexpr int WorkbookResourceId = 132;
inline constexpr std::u16string_view CatalogueLoadError = u"Ошибка загрузки базы данных";

// What a failed load does to the application: an OK-only message box without icon, captioned
// with the application's name, then the quit request once the box is closed.
class LoadFailureHandler {
public:
    virtual ~LoadFailureHandler() = default;
    virtual void ShowMessage(std::u16string_view text) = 0;
    virtual void PostQuit(int exitCode) = 0;
};

// Fills the catalogue from the workbook resource. When the resource is missing, empty or cannot
// be loaded, or no exercise can be read from it, shows CatalogueLoadError and posts the quit
// request with exit code 0. Returns whether the catalogue holds at least one exercise.
bool LoadCatalogue(Catalogue& catalogue, const ResourceStore& resources,
                   LoadFailureHandler& failure);

} // namespace kelvado
