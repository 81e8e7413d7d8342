// The interface language the user chose, loaded when the editor starts.
#pragma once

#include <QString>

class QTranslator;

namespace ns_zarn {

// The translation file of a language setting, relative to the working folder:
// "zh_CN" and "en" have one (compared exactly), any other value none (empty).
QString translationFileOf(const QString& language);
// Loads the file of the user setting "VeltaneSandBox/Lang/SelectLang" (default
// "zh_CN") into the translator. A missing or unreadable file leaves it empty.
void loadSelectedTranslation(QTranslator& translator);

} // namespace ns_zarn
