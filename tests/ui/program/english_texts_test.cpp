// The windows in English, as `lorvane --language en` starts them: every
// caption, the menu, the boxes, the guide and the CSV headings in English,
// with the same controls in the same places, and the same files.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolButton>
#include <string>
#include <vector>

#include "class_folder.h"
#include "class_window.h"
#include "file_contents.h"
#include "history_csv.h"
#include "lorvane_files.h"
#include "messages.h"
#include "shown_captions.h"
#include "started_program.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {
namespace {

// Installs English, once a process, before the windows of the test are made.
struct SpeaksEnglish {
  SpeaksEnglish() {
    static LanguageTexts texts(Language::English);
    static const bool installed = (SpeakInWindows(texts), true);
    EXPECT_TRUE(installed);
  }
};

class EnglishTextsTest : public SpeaksEnglish, public StartedProgram {
 protected:
  const LanguageTexts english_{Language::English};
};

TEST_F(EnglishTextsTest, BothWindowsShowTheirCaptionsInEnglish) {
  EXPECT_EQ(WindowsLanguage(), Language::English);
  for (const ShownCaption& caption : ShownCaptions(windows_)) {
    EXPECT_EQ(caption.shown, english_.Translate(caption.row));
  }
  EXPECT_EQ(Main<QPushButton>("calcolo").text(), "Next day");
  EXPECT_EQ(Main<QPushButton>("Nuova").text(), "New");
  EXPECT_EQ(Main<QPushButton>("VediDati").text(), "View Data");
  EXPECT_EQ(Main<QToolButton>("Strumenti").text(), "Tools");
  EXPECT_EQ(NamedControl<QPushButton>(windows_.scenario_window().Controls(), "conferma").text(),
            "confirm the data");
  EXPECT_EQ(windows_.scenario_window().windowTitle(), "Lorvane - General data");
}

// The layout never moves: an English caption must fit the button it is on.
TEST_F(EnglishTextsTest, EveryButtonsEnglishCaptionFitsItsBox) {
  for (const ControlMap* controls :
       {&windows_.main_window().Controls(), &windows_.scenario_window().Controls()}) {
    for (const auto& [name, control] : *controls) {
      const auto* button = qobject_cast<const QAbstractButton*>(control);
      if (button == nullptr) continue;
      SCOPED_TRACE(name);
      const int text_width = QFontMetrics(button->font()).horizontalAdvance(button->text());
      EXPECT_LT(text_width, button->width() - 4) << button->text().toStdString();
    }
  }
}

TEST_F(EnglishTextsTest, TheMenuAndTheBoxesSpeakEnglish) {
  EXPECT_EQ(MenuTexts(windows_),
            (std::vector<std::string>{"Open…", "Save scenario…", "Save run…", "Trend…",
                                      "Try again from day…", "Export CSV…", "Compare runs…",
                                      "Student…", "Recent files", "Language", "Guide…"}));
  EXPECT_EQ(TriggerForBox([this] { windows_.host().ShowInformation(kEndOfRun); }).text,
            "Simulation ended");
  // The engine's error messages are English already.
  Type("ordine_N1", "x");
  EXPECT_EQ(TriggerForBox([this] { ClickMain("calcolo"); }).text,
            "''x'' is not a valid integer value.");
}

// The headings and the yes and no of the sell-outs in English; the separator,
// the decimal comma and every figure as in Italian.
TEST_F(EnglishTextsTest, TheCsvHasEnglishHeadingsAndTheSameFigures) {
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  QTemporaryDir folder;
  const QString path = folder.filePath("run.csv");
  ChooseFile(path, [this] { windows_.tools().ExportCsv(); });
  const auto& days = windows_.run().history().Days();
  const std::string english = FileContents(path);
  EXPECT_EQ(english, HistoryCsv(days, kTestStudent, english_.AsTranslation()));
  EXPECT_TRUE(
      english.starts_with("\xEF\xBB\xBFStudent;Rossi Maria;Class;3B\r\nDay;Stock Shop 1 (units);"))
      << english.substr(0, 80);

  QStringList english_lines = QString::fromStdString(english).split("\r\n");
  QStringList italian_lines = QString::fromStdString(HistoryCsv(days, kTestStudent)).split("\r\n");
  ASSERT_EQ(english_lines.size(), italian_lines.size());
  for (qsizetype line = 2; line < english_lines.size(); ++line) {
    SCOPED_TRACE(english_lines[line].toStdString());
    QStringList fields = italian_lines[line].split(u';');
    for (QString& field : fields) field = field == "sì" ? "yes" : field;
    EXPECT_EQ(english_lines[line], fields.join(u';'));
  }
}

TEST_F(EnglishTextsTest, TheGuideOpensInEnglish) {
  windows_.tools().ShowGuide();
  GuideWindow* guide = windows_.tools().guide_window();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->windowTitle(), "Lorvane guide");
  EXPECT_EQ(guide->index().item(0)->text(), "The distribution chain");
  const QString chain = guide->PageHtml(layout::GuideTopic::Chain);
  EXPECT_TRUE(chain.contains("<h2>The distribution chain</h2>")) << chain.toStdString();
  EXPECT_TRUE(chain.contains("Lorvane simulates a distribution chain")) << chain.toStdString();
  // The figures of the scenario fill the English pages as the Italian ones.
  EXPECT_TRUE(guide->PageHtml(layout::GuideTopic::Stocks).contains("now 120 units at Warehouse A"));
  EXPECT_TRUE(guide->PageHtml(layout::GuideTopic::MainWindow).contains("Next day"));
}

