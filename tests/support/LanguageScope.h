#pragma once

#include <ShellServices.h>

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// Shows the program in a language until the end of the scope: its translation from
// `<folder>/<language>.qm` (none for English, the source texts) is installed and the
// language the pages ask the window for is set; both go back as they were.
class LanguageScope
{
public:
    LanguageScope(const QString &language, const QString &folder)
        : m_previous(::currentLanguage)
    {
        m_loaded = language == QLatin1String("English")
                   || m_translator.load(folder + QLatin1Char('/') + language + QStringLiteral(".qm"));
        QCoreApplication::installTranslator(&m_translator);
        ::currentLanguage = language;
    }
    ~LanguageScope()
    {
        QCoreApplication::removeTranslator(&m_translator);
        ::currentLanguage = m_previous;
    }
    LanguageScope(const LanguageScope &) = delete;
    LanguageScope &operator=(const LanguageScope &) = delete;

    // Whether the language's translation was found (English needs none).
    bool isLoaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    const QString m_previous;
    bool m_loaded = false;
};
