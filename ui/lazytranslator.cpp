#include "ui/lazytranslator.h"

#include <QLibraryInfo>

namespace kelvado {

LazyTranslator::LazyTranslator(const QLocale& locale, const QString& fileName, QObject* parent)
    : QTranslator(parent), m_locale(locale), m_fileName(fileName)
{
}

QString LazyTranslator::translate(const char* context, const char* sourceText,
                                  const char* disambiguation, int n) const
{
    return Loaded().translate(context, sourceText, disambiguation, n);
}

bool LazyTranslator::isEmpty() const
{
    // Not known before the file is read, and reading it here would undo the saving.
    return false;
}

const QTranslator& LazyTranslator::Loaded() const
{
    // Texts may be translated from any thread.
    std::call_once(m_loadOnce, [this] {
        if (!m_translations.load(m_locale, m_fileName, QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qInfo("Qt's texts for %s are not installed; they stay in English",
                  qPrintable(m_locale.name()));
    });
    return m_translations;
}

} // namespace kelvado