// A file's comment lines are part of its format: the same in both languages.
TEST_F(EnglishTextsTest, ARunIsSavedAsInItalianAndOpensAgain) {
  ClickMain("calcolo");
  QTemporaryDir folder;
  const QString path = folder.filePath("run.lorvane");
  ASSERT_TRUE(SaveRunFile(windows_, path));
  const std::string saved = FileContents(path);
  EXPECT_TRUE(saved.starts_with("# Lorvane ")) << saved;
  EXPECT_NE(saved.find("\n# Partita: ogni azione dall'avvio"), std::string::npos) << saved;
  EXPECT_NE(saved.find("\n# Studente: Rossi Maria\n# Classe: 3B\n"), std::string::npos) << saved;
  ClickMain("calcolo");
  OpenLorvaneFile(windows_, path);
  EXPECT_EQ(Text("giorno"), "1");
}

// Every reason of the class table in English, each worded whole in English
// before its figures and names went in: no Italian text glued to a figure.
TEST_F(EnglishTextsTest, TheClassWindowGivesEveryReasonInEnglish) {
  const QTemporaryDir base;
  const std::filesystem::path folder =
      testing::MakeClassFolder(std::filesystem::path(base.path().toStdString()));
  windows_.tools().CompareFolder(QString::fromStdString(folder.string()));
  ClassWindow& window = *windows_.tools().class_window();
  ASSERT_TRUE(QTest::qWaitFor([&window] { return !window.Grading(); }, 120000));
  const ClassTable& table = window.table();
  const Translation english = english_.AsTranslation();
  int reasons = 0;
  for (int row = 0; row < table.rowCount(); ++row) {
    const grading::GradedFile& graded = table.grading().files[row];
    SCOPED_TRACE(graded.file);
    EXPECT_EQ(table.Text(row, ClassTable::kError),
              ToQString(grading::ReasonsText(graded.reasons, english)));
    for (const auto& [column, reason] :
         {std::pair{ClassTable::kProfit, graded.why_no_profit},
          std::pair{ClassTable::kGap,
                    graded.gap || graded.behind_best ? std::nullopt : graded.why_no_gap},
          std::pair{ClassTable::kRank, graded.why_no_rank}}) {
      if (!reason) continue;
      ++reasons;
      const std::string shown = table.Text(row, column).toStdString();
      EXPECT_EQ(shown, grading::ReasonText(*reason, english));
      EXPECT_NE(shown, grading::ReasonText(*reason)) << "not the Italian";
    }
  }
  EXPECT_GT(reasons, 20);
  const QStringList some = {table.Text(4, ClassTable::kError), table.Text(15, ClassTable::kError)};
  EXPECT_EQ(some, (QStringList{"two files of the same student: sub/bruno_bis.lorvane counts",
                               "does not replay: line 20 is not a command (“click Calcolo”); two "
                               "files of the same student: carlo.lorvane counts"}));
}

}  // namespace
}  // namespace lorvane::ui
