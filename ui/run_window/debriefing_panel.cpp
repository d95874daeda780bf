/*
 * Shows the debriefing as a grid of labels made once and then refilled. The constructor takes the
 * layout from the tables of an empty summary; Show() writes a new summary's texts into the same
 * labels by position. That works only while every summary gives tables of the same shape.
 */
#include "debriefing_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "debriefing.h"

namespace lorvane::ui {

namespace {

constexpr int kTitlePixels = 15;
constexpr int kTableGap = 12;

QLabel* AddLabel(QWidget& parent, QGridLayout& grid, int row, int column, bool bold) {
  auto* label = new QLabel(&parent);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  label->setAlignment((column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  grid.addWidget(label, row, column);
  return label;
}

}  // namespace

DebriefingPanel::DebriefingPanel(QWidget* parent) : QWidget(parent) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(kTableGap);
  title_ = new QLabel(this);
  QFont font = title_->font();
  font.setPixelSize(kTitlePixels);
  font.setBold(true);
  title_->setFont(font);
  column->addWidget(title_);
  // shown_ gathers every label in reading order for Text(), while cells_ holds just the names and
  // figures that Show() rewrites.
  shown_.push_back(title_);

  // A grid per table, so that each table's columns fit its own texts.
  for (const DebriefingTable& table : DebriefingTables(RunSummary{})) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    column->addLayout(grid);
    for (int i = 0; i < table.headings.size(); ++i) {
      QLabel* heading = AddLabel(*this, *grid, 0, i, true);
      // Headings are written once here and not touched by Show().
      heading->setText(table.headings[i]);
      shown_.push_back(heading);
    }
    int row = 1;
    for (const DebriefingRow& table_row : table.rows) {
      // Runs up to and including the size, because column 0 is the name: a shop's 3 figures take 4
      // labels.
      for (int i = 0; i <= table_row.figures.size(); ++i) {
        cells_.push_back(AddLabel(*this, *grid, row, i, table_row.emphasized));
        shown_.push_back(cells_.back());
      }
      ++row;
    }
  }
  column->addStretch(1);
  // Fills the labels just made, which have no text until then.
  Show(RunSummary{});
}

void DebriefingPanel::Show(const RunSummary& summary) {
  title_->setText(DebriefingTitle(summary));
  // Walks the labels in the order the constructor made them, with no check for the end; a row more
  // than at construction would run past cells_.
  auto cell = cells_.begin();
  for (const DebriefingTable& table : DebriefingTables(summary)) {
    for (const DebriefingRow& row : table.rows) {
      (*cell++)->setText(row.name);
      for (const QString& figure : row.figures) (*cell++)->setText(figure);
    }
  }
}

QString DebriefingPanel::Text() const {
  QStringList lines;
  // One entry per label: the title, then each table's headings and rows. A heading split in two
  // takes two lines.
  for (const QLabel* label : shown_) lines << label->text();
  return lines.join(u'\n');
}

}  // namespace lorvane::ui
