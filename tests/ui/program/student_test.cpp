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

#include "export_file.h"
#include "history_csv.h"
#include "lorvane_file.h"
#include "started_program.h"
#include "student_settings.h"

namespace lorvane::ui {
namespace {

const Student kMaria{"Rossi Maria", "3B"};

std::string Contents(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll().toStdString();
}

TEST(StudentSettingsTest, TheStudentKeptIsReadBackAsTyped) {
  const FreshSettings settings;
  EXPECT_EQ(KeptStudent(), Student{}) << "none kept at first";
  KeepStudent({"Niccolò D'Amico", "4ª A"});
  EXPECT_EQ(KeptStudent(), (Student{"Niccolò D'Amico", "4ª A"}));
  KeepStudent(kMaria);
  EXPECT_EQ(KeptStudent(), kMaria) << "the last kept";
}

TEST(StudentSettingsTest, TheNamesOfferedCarryTheStudentsName) {
  std::vector<DayRecord> played(1);
  played.back().day = 200;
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

class StudentTest : public StartedProgram {
 protected:
  // Opens the box "Studente" from the menu "Strumenti" and lets `answer`
  // fill it in and close it; returns what the box first showed.
  Student AnswerTheBoxFromTheMenu(const std::function<void(QDialog&)>& answer) {
    Student shown;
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
};

TEST_F(StudentTest, TheBoxFromTheMenuKeepsWhatIsTypedAndNothingWhenCancelled) {
  EXPECT_EQ(AnswerTheBoxFromTheMenu([](QDialog& box) {
              Fill(box, {"  Rossi Maria ", " 3B"});
              box.accept();
            }),
            Student{});
  EXPECT_EQ(KeptStudent(), kMaria) << "kept, without blanks around";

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
  for (int day = 0; day < 3; ++day) ClickMain("calcolo");
  QTemporaryDir folder;

  const QString run = folder.filePath("partita.lorvane");
  EXPECT_EQ(ChooseFile(run, [this] { windows_.tools().SaveRun(); }),
            "lorvane-rossi-maria-giorno-3.lorvane");
  const std::string saved = Contents(run);
  EXPECT_NE(saved.find("\n# Studente: Rossi Maria\n# Classe: 3B\n"), std::string::npos) << saved;
  EXPECT_EQ(StudentNamedIn(saved), kMaria);

  const QString csv = folder.filePath("storia.csv");
  EXPECT_EQ(ChooseFile(csv, [this] { windows_.tools().ExportCsv(); }),
            "lorvane-rossi-maria-giorno-3.csv");
  const std::string exported = Contents(csv);
  EXPECT_EQ(exported, HistoryCsv(windows_.run().history().Days(), kMaria));
  EXPECT_NE(exported.find("Studente;Rossi Maria;Classe;3B"), std::string::npos);
}

}  // namespace
}  // namespace lorvane::ui
