/*
 * Holds one class grading and serves it to Qt views as a flat table, one row per file of the
 * grading. Text words each cell, for the view as well as for the PDF report, while SortValue gives
 * the figure behind it and GroupOf the scenario the row is filtered by. IsReason tells when a cell
 * explains a missing figure, which data then shows grey, italic and left-aligned. Show and
 * SetMarks replace or change the grading inside a model reset, so views read everything afresh.
 * The set of columns is fixed: Shows only tells the caller which ones to hide.
 */
#include "class_table.h"

#include <QColor>
#include <QFont>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

#include "class_rounds.h"
#include "figure_text.h"
#include "translated.h"
#include "utf8.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

// In the order of ClassTable::Column.
constexpr const char* kHeadings[] = {
    LORVANE_TEXT("File"),
    LORVANE_TEXT("Studente"),
    LORVANE_TEXT("Classe"),
    LORVANE_TEXT("Errore"),
    LORVANE_TEXT("Posizione"),
    LORVANE_TEXT("Voto"),
    LORVANE_TEXT("Profitto"),
    LORVANE_TEXT("Scarto dal piano migliore"),
    LORVANE_TEXT("Posizione nel turno precedente"),
    LORVANE_TEXT("Scarto nel turno precedente"),
    LORVANE_TEXT("Variazione dello scarto"),
    LORVANE_TEXT("Profitto nel turno precedente"),
    LORVANE_TEXT("Tasso di servizio"),
    LORVANE_TEXT("Giorni di rottura di stock"),
    LORVANE_TEXT("Giorni"),
    LORVANE_TEXT("Orizzonte"),
    LORVANE_TEXT("Tutor sbloccato"),
    LORVANE_TEXT("Giorni con suggerimento"),
    LORVANE_TEXT("Giorni automatici"),
    LORVANE_TEXT("Tipo"),
    LORVANE_TEXT("Rigiocabile"),
    LORVANE_TEXT("Scarto dalla regola migliore"),
};
// This catches a heading too many or too few, but not two in the wrong order: a new column needs
// its heading at the same place as in the enum.
static_assert(std::size(kHeadings) == ClassTable::kColumnCount);

QString YesNo(bool flag) { return flag ? Tr("sì") : Tr("no"); }

// A name a file gives, which may be no text.
QString NameText(const std::string& name) {
  // Valid UTF-8 is taken as it stands; other bytes go through ShownName before they become a
  // QString.
  return ToQString(IsValidUtf8(name) ? name : ShownName(name));
}

QString ReasonText(const std::optional<grading::GradingReason>& reason) {
  return reason ? ToQString(grading::ReasonText(*reason, WindowsTranslation())) : QString();
}

// A change of gap in percentage points, signed: "−5,00 %" is five points
// closer to the best plan.
QString ChangeText(std::optional<double> change) {
  // The sign is put on by hand around the absolute value, so that a rise shows its plus. No change
  // at all gets no sign, and a missing change gives an empty cell.
  if (!change) return {};
  const QString percent = PercentText(std::abs(*change));
  return *change > 0   ? QStringLiteral("+") + percent
         : *change < 0 ? QStringLiteral("−") + percent
                       : percent;
}

// Who the row is of: the file's student, or for a student of an earlier
// round with no file in this one, who that round names.
const Student* StudentOf(const grading::GradedFile& graded) {
  // The grade comes first, so a student with a file in this round is named as that file names
  // them.
  if (graded.grade) return &graded.grade->student;
  return graded.previous ? &graded.previous->student : nullptr;
}

// What sorts after every value of a column.
constexpr double kMissing = std::numeric_limits<double>::infinity();

constexpr QRgb kReasonColour = 0x707070;

}  // namespace

ClassTable::ClassTable(QObject* parent) : QAbstractTableModel(parent) {}

// The marks flag is left as it was. ClassWindow::ShowGrading calls SetMarks straight after, which
// sets the flag and gives the new files their marks.
void ClassTable::Show(grading::ClassGrading grading, bool compared) {
  beginResetModel();
  grading_ = std::move(grading);
  columns_.previous = compared;
  endResetModel();
}

void ClassTable::SetMarks(std::optional<grading::MarkScale> scale) {
  beginResetModel();
  // Old marks are cleared first, so that neither a new scale nor the lack of one leaves a mark
  // from the scale before.
  for (grading::GradedFile& graded : grading_.files) graded.mark.reset();
  if (scale) grading::GiveMarks(grading_.files, *scale);
  columns_.marks = scale.has_value();
  endResetModel();
}

