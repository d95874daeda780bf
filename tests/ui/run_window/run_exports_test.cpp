// The exports of the charts window after an automatic run of the default
// scenario: the charts as PNG and SVG pictures, and the one-page PDF report
// read back with poppler's pdfinfo and pdftotext.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "charts_window.h"
#include "figure_text.h"
#include "run_summary.h"
#include "started_program.h"

namespace lorvane::ui {
namespace {

// The standard output of `program` run on `arguments`; fails the test when
// it does not run to a clean end.
QString Output(const QString& program, const QStringList& arguments) {
  // Waits at most kWaitMs (10 seconds). A program that cannot start also ends the wait with false.
  // The check is an EXPECT because a function that returns a value cannot use ASSERT, so after a
  // failure the caller still gets whatever was read, possibly nothing.
  QProcess process;
  process.start(program, arguments);
  const bool ended = process.waitForFinished(kWaitMs);
  EXPECT_TRUE(ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
      << program.toStdString()
      << " (from Debian's poppler-utils) did not run: " << process.errorString().toStdString();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// StartedProgram's constructor has already confirmed the scenario and activated the main window,
// so each test begins with the run played and the charts open.
class RunExportsTest : public StartedProgram {
 protected:
  RunExportsTest() {
    PlayAutomaticRun();
    windows_.tools().ShowCharts();
  }

  // Relies on the constructor's ShowCharts(), since the pointer is dereferenced unchecked.
  ChartsWindow& Charts() { return *windows_.tools().charts_window(); }

  // Deleted with its contents when the test ends, so the exports of one test never meet another's.
  QTemporaryDir folder_;
};

TEST_F(RunExportsTest, TheChartsBecomePngAndSvgPictures) {
  const QString png = folder_.filePath("grafici.png");
  // The picture goes to grafici.png, while the name compared is built from the kept student,
  // "Rossi Maria" in lower case with hyphens, and day 200.
  EXPECT_EQ(ChooseFile(png, [this] { Charts().ExportPng(); }),
            "lorvane-rossi-maria-giorno-200.png");
  const QImage image(png);
  // Stops here on an unreadable picture, before its pixels are sampled.
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(2400, 1600));
  // Samples every fourth pixel both ways: 600 x 400 = 240,000 samples of the 2400 x 1600 picture.
  // Only opaque white counts as blank.
  qsizetype drawn = 0;
  for (int y = 0; y < image.height(); y += 4) {
    for (int x = 0; x < image.width(); x += 4) drawn += image.pixel(x, y) != qRgb(255, 255, 255);
  }
  // 3,840,000 pixels / 16 gives the 240,000 samples, and / 50 gives 2% of them: more than 4,800
  // must be drawn on.
  EXPECT_GT(drawn, image.width() * image.height() / 16 / 50) << "more than 2% is drawn on";

  const QString svg = folder_.filePath("grafici.svg");
  EXPECT_EQ(ChooseFile(svg, [this] { Charts().ExportSvg(); }),
            "lorvane-rossi-maria-giorno-200.svg");
  QFile file(svg);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.contains("<svg")) << "an SVG drawing";
  EXPECT_TRUE(text.contains("<polyline")) << "with lines";
}

TEST_F(RunExportsTest, TheReportIsOneA4PageWithTheDebriefingsFigures) {
  const QString pdf = folder_.filePath("rapporto.pdf");
  EXPECT_EQ(ChooseFile(pdf, [this] { Charts().ExportPdf(); }),
            "lorvane-rossi-maria-giorno-200.pdf");

  const QString info = Output("pdfinfo", {pdf});
  // The line end after the 1 keeps counts such as 10 or 12 from matching.
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();

  // Ligatures ("ﬁ") read as their letters.
  const QString text = Output("pdftotext", {pdf, "-"}).normalized(QString::NormalizationForm_KC);
  // Computed from the same history as the run, so the expected figures follow the scenario instead
  // of being typed in here.
  const RunSummary summary = Summarize(windows_.run().history().Days());
  QStringList figures = {"Rapporto della simulazione al giorno 200",
                         "Studente: Rossi Maria",
                         "Classe: 3B",
                         "Riepilogo dopo 200 giorni",
                         "Scorte a fine giornata",
                         "Ricavo, costi e profitto cumulati",
                         EuroText(summary.revenue),
                         EuroText(summary.purchases),
                         EuroText(summary.ordering_costs),
                         EuroText(summary.holding_costs),
                         EuroText(summary.profit)};
  for (const ShopSummary& shop : summary.shops) {
    figures << PercentText(shop.service_level) << DecimalText(shop.average_stock)
            << QString::number(shop.stockout_days);
  }
  for (const WarehouseSummary& warehouse : summary.warehouses) {
    figures << DecimalText(warehouse.average_stock) << QString::number(warehouse.orders);
  }
  for (const char* scenario : {"Durata (giorni)", "Tipo di domanda"}) figures << scenario;
  // Read from the scenario's cell, so the report must show the value in use.
  figures << QString::fromUtf8(windows_.cells().GetText(Window::Dati, "TipoVendite").data());
  // Each figure is sought anywhere in the text, whatever the order, and a miss does not stop the
  // loop, so one run names all that are absent.
  for (const QString& figure : figures) {
    EXPECT_TRUE(text.contains(figure)) << figure.toStdString();
  }
}

}  // namespace
}  // namespace lorvane::ui
