// Who plays: the student's name and class, asked from the menu "Strumenti",
// kept in the user's settings, and named in the files saved and the names
// they are offered under.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <string>

#include "charts_window.h"
#include "export_file.h"
#include "file_contents.h"
#include "history_csv.h"
#include "lorvane_file.h"
#include "started_program.h"
#include "user_settings.h"

namespace lorvane::ui {
namespace {

// The checks below spell this student out as "Rossi Maria" of class "3B", and the file names as
// "rossi-maria", so they depend on those exact values.
const Student kMaria = kTestStudent;

TEST(StudentSettingsTest, TheStudentKeptIsReadBackAsTyped) {
  // Declared before anything is kept, so that the first check finds settings without a student.
  const FreshSettings settings;
  EXPECT_EQ(KeptStudent(), Student{}) << "none kept at first";
  KeepStudent({"Niccolò D'Amico", "4ª A"});
  EXPECT_EQ(KeptStudent(), (Student{"Niccolò D'Amico", "4ª A"}));
  KeepStudent(kMaria);
  EXPECT_EQ(KeptStudent(), kMaria) << "the last kept";
}

TEST(StudentSettingsTest, TheNamesOfferedCarryTheStudentsName) {
  // A single record for day 200: the number in the offered name is the day of that record and not
  // the count of records, which would give 1.
  std::vector<DayRecord> played(1);
  played.back().day = 200;
  // The name is lowered, accents are dropped, and each run of blanks or signs becomes one dash,
  // with none left at the ends: "  Niccolò  D'Amico " gives "niccolo-d-amico". A name that leaves
  // no usable letters is treated like an empty one. The class never appears.
  static const struct {
    const char* name;
    const char* offered;
  } kCases[] = {
      {"", "lorvane-giorno-200.lorvane"},
      {"Rossi Maria", "lorvane-rossi-maria-giorno-200.lorvane"},
      {"  Niccolò  D'Amico ", "lorvane-niccolo-d-amico-giorno-200.lorvane"},
      {"Élodie O'Brien-Ünal", "lorvane-elodie-o-brien-unal-giorno-200.lorvane"},
      {"王 / ?", "lorvane-giorno-200.lorvane"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExportFileName(played, "lorvane", {c.name, "3B"}), c.offered);
  }
}

// The program at work with nobody kept yet.
class StudentTest : public StartedProgram {
 protected:
  StudentTest() {
    // The fixture underneath has already started the program; clearing the student here lets the
    // tests begin with nobody kept. The three days played are why the offered names end in
    // "giorno-3".
    KeepStudent({});
    for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  }

  // Opens the box "Studente" from the menu "Strumenti" and lets `answer`
  // fill it in and close it; returns what the box first showed.
  Student AnswerTheBoxFromTheMenu(const std::function<void(QDialog&)>& answer) {
    Student shown;
    // Set before the menu entry is triggered, because the trigger returns only after the box has
    // closed. The fields are read before `answer` runs, so the result is what the box offered and
    // not what was typed into it.
    OnNextModal([&](QWidget& modal) {
      auto& box = dynamic_cast<QDialog&>(modal);
      EXPECT_EQ(box.windowTitle(), "Studente");
      shown = {box.findChild<QLineEdit*>("Nome")->text().toStdString(),
               box.findChild<QLineEdit*>("Classe")->text().toStdString()};
      answer(box);
    });
    for (QAction* action : windows_.tools().menu().menu().actions()) {
      if (action->text() == QStringLiteral("Studente…")) action->trigger();
    }
    return shown;
  }

  static void Fill(QDialog& box, const Student& student) {
    box.findChild<QLineEdit*>("Nome")->setText(QString::fromStdString(student.name));
    box.findChild<QLineEdit*>("Classe")->setText(QString::fromStdString(student.group));
  }

  // Runs `trigger`, which saves a file, lets `answer` answer the box
  // "Studente" that comes first, then chooses `path` in the file dialog.
  // Returns the name the dialog offered; empty when the box did not come.
  static QString AnswerTheBoxThenChoose(const QString& path, const std::function<void()>& trigger,
                                        const std::function<void(QDialog&)>& answer) {
    QString offered;
    OnNextModal([&](QWidget& modal) {
      auto* box = qobject_cast<QDialog*>(&modal);
      // Any other modal window that comes first is closed and `offered` stays empty, so the
      // caller's comparison fails instead of the test hanging on an open dialog.
      if (box == nullptr || box->windowTitle() != "Studente") {
        modal.close();
        return;
      }
      // Set up before the box is answered, since closing the box is what lets the file dialog
      // come.
      OnNextFileDialog(path, offered);
      answer(*box);
    });
    trigger();
    return offered;
  }

