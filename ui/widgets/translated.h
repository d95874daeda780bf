// The texts of the windows in the language the program speaks: Italian as
// written, or as the installed translator puts them. Tr() takes a text written
// where it is shown (lupdate reads it as qtTrId: the Italian text is the id of
// its translation) or one kept as data and marked LORVANE_TEXT.
#ifndef LORVANE_UI_TRANSLATED_H_
#define LORVANE_UI_TRANSLATED_H_

#include <QString>
#include <string_view>

#include "language.h"
#include "translation.h"

namespace lorvane::ui {

QString Tr(const char* italian);
QString Tr(std::string_view italian);

// `text` with its first letter as its mnemonic ("&Andamento"): the key that
// reaches a tab in either language.
QString WithMnemonic(const QString& text);

// Tr, for the texts the engine composes (the history's headings).
Translation WindowsTranslation();

// Makes the windows speak the language of `texts`: Tr() translates with its
// translator from now on. Needs the QApplication; `texts` must outlive it.
void SpeakInWindows(LanguageTexts& texts);
// The language the windows speak: Italian until SpeakInWindows says else.
Language WindowsLanguage();

}  // namespace lorvane::ui

#endif  // LORVANE_UI_TRANSLATED_H_
