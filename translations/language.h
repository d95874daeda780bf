// The languages of the program: Italian, its own, whatever the desktop's, and
// English, from the translation built into the programs. Shared by the
// windows (which install the translator) and the runner (which translates the
// texts of its boxes).
#ifndef LORVANE_TRANSLATIONS_LANGUAGE_H_
#define LORVANE_TRANSLATIONS_LANGUAGE_H_

#include <QTranslator>
#include <optional>
#include <string>
#include <string_view>

#include "translation.h"

namespace lorvane {

enum class Language { Italian, English };

// The language a command line or the settings name: "it" or "en"; nothing
// for any other text.
std::optional<Language> LanguageNamed(std::string_view name);
// "it" or "en".
std::string_view LanguageName(Language language);

// The texts of the program in one language.
class LanguageTexts {
 public:
  // English loads the built-in translation, which a whole build always has.
  explicit LanguageTexts(Language language);
  LanguageTexts(const LanguageTexts&) = delete;
  LanguageTexts& operator=(const LanguageTexts&) = delete;

  // The Italian `text`, a text marked for translation, in this language; the
  // text itself when the translation has none.
  std::string Translate(std::string_view text) const;
  // Translate, for the engine; refers to this, which must outlive it.
  Translation AsTranslation() const;

  Language language() const { return english_ ? Language::English : Language::Italian; }

  // The translator for the application to install; nullptr for Italian.
  QTranslator* translator() { return english_ ? &translator_ : nullptr; }

 private:
  QTranslator translator_;
  bool english_;  // the translation is loaded; after translator_, which it loads
};

}  // namespace lorvane

#endif  // LORVANE_TRANSLATIONS_LANGUAGE_H_
