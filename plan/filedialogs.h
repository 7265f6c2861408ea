#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelvado {

enum class FileDialogKind { Save, Open };

// What the plan asks of a file dialog.
struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::u16string defaultSuffix;       // added to a name typed without one
    std::u16string filterDescription;   // shown for the one filter entry
    std::u16string filterPattern;       // the entry's pattern
    bool confirmOverwrite = false;      // ask before replacing an existing file
    bool hideReadOnly = false;          // no read-only check box
};

// File dialogs, shown by the user interface and answered by fakes in tests.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // The full path the user chose, or nothing when the dialog was cancelled.
    virtual std::optional<std::filesystem::path> Choose(const FileDialogRequest& request) = 0;
};

} // namespace kelvado
