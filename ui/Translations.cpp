#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace varelo::ui {

namespace {

// Each language's texts are compiled into the program (translations/), under this prefix.
const char* const ProgramTranslations = ":/i18n";

bool install(const QLocale& locale, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace

bool InstallTranslations(const QLocale& locale)
{
    // Qt's own words (a line edit's context menu, a box's standard buttons), when the system has
    // them; Debian ships them in qt6-translations-l10n.
    install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return install(locale, QStringLiteral("varelo"), QLatin1String(ProgramTranslations));
}

} // namespace varelo::ui
