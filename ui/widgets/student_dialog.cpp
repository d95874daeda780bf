/*
 * Builds a modal form of two text fields, runs it, and returns what was typed only if the user
 * accepts. The fields start with the caller's values, and nothing is stored here: keeping the
 * result is up to the caller.
 */
#include "student_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "translated.h"

namespace lorvane::ui {

namespace {

// A field of the box, named for the tests and for screen readers.
QLineEdit* Field(QDialog& box, const char* name, const std::string& text) {
  auto* field = new QLineEdit(QString::fromStdString(text), &box);
  field->setObjectName(QString::fromUtf8(name));
  // Applied after the text is set, this also cuts a longer one: of 90 characters the box shows,
  // and on OK returns, the first 80.
  field->setMaxLength(80);
  return field;
}

}  // namespace

std::optional<Student> AskStudent(QWidget* parent, const Student& now) {
  // The box lives on the stack and owns its fields, so their texts must be copied out before this
  // function returns.
  QDialog box(parent);
  box.setWindowTitle(Tr("Studente"));
  QLineEdit* name = Field(box, "Nome", now.name);
  QLineEdit* group = Field(box, "Classe", now.group);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
  // In the language of the program, not in Qt's own.
  buttons->button(QDialogButtonBox::Cancel)->setText(Tr("Annulla"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  auto* form = new QFormLayout(&box);
  form->addRow(Tr("Nome e cognome"), name);
  form->addRow(Tr("Classe"), group);
  form->addRow(buttons);
  box.setWindowModality(Qt::ApplicationModal);
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  // Accepting blank fields still gives a Student, with empty texts; only a box that is not
  // accepted gives nullopt. Trimming turns a name of spaces into an empty one.
  return Student{name->text().trimmed().toStdString(), group->text().trimmed().toStdString()};
}

}  // namespace lorvane::ui
