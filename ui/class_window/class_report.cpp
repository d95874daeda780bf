/*
 * Turns a graded class into a PDF by building one HTML string, loading it into a QTextDocument and
 * printing that to a QPdfWriter on the caller's device. WriteClassReport goes through the groups
 * in order, and GroupHtml adds each one's heading, scenario, table and charts. The charts are
 * painted to images collected on the side, since the HTML only names them; they are handed to the
 * document before it is printed. Cell texts and headings come from ClassTable, so the report words
 * them as the window does.
 */
#include "class_report.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <limits>
#include <vector>

#include "class_charts.h"
#include "report_page.h"
#include "translated.h"

namespace lorvane::ui {

namespace {

// The columns of the report's tables: what fits the width of a page; the
// marks and the earlier round when the table shows them.
constexpr ClassTable::Column kColumns[] = {
    ClassTable::kFile,         ClassTable::kStudent,      ClassTable::kClass,
    ClassTable::kDays,         ClassTable::kError,        ClassTable::kProfit,
    ClassTable::kFillRate,     ClassTable::kStockoutDays, ClassTable::kGap,
    ClassTable::kRank,         ClassTable::kMark,         ClassTable::kPreviousGap,
    ClassTable::kPreviousRank, ClassTable::kGapChange,
};

// The charts' picture, in pixels of a normal screen; drawn at twice as many
// so that it stays sharp in print.
constexpr QSize kChartsSize{1000, 440};
constexpr int kChartsScale = 2;

// The rows of `group`, the ranked first by rank, then the rest, each by path.
std::vector<int> RowsOf(const ClassTable& table, int group) {
  std::vector<int> rows;
  for (int row = 0; row < table.rowCount(); ++row) {
    if (table.GroupOf(row) == group) rows.push_back(row);
  }
  // Files without a rank count as the largest int and so go last. The sort is stable, so they keep
  // the order they have in the grading: ranks 2, none, 1, none come out as 1, 2, none, none.
  std::ranges::stable_sort(rows, {}, [&table](int row) {
    return table.grading().files[row].rank.value_or(std::numeric_limits<int>::max());
  });
  return rows;
}

// Heading and cells go through kColumns with the same Shows test, which keeps each cell under its
// heading. Texts are escaped because a file or student name may hold "<" or "&".
QString TableHtml(const ClassTable& table, const std::vector<int>& rows) {
  QString html =
      QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" border=\"1\"><tr>");
  for (const ClassTable::Column column : kColumns) {
    if (!table.Shows(column)) continue;
    html += QStringLiteral("<th>%1</th>")
                .arg(table.headerData(column, Qt::Horizontal, Qt::DisplayRole)
                         .toString()
                         .toHtmlEscaped());
  }
  html += QStringLiteral("</tr>");
  for (const int row : rows) {
    html += QStringLiteral("<tr>");
    for (const ClassTable::Column column : kColumns) {
      if (table.Shows(column)) {
        html += QStringLiteral("<td>%1</td>").arg(table.Text(row, column).toHtmlEscaped());
      }
    }
    html += QStringLiteral("</tr>");
  }
  return html + QStringLiteral("</table>");
}

// A picture of the report, under the name its HTML gives it.
struct Picture {
  QString name;
  QImage image;
};

// The group's charts as a picture.
Picture ChartsPicture(const grading::ClassGrading& grading, int group) {
  ClassCharts charts;
  charts.Show(grading, group);
  QImage image(kChartsSize * kChartsScale, QImage::Format_ARGB32_Premultiplied);
  // The image has 2000 × 880 real pixels; with a ratio of 2 the painter still works in 1000 × 440
  // units, so Paint needs no scaling of its own.
  image.setDevicePixelRatio(kChartsScale);
  image.fill(Qt::white);
  {
    // The painter lives in a block of its own so that it has finished with the image before the
    // image is copied into the result.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    charts.Paint(painter, QRectF(QPointF(0, 0), kChartsSize));
  }
  return {QStringLiteral("grafici-%1").arg(group), image};
}

// A `group` equal to the group count stands for the files of no scenario: it gets a heading and a
// table, but no fingerprint, scenario or charts.
QString GroupHtml(std::vector<Picture>& pictures, const ClassTable& table, int group) {
  const grading::ClassGrading& grading = table.grading();
  const int group_count = static_cast<int>(grading.groups.size());
  QString html = QStringLiteral("<h3>%1</h3>").arg(ClassTable::GroupName(group, group_count));
  const std::vector<int> rows = RowsOf(table, group);
  if (group < group_count) {
    const grading::ScenarioGroup& shown = grading.groups[group];
    html += QStringLiteral("<p><b>%1:</b> %2</p>")
                .arg(Tr("Impronta"), QString::fromStdString(shown.fingerprint));
    html += ScenarioHtml(shown.scenario);
  }
  html += TableHtml(table, rows);
  if (group < group_count) {
    pictures.push_back(ChartsPicture(grading, group));
    // The width shown is 1000 * 7 / 10 = 700, whatever the image's real pixels.
    html += QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>")
                .arg(pictures.back().name)
                .arg(kChartsSize.width() * 7 / 10);
  }
  return html;
}

}  // namespace

bool WriteClassReport(QIODevice& file, const QString& folder, const ClassTable& table) {
  QPdfWriter pdf(&file);
  SetUpReport(pdf, Tr("Lorvane — Rapporto della classe"));
  QTextDocument document;
  document.setDefaultFont(ReportFont(document));
  QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                     .arg(Tr("Lorvane — Rapporto della classe"),
                          Tr("Cartella: %1").arg(QDir::toNativeSeparators(folder).toHtmlEscaped()));
  const grading::ClassGrading& grading = table.grading();
  const int group_count = static_cast<int>(grading.groups.size());
  std::vector<Picture> pictures;
  for (int group = 0; group <= group_count; ++group) {
    // The last turn, past the real groups, is taken only when some file belongs there.
    if (group < group_count || !RowsOf(table, group).empty()) {
      html += GroupHtml(pictures, table, group);
    }
  }
  document.setHtml(html);
  // The names must match the img sources in the HTML, and the images must be in place before print
  // lays the pages out.
  for (const Picture& picture : pictures) {
    document.addResource(QTextDocument::ImageResource, QUrl(picture.name), picture.image);
  }
  document.print(&pdf);
  return true;
}

}  // namespace lorvane::ui
