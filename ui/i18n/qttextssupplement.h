#pragma once

#include <QTranslator>

namespace kelvado {

// The Russian for the few texts of Qt's file dialogs that Qt's own translation leaves out, such
// as the kind "Folder" in the file list. Installed before Qt's translation, it is asked only for
// what that one does not know.
class QtTextsSupplement : public QTranslator {
    Q_OBJECT

public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }
};

} // namespace kelvado
