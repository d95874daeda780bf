// The English translation as kept with the sources: a table of every text of
// the program (each message of lorvane_en.ts, its id being the Italian text),
// none unfinished, empty or left over from a text the sources no longer have,
// each keeping the figures of its text; and the translation built into the
// programs gives each of them, Italian giving each text itself.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "language.h"

namespace lorvane {
namespace {

struct Message {
  std::string id;           // the Italian text
  std::string translation;  // the English one
  std::string type;         // "unfinished", "vanished", "obsolete"; empty when finished
};

struct TranslationFile {
  std::vector<Message> messages;
  std::string error;  // what keeps the file from being read; empty when read
};

TranslationFile ReadTranslationFile(const char* path) {
  TranslationFile read;
  QFile file(QString::fromUtf8(path));
  if (!file.open(QIODevice::ReadOnly)) return {{}, "cannot open " + std::string(path)};
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"message") {
      read.messages.push_back({xml.attributes().value("id").toString().toStdString(), {}, {}});
    } else if (xml.name() == u"translation" && !read.messages.empty()) {
      read.messages.back().type = xml.attributes().value("type").toString().toStdString();
      read.messages.back().translation = xml.readElementText().toStdString();
    }
  }
  if (xml.hasError()) read.error = xml.errorString().toStdString();
  return read;
}

const TranslationFile& English() {
  static const TranslationFile file = ReadTranslationFile(LORVANE_TS);
  return file;
}

// The figures a text leaves for the program to fill in, %1 to %9, sorted.
std::vector<std::string> Placeholders(const std::string& text) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%[1-9]"));
  std::vector<std::string> found;
  for (const auto& match : kPlaceholder.globalMatch(QString::fromStdString(text))) {
    found.push_back(match.captured().toStdString());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// lupdate writes an id as it stands in the sources: a text to translate holds
// no "&", "<" or line break, which would break the file or the lookup.
TEST(EnglishTranslationTest, TheFileReadsWhole) {
  EXPECT_EQ(English().error, "");
  EXPECT_FALSE(English().messages.empty());
}

TEST(EnglishTranslationTest, EveryTextIsTranslatedAndNoneIsLeftOver) {
  for (const Message& message : English().messages) {
    SCOPED_TRACE(message.id);
    EXPECT_FALSE(message.id.empty());
    EXPECT_EQ(message.type, "") << "unfinished, or no longer in the sources";
    EXPECT_NE(message.translation.find_first_not_of(' '), std::string::npos) << "empty";
  }
}

TEST(EnglishTranslationTest, EachTranslationKeepsTheFiguresOfItsText) {
  for (const Message& message : English().messages) {
    SCOPED_TRACE(message.id);
    EXPECT_EQ(Placeholders(message.translation), Placeholders(message.id)) << message.translation;
  }
}

TEST(EnglishTranslationTest, TheBuiltInTranslationGivesEachTextItsTranslation) {
  const LanguageTexts english(Language::English);
  const LanguageTexts italian(Language::Italian);
  ASSERT_EQ(english.language(), Language::English) << "the translation is built in";
  for (const Message& message : English().messages) {
    SCOPED_TRACE(message.id);
    EXPECT_EQ(english.Translate(message.id), message.translation);
    EXPECT_EQ(italian.Translate(message.id), message.id);
  }
  EXPECT_EQ(english.Translate("no such text"), "no such text");
}

TEST(LanguageTest, OnlyItAndEnNameALanguage) {
  static const struct {
    const char* name;
    std::optional<Language> language;
  } kCases[] = {
      {"it", Language::Italian}, {"en", Language::English}, {"", std::nullopt},
      {"EN", std::nullopt},      {"fr", std::nullopt},      {"en ", std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LanguageNamed(c.name), c.language);
    if (c.language) {
      EXPECT_EQ(LanguageName(*c.language), c.name);
    }
  }
}

}  // namespace
}  // namespace lorvane
