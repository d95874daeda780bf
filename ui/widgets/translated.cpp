/*
 * Looks texts up by their Italian wording and records the chosen language as a property of the
 * application object. SpeakInWindows sets both translator and property, so WindowsLanguage has
 * something to read back.
 */
#include "translated.h"

#include <QCoreApplication>
#include <QVariant>
#include <string>

namespace lorvane::ui {

namespace {

// Kept on the application, as its translator is.
constexpr char kLanguageProperty[] = "lorvaneLanguage";

}  // namespace

// qtTrId returns the id itself when no translation is found, which leaves the Italian text.
QString Tr(const char* italian) { return qtTrId(italian); }

// The copy adds the terminating null that a view need not have.
QString Tr(std::string_view italian) { return Tr(std::string(italian).c_str()); }

QString WithMnemonic(const QString& text) { return u'&' + text; }

Translation WindowsTranslation() {
  return [](std::string_view text) { return Tr(text).toStdString(); };
}

void SpeakInWindows(LanguageTexts& texts) {
  // Without a translator nothing is installed, but the language is still recorded.
  if (QTranslator* translator = texts.translator()) {
    QCoreApplication::installTranslator(translator);
  }
  const std::string_view name = LanguageName(texts.language());
  QCoreApplication::instance()->setProperty(
      kLanguageProperty, QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}

Language WindowsLanguage() {
  const QString name = QCoreApplication::instance()->property(kLanguageProperty).toString();
  return LanguageNamed(name.toStdString()).value_or(Language::Italian);
}

}  // namespace lorvane::ui
