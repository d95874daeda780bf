// Italian, the program's own language, whatever the desktop's: with no
// language chosen the windows, the menu and the boxes show exactly the texts
// they always showed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "messages.h"
#include "shown_captions.h"
#include "started_program.h"
#include "translated.h"

namespace lorvane::ui {
namespace {

// Installs no language, so the windows show what they show when none was chosen. EnglishTextsTest
// installs its texts for the whole process, so these tests need a process in which it has not run.
class ItalianTextsTest : public StartedProgram {};

TEST_F(ItalianTextsTest, BothWindowsShowTheCaptionsOfTheirLayoutAsWritten) {
  const std::vector<ShownCaption> captions = ShownCaptions(windows_);
  // With an empty list the loop below would compare nothing and pass.
  ASSERT_FALSE(captions.empty());
  // The row is compared as it stands, with no Translate in between as in the English test.
  for (const ShownCaption& caption : captions) EXPECT_EQ(caption.shown, caption.row);
  EXPECT_EQ(windows_.main_window().windowTitle().toStdString(),
            "Lorvane - Simulazione catena logistica di distribuzione - ing. Marenzi");
  EXPECT_EQ(windows_.scenario_window().windowTitle().toStdString(), "Lorvane - Dati generali");
}

TEST_F(ItalianTextsTest, TheMenuAndTheBoxesSpeakItalian) {
  EXPECT_EQ(WindowsLanguage(), Language::Italian);
  EXPECT_EQ(MenuTexts(windows_),
            (std::vector<std::string>{"Apri…", "Salva scenario…", "Salva partita…", "Andamento…",
                                      "Riprova dal giorno…", "Esporta CSV…", "Confronta partite…",
                                      "Studente…", "File recenti", "Lingua", "Guida…"}));
  EXPECT_EQ(TriggerForBox([this] { windows_.host().ShowInformation(kEndOfRun); }).text,
            "Simulazione Terminata");
  // "x" is no integer, so the click on calcolo ends in the engine's own message, which stays
  // English among Italian windows.
  Type("ordine_N1", "x");
  EXPECT_EQ(TriggerForBox([this] { ClickMain("calcolo"); }).text,
            "''x'' is not a valid integer value.");
}

TEST_F(ItalianTextsTest, ChoosingALanguageKeepsItForTheNextStart) {
  // Must hold before the choice below, or finding English kept afterwards would prove nothing.
  EXPECT_EQ(KeptLanguage(), Language::Italian);
  QMenu languages;
  windows_.tools().FillLanguages(languages);
  ASSERT_EQ(languages.actions().size(), 2);
  EXPECT_EQ(languages.actions()[0]->text(), "Italiano");
  EXPECT_TRUE(languages.actions()[0]->isChecked());
  EXPECT_EQ(languages.actions()[1]->text(), "English");
  EXPECT_FALSE(languages.actions()[1]->isChecked());

  const Box box = TriggerForBox([&languages] { languages.actions()[1]->trigger(); });
  EXPECT_EQ(box.text, "La lingua scelta vale dal prossimo avvio di Lorvane.");
  EXPECT_EQ(KeptLanguage(), Language::English);
  EXPECT_EQ(Main<QPushButton>("calcolo").text(), "Giorno successivo")
      << "the windows keep their language until the next start";
  // The tick follows the kept language, not the one on show: filled again, the menu checks English
  // while calcolo still reads "Giorno successivo".
  windows_.tools().FillLanguages(languages);
  EXPECT_TRUE(languages.actions()[1]->isChecked());
}

}  // namespace
}  // namespace lorvane::ui
