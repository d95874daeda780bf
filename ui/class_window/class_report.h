// The report of a graded class: a PDF with, for each scenario the class
// played, its fingerprint, horizon and main values, the table of its files
// with their figures and ranks, and its charts; then the files that play to
// no scenario with what is wrong with them.
#ifndef LORVANE_UI_CLASS_REPORT_H_
#define LORVANE_UI_CLASS_REPORT_H_

#include <QString>

#include "class_table.h"

class QIODevice;

namespace lorvane::ui {

// Writes the report of `table`'s grading of the folder `folder` to `file`.
// Returns whether it could.
bool WriteClassReport(QIODevice& file, const QString& folder, const ClassTable& table);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_CLASS_REPORT_H_
