/*
 * Runs a modal form over a scale of marks and turns what is entered into a MarksChoice. The gap is
 * a fraction in the scale and a percentage on the screen, so it is multiplied by 100 on the way in
 * and divided by 100 on the way out. Cancelling returns the default choice, the extra button a
 * choice without a scale, and OK a choice with a scale built from the three fields.
 */
#include "marks_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "translated.h"

namespace lorvane::ui {

namespace {

constexpr double kHighestMark = 100;
constexpr double kWidestGapPercent = 1000;

QDoubleSpinBox* NewSpin(QWidget* parent, const QString& name, double low, double high, double step,
                        double value) {
  auto* spin = new QDoubleSpinBox(parent);
  spin->setObjectName(name);
  spin->setLocale(QLocale(QLocale::Italian));
  // The range is set before the value because the spin box clamps what it is given: under its
  // default upper limit of 99.99 a mark of 100 would be cut.
  spin->setRange(low, high);
  spin->setSingleStep(step);
  spin->setDecimals(1);
  spin->setValue(value);
  return spin;
}

}  // namespace

MarksChoice AskMarkScale(QWidget* parent, const std::optional<grading::MarkScale>& shown) {
  const grading::MarkScale start = shown.value_or(grading::MarkScale{});
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("Voti"));
  dialog.setWindowTitle(Tr("Voti"));
  auto* best =
      NewSpin(&dialog, QStringLiteral("VotoMigliore"), 0, kHighestMark, 0.5, start.first_mark);
  // The lowest gap of 0.1 % keeps the second point of the line apart from the first, which stays
  // at gap 0.
  auto* gap =
      NewSpin(&dialog, QStringLiteral("Scarto"), 0.1, kWidestGapPercent, 5, start.second_gap * 100);
  gap->setSuffix(QStringLiteral(" %"));
  auto* at_gap =
      NewSpin(&dialog, QStringLiteral("VotoAlloScarto"), 0, kHighestMark, 0.5, start.second_mark);
  auto* form = new QFormLayout;
  form->addRow(Tr("Voto di una partita pari al piano migliore:"), best);
  form->addRow(Tr("Con uno scarto dal piano migliore di:"), gap);
  form->addRow(Tr("il voto è:"), at_gap);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  // A button of the destructive role emits neither accepted nor rejected, so its click is
  // connected separately below.
  QPushButton* none = buttons->addButton(Tr("Nessun voto"), QDialogButtonBox::DestructiveRole);
  none->setObjectName(QStringLiteral("NessunVoto"));
  bool no_marks = false;
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(none, &QPushButton::clicked, &dialog, [&dialog, &no_marks] {
    no_marks = true;
    dialog.accept();
  });
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(Tr("I voti vanno in linea retta fra i due punti, arrotondati al "
                                  "mezzo voto, mai fuori dai due voti."),
                               &dialog));
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return {};
  // Tested before the fields are read, since this button closes the dialog as accepted just as OK
  // does.
  if (no_marks) return {true, std::nullopt};
  // A gap shown as 60 % goes back as 0.6.
  return {true, grading::MarkScale{0, best->value(), gap->value() / 100, at_gap->value()}};
}

}  // namespace lorvane::ui
