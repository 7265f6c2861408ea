#include "i18n/lazytranslator.h"

#include <QLibraryInfo>

namespace kelvado {

LazyTranslator::LazyTranslator(const QLocale& locale, const QString& fileName,
                               const QString& folder, QObject* parent)
    : QTranslator(parent), m_locale(locale), m_fileName(fileName), m_folder(folder)
{
}

QString LazyTranslator::translate(const char* context, const char* sourceText,
                                  const char* disambiguation, int n) const
{
    return loaded().translate(context, sourceText, disambiguation, n);
}

bool LazyTranslator::isEmpty() const
{
    // Not known before the file is read, and reading it here would undo the saving.
    return false;
}

const QTranslator& LazyTranslator::loaded() const
{
    // Texts may be translated from any thread.
    std::call_once(m_loadOnce, [this] {
        if (!m_translations.load(m_locale, m_fileName, QStringLiteral("_"),
                                 m_folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath)
                                                    : m_folder))
            qInfo("Qt's texts for %s are not installed; they stay in English",
                  qPrintable(m_locale.name()));
    });
    return m_translations;
}

} // namespace kelvado
