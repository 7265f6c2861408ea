#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

#include <mutex>

namespace kelvado {

// A translator of Qt's own texts that reads its file from Qt's translations folder only when it
// is first asked for a text, so that start-up does not pay for texts no window has yet shown.
class LazyTranslator : public QTranslator {
    Q_OBJECT

public:
    // fileName as QTranslator::load() takes it, e.g. "qtbase" for qtbase_ru.qm, in folder, which
    // is Qt's translations folder unless told otherwise.
    LazyTranslator(const QLocale& locale, const QString& fileName, const QString& folder = {},
                   QObject* parent = nullptr);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override;

private:
    const QTranslator& loaded() const;

    QLocale m_locale;
    QString m_fileName;
    QString m_folder;
    mutable std::once_flag m_loadOnce;
    mutable QTranslator m_translations;
};

} // namespace kelvado