bool ClassTable::Shows(Column column) const {
  switch (column) {
    case kMark:
      return columns_.marks;
    case kPreviousRank:
    case kPreviousGap:
    case kGapChange:
    case kPreviousProfit:
      return columns_.previous;
    default:
      return true;
  }
}

// With two groups this gives 0 or 1 for a file that replays, and 2 for one that has no grade or
// does not replay. A fingerprint found in no group also gives 2, since the search then stops at
// the end.
int ClassTable::GroupOf(int row) const {
  const grading::GradedFile& graded = grading_.files[row];
  const auto& groups = grading_.groups;
  if (!graded.grade || !graded.grade->replays) return static_cast<int>(groups.size());
  return static_cast<int>(
      std::ranges::find(groups, graded.grade->fingerprint, &grading::ScenarioGroup::fingerprint) -
      groups.begin());
}

QString ClassTable::GroupName(int group, int group_count) {
  if (group >= group_count) return Tr("Altri file");
  // A, B… Z, then AA, AB…
  QString letters;
  // Letters are counted without a zero, hence the n - 1 in both places. Group 25 has n = 26: 25 %
  // 26 gives Z and 25 / 26 ends the loop. Group 26 has n = 27: 26 % 26 gives A, then n = 1 gives
  // another A, so "AA".
  for (int n = group + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
  return Tr("Scenario %1").arg(letters);
}

// These conditions repeat the choices Text makes for the same columns and must change with them;
// otherwise a figure would be greyed or a reason would look like a figure.
bool ClassTable::IsReason(int row, Column column) const {
  const grading::GradedFile& graded = grading_.files[row];
  switch (column) {
    case kProfit:
      return !grading::IsPlayedRun(graded) && graded.why_no_profit;
    case kGap:
      return !graded.gap && !graded.behind_best && graded.why_no_gap;
    case kRuleGap:
      return !graded.rule_gap && graded.why_no_rule_gap;
    case kRank:
      return !graded.rank && graded.why_no_rank;
    default:
      return false;
  }
}

QString ClassTable::Text(int row, Column column) const {
  const grading::GradedFile& graded = grading_.files[row];
  const grading::FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const grading::PreviousRun* previous = graded.previous ? &*graded.previous : nullptr;
  const Student* student = StudentOf(graded);
  // Two levels of availability: `played` needs a grade that replays and is enough for days and
  // horizon, while `run` guards the results. The cells under `run` read through `grade` without a
  // check, so they rely on IsPlayedRun being true only for a file with a grade.
  const bool played = grade != nullptr && grade->replays;
  const bool run = grading::IsPlayedRun(graded);
  const auto number = [](auto value) { return QString::number(value); };
  switch (column) {
    case kFile:
      return ToQString(ShownName(graded.file));
    case kStudent:
      return student ? NameText(student->name) : QString();
    case kClass:
      return student ? NameText(student->group) : QString();
    case kKind:
      return grade && grade->kind ? Tr(grading::KindText(*grade->kind)) : QString();
    case kDays:
      return played ? number(grade->days) : QString();
    case kHorizon:
      return played && grade->horizon ? number(*grade->horizon) : QString();
    case kReplays:
      return YesNo(played);
    case kError:
      return ToQString(grading::ReasonsText(graded.reasons, WindowsTranslation()));
    case kTutorUnlocked:
      return run ? YesNo(grade->tutor.unlocked) : QString();
    case kSuggestedDays:
      return run ? number(grade->tutor.suggested_days) : QString();
    case kAutomaticDays:
      return run ? number(grade->tutor.automatic_days) : QString();
    case kProfit:
      return run ? EuroText(grade->profit) : ReasonText(graded.why_no_profit);
    case kFillRate:
      return run ? PercentText(grade->fill_rate) : QString();
    case kStockoutDays:
      return run ? number(grade->stockout_days) : QString();
    case kGap:
      // The percentage comes first, then the amount in euros behind the best plan, and only
      // without either the reason. IsReason tests the same three in the same order.
      if (graded.gap) return PercentText(graded.gap);
      if (graded.behind_best) return Tr("%1 in meno").arg(EuroText(*graded.behind_best));
      return ReasonText(graded.why_no_gap);
    case kRuleGap:
      return graded.rule_gap ? PercentText(graded.rule_gap) : ReasonText(graded.why_no_rule_gap);
    case kRank:
      return graded.rank ? number(*graded.rank) : ReasonText(graded.why_no_rank);
    case kMark:
      return graded.mark ? QLocale(QLocale::Italian).toString(*graded.mark) : QString();
    case kPreviousRank:
      return previous && previous->rank ? number(*previous->rank) : QString();
    case kPreviousGap:
      return previous && previous->gap ? PercentText(previous->gap) : QString();
    case kGapChange:
      return ChangeText(grading::GapChange(graded));
    case kPreviousProfit:
      return previous && previous->profit ? EuroText(*previous->profit) : QString();
    case kColumnCount:
      break;
  }
  return {};
}

QVariant ClassTable::SortValue(int row, Column column) const {
  const grading::GradedFile& graded = grading_.files[row];
  const grading::FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const grading::PreviousRun* previous = graded.previous ? &*graded.previous : nullptr;
  const bool run = grading::IsPlayedRun(graded);
  // Both arguments are worked out before the call, even when `has` is false, so each use below
  // must itself avoid reading through a null `grade` or `previous`. The 0 given in that case is
  // thrown away for kMissing.
  const auto value = [](bool has, auto figure) {
    return has ? static_cast<double>(figure) : kMissing;
  };
  const auto optional = [&value](const auto& figure) {
    return value(figure.has_value(), figure.value_or(0));
  };
  switch (column) {
    case kDays:
      return value(grade && grade->replays, grade ? grade->days : 0);
    case kHorizon:
      return value(grade && grade->replays && grade->horizon,
                   grade && grade->horizon ? *grade->horizon : 0);
    case kSuggestedDays:
      return value(run, run ? grade->tutor.suggested_days : 0);
    case kAutomaticDays:
      return value(run, run ? grade->tutor.automatic_days : 0);
    case kProfit:
      return value(run, run ? grade->profit.count : 0);
    case kFillRate:
      return value(run && grade->fill_rate, run ? grade->fill_rate.value_or(0) : 0);
    case kStockoutDays:
      return value(run, run ? grade->stockout_days : 0);
    case kGap:
      // A row that shows only an amount behind the best has no gap here, so it sorts with the
      // missing ones.
      return optional(graded.gap);
    case kRuleGap:
      return optional(graded.rule_gap);
    case kRank:
      return optional(graded.rank);
    case kMark:
      return optional(graded.mark);
    case kPreviousRank:
      return value(previous && previous->rank, previous ? previous->rank.value_or(0) : 0);
    case kPreviousGap:
      return value(previous && previous->gap, previous ? previous->gap.value_or(0) : 0);
    case kGapChange:
      return optional(grading::GapChange(graded));
    case kPreviousProfit:
      return value(previous && previous->profit,
                   previous && previous->profit ? previous->profit->count : 0);
    default:
      // The other columns sort by their text. The numeric ones must not come here: as text "10"
      // would stand before "9".
      return Text(row, column);
  }
}

int ClassTable::rowCount(const QModelIndex& parent) const {
  // A table has no children, so a valid parent has no rows; the same goes for columns.
  return parent.isValid() ? 0 : static_cast<int>(grading_.files.size());
}

int ClassTable::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kColumnCount;
}

QVariant ClassTable::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const auto column = static_cast<Column>(index.column());
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      // The tooltip repeats the cell, so that a text cut by a narrow column can still be read in
      // full.
      return Text(index.row(), column);
    case Qt::ForegroundRole:
      return IsReason(index.row(), column) ? QVariant(QColor(kReasonColour)) : QVariant();
    case Qt::FontRole: {
      if (!IsReason(index.row(), column)) return {};
      QFont italic;
      italic.setItalic(true);
      return italic;
    }
    case kSortRole:
      return SortValue(index.row(), column);
    case kGroupRole:
      return GroupOf(index.row());
    case Qt::TextAlignmentRole:
      return column == kFile || column == kStudent || column == kClass || column == kKind ||
                     column == kError || IsReason(index.row(), column)
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const {
  // The range is checked before kHeadings is indexed. Returning nothing for other roles leaves the
  // look of the header to the view.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumnCount) {
    return {};
  }
  return Tr(kHeadings[section]);
}

}  // namespace lorvane::ui