  ChartsWindow& Charts() {
    // The charts window is opened first, as the pointer dereferenced below is to that window.
    windows_.tools().ShowCharts();
    return *windows_.tools().charts_window();
  }
};

TEST_F(StudentTest, TheBoxFromTheMenuKeepsWhatIsTypedAndNothingWhenCancelled) {
  EXPECT_EQ(AnswerTheBoxFromTheMenu([](QDialog& box) {
              Fill(box, {"  Rossi Maria ", " 3B"});
              box.accept();
            }),
            Student{});
  EXPECT_EQ(KeptStudent(), kMaria) << "kept, without blanks around";

  // Types a different student and cancels, so a box that kept its fields regardless would be
  // noticed. The same call also checks that the box opens filled with the trimmed values kept
  // before.
  EXPECT_EQ(AnswerTheBoxFromTheMenu([](QDialog& box) {
              Fill(box, {"Bianchi Luca", "5C"});
              box.reject();
            }),
            kMaria)
      << "the box shows who is kept";
  EXPECT_EQ(KeptStudent(), kMaria) << "cancelled: nothing changes";
}

TEST_F(StudentTest, TheSavedRunAndTheCsvNameTheStudentKept) {
  KeepStudent(kMaria);
  QTemporaryDir folder;

  const QString run = folder.filePath("partita.lorvane");
  EXPECT_EQ(ChooseFile(run, [this] { windows_.tools().SaveRun(); }),
            "lorvane-rossi-maria-giorno-3.lorvane");
  const std::string saved = FileContents(run);
  // The leading newline means that the student's lines follow at least one other line of the file.
  EXPECT_NE(saved.find("\n# Studente: Rossi Maria\n# Classe: 3B\n"), std::string::npos) << saved;
  EXPECT_EQ(StudentNamedIn(saved), kMaria);

  const QString csv = folder.filePath("storia.csv");
  EXPECT_EQ(ChooseFile(csv, [this] { windows_.tools().ExportCsv(); }),
            "lorvane-rossi-maria-giorno-3.csv");
  const std::string exported = FileContents(csv);
  EXPECT_EQ(exported, HistoryCsv(windows_.run().history().Days(), kMaria));
  EXPECT_NE(exported.find("Studente;Rossi Maria;Classe;3B"), std::string::npos);
}

TEST_F(StudentTest, TheFirstRunSavedAsksWhoPlaysAndKeepsTheAnswer) {
  QTemporaryDir folder;
  const QString run = folder.filePath("partita.lorvane");
  // The answer has to be kept before the file dialog is built, because the name offered there
  // already carries it.
  EXPECT_EQ(AnswerTheBoxThenChoose(
                run, [this] { windows_.tools().SaveRun(); },
                [](QDialog& box) {
                  Fill(box, kMaria);
                  box.accept();
                }),
            "lorvane-rossi-maria-giorno-3.lorvane");
  EXPECT_EQ(KeptStudent(), kMaria);
  EXPECT_EQ(StudentNamedIn(FileContents(run)), kMaria);

  ActivateMainWindow();
  EXPECT_EQ(ChooseFile(folder.filePath("storia.csv"), [this] { windows_.tools().ExportCsv(); }),
            "lorvane-rossi-maria-giorno-3.csv")
      << "asked no more";
}

TEST_F(StudentTest, ACancelledBoxStillWritesTheReportAndDoesNotComeAgain) {
  QTemporaryDir folder;
  // Saved first, while nobody has been asked yet: the file dialog has to come up directly, without
  // the box "Studente" before it.
  EXPECT_EQ(
      ChooseFile(folder.filePath("scenario.lorvane"), [this] { windows_.tools().SaveScenario(); }),
      "scenario.lorvane")
      << "a scenario is no run: nobody is asked";

  const QString pdf = folder.filePath("rapporto.pdf");
  EXPECT_EQ(AnswerTheBoxThenChoose(
                pdf, [this] { Charts().ExportPdf(); },
                [](QDialog& box) {
                  // The fields are filled before cancelling to show that typed text is dropped:
                  // the offered name and the settings must both stay without a student, while the
                  // report is still written.
                  Fill(box, kMaria);
                  box.reject();
                }),
            "lorvane-giorno-3.pdf");
  EXPECT_TRUE(FileContents(pdf).starts_with("%PDF"));
  EXPECT_EQ(KeptStudent(), Student{});

  ActivateMainWindow();
  const QString run = folder.filePath("partita.lorvane");
  // The question was declined for the PDF, yet that answer holds for the run and the CSV too.
  // ChooseFile expects the file dialog at once, and the saved run must have no line for the
  // student.
  EXPECT_EQ(ChooseFile(run, [this] { windows_.tools().SaveRun(); }), "lorvane-giorno-3.lorvane")
      << "not asked again in this session";
  EXPECT_EQ(FileContents(run).find("# Studente"), std::string::npos);
  EXPECT_EQ(ChooseFile(folder.filePath("storia.csv"), [this] { windows_.tools().ExportCsv(); }),
            "lorvane-giorno-3.csv");
}

}  // namespace
}  // namespace lorvane::ui
