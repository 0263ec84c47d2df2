#pragma once
#include <string_view>

class QTranslator;

namespace ostrel {

// Loads Qt's own texts (standard buttons of message boxes, the command
// line's help) in `language` into `translator`, from Qt's translations
// folder, so that one window never mixes two languages. English needs no
// translation. False when Qt has no translation for the language installed.
bool LoadQtTranslation(QTranslator& translator, std::string_view language);

}  // namespace ostrel
