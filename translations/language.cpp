/*
 * Maps language codes to languages and looks up the program's texts. Italian is the source text
 * itself and loads nothing; in English, a text without a translation, or a failed load, falls back
 * to the Italian.
 */
#include "language.h"

#include <QString>

namespace lorvane {

namespace {

const QString kEnglishResource = QStringLiteral(":/translations/lorvane_en.qm");

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
  if (name == "it") return Language::Italian;
  if (name == "en") return Language::English;
  return std::nullopt;
}

std::string_view LanguageName(Language language) {
  return language == Language::English ? "en" : "it";
}

LanguageTexts::LanguageTexts(Language language)
    : english_(language == Language::English && translator_.load(kEnglishResource)) {}

std::string LanguageTexts::Translate(std::string_view text) const {
  // The copy supplies the terminating null that translate() needs and a string_view may lack.
  const std::string source(text);
  const QString translated = english_ ? translator_.translate(nullptr, source.c_str()) : QString();
  return translated.isEmpty() ? source : translated.toStdString();
}

Translation LanguageTexts::AsTranslation() const {
  return [this](std::string_view text) { return Translate(text); };
}

}  // namespace lorvane
