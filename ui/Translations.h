#pragma once

#include <QLocale>

namespace varelo::ui {

/// Puts the program's own texts, and Qt's where they are installed, into the language of the
/// locale, for every window made afterwards. The calculator's captions are the user's and stay
/// as their files hold them; nothing translated is ever written to a file. Gives whether the
/// program has a translation for that language (English needs none).
bool InstallTranslations(const QLocale& locale);

} // namespace varelo::ui
