/*
 * Offers a class grading to Qt's views as a read-only table, where row `r` is the file at index
 * `r` of grading_.files. The roles in data split the work: Text gives what is read, SortValue what
 * is compared, and GroupOf the scenario a row belongs to. The model keeps the files in the order
 * of the grading and leaves ordering and filtering to whoever reads those roles. Show replaces the
 * whole grading at once, and everything else is worked out from it on demand.
 */
#include "class_table.h"

#include <algorithm>
#include <limits>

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
    LORVANE_TEXT("Profitto"),
    LORVANE_TEXT("Scarto dal piano migliore"),
    LORVANE_TEXT("Tasso di servizio"),
    LORVANE_TEXT("Giorni di rottura di stock"),
    LORVANE_TEXT("Giorni"),
    LORVANE_TEXT("Orizzonte"),
    LORVANE_TEXT("Tutor sbloccato"),
    LORVANE_TEXT("Giorni con suggerimento"),
    LORVANE_TEXT("Giorni automatici"),
    LORVANE_TEXT("Tipo"),
    LORVANE_TEXT("Rigiocabile"),
};
// Catches a column added without its heading, but not two headings swapped: the order has to be
// kept by hand.
static_assert(std::size(kHeadings) == ClassTable::kColumnCount);

QString YesNo(bool flag) { return flag ? Tr("sì") : Tr("no"); }

// A name a file gives, which may be no text.
QString NameText(const std::string& name) {
  return ToQString(IsValidUtf8(name) ? name : ShownName(name));
}

// What sorts after every value of a column.
constexpr double kMissing = std::numeric_limits<double>::infinity();

}  // namespace

ClassTable::ClassTable(QObject* parent) : QAbstractTableModel(parent) {}

// The swap happens inside a model reset, so that attached views drop their indexes into the old
// rows before they read the new ones.
void ClassTable::Show(plan::ClassGrading grading) {
  beginResetModel();
  grading_ = std::move(grading);
  endResetModel();
}

int ClassTable::GroupOf(int row) const {
  const plan::GradedFile& graded = grading_.files[row];
  const auto& groups = grading_.groups;
  // The number of groups is one past the last index and marks a file that does not replay. A
  // fingerprint found in no group gives the same number, as the search then ends at the end of the
  // list.
  if (!graded.grade || !graded.grade->replays) return static_cast<int>(groups.size());
  return static_cast<int>(
      std::ranges::find(groups, graded.grade->fingerprint, &plan::ScenarioGroup::fingerprint) -
      groups.begin());
}

QString ClassTable::GroupName(int group, int group_count) {
  if (group >= group_count) return Tr("Altri file");
  // A, B… Z, then AA, AB…
  QString letters;
  // Letters come out from the last to the first, counting from 1 as there is no zero digit: group
  // 27 has n = 28, which gives B and leaves 1, which gives A, so "AB".
  for (int n = group + 1; n > 0; n = (n - 1) / 26) letters.prepend(QChar(u'A' + (n - 1) % 26));
  return Tr("Scenario %1").arg(letters);
}

// An empty text means that the file has no such figure. The cases under `run` read `grade`
// unchecked, so they rely on IsPlayedRun holding just for files that have a grade.
QString ClassTable::Text(int row, Column column) const {
  const plan::GradedFile& graded = grading_.files[row];
  const FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool played = grade != nullptr && grade->replays;
  const bool run = plan::IsPlayedRun(graded);
  const auto number = [](auto value) { return QString::number(value); };
  switch (column) {
    case kFile:
      return ToQString(ShownName(graded.file));
    case kStudent:
      return grade ? NameText(grade->student.name) : QString();
    case kClass:
      return grade ? NameText(grade->student.group) : QString();
    case kKind:
      return grade && grade->kind ? Tr(plan::KindText(*grade->kind)) : QString();
    case kDays:
      return played ? number(grade->days) : QString();
    case kHorizon:
      return played && grade->horizon ? number(*grade->horizon) : QString();
    case kReplays:
      return YesNo(played);
    case kError:
      return ToQString(ReasonsText(graded.reasons, WindowsTranslation()));
    case kTutorUnlocked:
      return run ? YesNo(grade->tutor.unlocked) : QString();
    case kSuggestedDays:
      return run ? number(grade->tutor.suggested_days) : QString();
    case kAutomaticDays:
      return run ? number(grade->tutor.automatic_days) : QString();
    case kProfit:
      return run ? EuroText(grade->profit) : QString();
    case kFillRate:
      return run ? PercentText(grade->fill_rate) : QString();
    case kStockoutDays:
      return run ? number(grade->stockout_days) : QString();
    case kGap:
      if (graded.gap) return PercentText(graded.gap);
      // Without a percentage the cell falls back on the amount in euros behind the best plan, if
      // there is one.
      return graded.behind_best ? Tr("%1 in meno").arg(EuroText(*graded.behind_best)) : QString();
    case kRank:
      return graded.rank ? number(*graded.rank) : QString();
    case kColumnCount:
      break;
  }
  return {};
}

QVariant ClassTable::SortValue(int row, Column column) const {
  const plan::GradedFile& graded = grading_.files[row];
  const FileGrade* grade = graded.grade ? &*graded.grade : nullptr;
  const bool run = plan::IsPlayedRun(graded);
  // Both arguments are worked out before the call, even when `has` is false, so each figure below
  // repeats its own guard instead of reading through a null grade or an empty optional.
  const auto value = [](bool has, auto figure) {
    return has ? static_cast<double>(figure) : kMissing;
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
      // The bare count of the currency, not its text, so that amounts compare as numbers.
      return value(run, run ? grade->profit.count : 0);
    case kFillRate:
      return value(run && grade->fill_rate, run ? grade->fill_rate.value_or(0) : 0);
    case kStockoutDays:
      return value(run, run ? grade->stockout_days : 0);
    case kGap:
      // A file that shows an amount in euros instead of a percentage counts as missing here, since
      // the two cannot be compared.
      return value(graded.gap.has_value(), graded.gap.value_or(0));
    case kRank:
      return value(graded.rank.has_value(), graded.rank.value_or(0));
    default:
      // The other columns, yes or no included, sort by the text they show.
      return Text(row, column);
  }
}

int ClassTable::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a table have no children; Qt expects 0 for them.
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
    // The tooltip repeats the cell, so that a text cut short by a narrow column can be read whole.
    case Qt::ToolTipRole:
      return Text(index.row(), column);
    case kSortRole:
      return SortValue(index.row(), column);
    case kGroupRole:
      return GroupOf(index.row());
    case Qt::TextAlignmentRole:
      // Texts align left and figures right; a new column is taken for a figure unless it is named
      // here.
      return column == kFile || column == kStudent || column == kClass || column == kKind ||
                     column == kError
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant ClassTable::headerData(int section, Qt::Orientation orientation, int role) const {
  // The bounds are checked before `section` is used as an index into kHeadings.
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
      section >= kColumnCount) {
    return {};
  }
  return Tr(kHeadings[section]);
}

}  // namespace lorvane::ui
