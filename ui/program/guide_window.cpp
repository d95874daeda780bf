/*
 * Builds the guide's pages as HTML from resource files, the layout's tables and the scenario's
 * figures, and keeps beside them a plain-text copy for searching. FillPages makes both lists;
 * ShowTopic, reached from the index, a link, a search or Open, puts one page in the browser and
 * selects its row. The row in the index, the position in both lists and the value of GuideTopic
 * are one and the same number, so the topics' table must follow the order of the enum. Marks are
 * laid over the page and leave its HTML unchanged.
 */
#include "guide_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "control_help.h"
#include "main_window_layout.h"
#include "scenario_figures.h"
#include "scenario_window_layout.h"
#include "translated.h"
#include "utf8_text.h"

namespace lorvane::ui {

namespace {

using layout::GuideTopic;

constexpr int kIndexWidth = 300;
const QColor kMarkColour = QColor::fromRgb(0xFFE680);
// A figure the cells do not give: "non disponibile".
QString MissingFigure() { return Tr("n.d."); }

QString Escaped(std::string_view text) { return ToQString(text).toHtmlEscaped(); }

// A text of the layout's tables, translated, for a page.
QString TranslatedEscaped(std::string_view text) { return Tr(text).toHtmlEscaped(); }

// Gives the name used both for the resource file and in links between pages; TopicOfPage reads it
// back, so the two must agree on the ending.
QString PageLink(GuideTopic topic) {
  return ToQString(layout::TopicRow(topic).page) + QStringLiteral(".html");
}

std::optional<GuideTopic> TopicOfPage(const QString& file) {
  for (const layout::GuideTopicRow& row : layout::kGuideTopics) {
    if (file == ToQString(row.page) + QStringLiteral(".html")) return row.topic;
  }
  return std::nullopt;
}

// The page's body in the language of the windows: the guide has a folder of
// pages for each.
QString ResourceText(GuideTopic topic) {
  const QString folder = WindowsLanguage() == Language::English ? QStringLiteral(":/guide/en/")
                                                                : QStringLiteral(":/guide/");
  QFile file(folder + PageLink(topic));
  // A page that cannot be opened gives an empty body, and the topic then shows its heading alone.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Every {{name}} of `body` replaced by the figure of that name, written as
// the windows write numbers; a figure the cells do not give shows "n.d.".
QString WithFigures(const QString& body, const std::vector<ScenarioFigure>& figures) {
  std::map<QString, QString> texts;
  for (const ScenarioFigure& figure : figures) {
    // Figures are escaped here because WithFigures puts them into HTML without a further step.
    texts[ToQString(figure.name)] = figure.text ? Escaped(*figure.text) : MissingFigure();
  }
  // Matches letters, digits and underscores between double braces, with no spaces; anything else
  // in braces stays in the page as written. Being static, the pattern is built once.
  static const QRegularExpression kPlaceholder(QStringLiteral("\\{\\{(\\w+)\\}\\}"));
  QString filled;
  qsizetype from = 0;
  // Copies the text before each match, then the figure, and moves on past the braces. In "Da {{q}}
  // pezzi" the match runs from 3 to 8: "Da " is copied, the figure of q added, and the rest taken
  // from 8. The figures put in are not searched for places themselves.
  for (const QRegularExpressionMatch& match : kPlaceholder.globalMatch(body)) {
    filled += body.mid(from, match.capturedStart() - from);
    const auto text = texts.find(match.captured(1));
    filled += text == texts.end() ? MissingFigure() : text->second;
    from = match.capturedEnd();
  }
  return filled + body.mid(from);
}

// Whether the control `name` of `window` is created hidden: the tutor's
// buttons and signal, which a student never sees.
bool CreatedHidden(Window window, std::string_view name) {
  const std::span<const layout::ControlRow> rows =
      window == Window::MenuGEN ? layout::MainWindowControls() : layout::ScenarioWindowControls();
  const auto row = std::ranges::find(rows, name, &layout::ControlRow::name);
  // A name missing from the window's table counts as not hidden, so its help is still listed.
  return row != rows.end() && (row->flags & layout::kHidden) != 0;
}

// The help of every control of `window` that it shows, one row each, linked
// to its topic.
QString ControlTable(Window window) {
  QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">") +
                  QStringLiteral("<tr><th>%1</th><th>%2</th><th>%3</th></tr>")
                      .arg(Tr("Casella"), Tr("Che cosa mostra"), Tr("Argomento"));
  for (const layout::ControlHelp& help : layout::WindowHelp(window)) {
    if (CreatedHidden(window, help.name)) continue;
    // The %4 and the others are filled in one call, so a tip that holds a per cent sign and a
    // digit is left as it is.
    table += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td><td><a href=\"%3\">%4</a></td></tr>")
                 .arg(TranslatedEscaped(help.short_name), TranslatedEscaped(help.tip),
                      PageLink(help.topic), TranslatedEscaped(layout::TopicRow(help.topic).title));
  }
  return table + QStringLiteral("</table>");
}

// The short names and tips of the controls that `topic` explains, so that a
// search for a control finds its topic as well as its window's page.
QString ControlsExplainedBy(GuideTopic topic) {
  QString text;
  for (Window window : {Window::MenuGEN, Window::Dati}) {
    for (const layout::ControlHelp& help : layout::WindowHelp(window)) {
      if (help.topic != topic) continue;
      // The texts are not escaped, as they join the plain text and not the page. The line breaks
      // keep a search from matching across the end of one text and the start of the next.
      text += QLatin1Char('\n') + Tr(help.short_name) + QLatin1Char('\n') + Tr(help.tip);
    }
  }
  return text;
}

std::optional<Window> WindowOfPage(GuideTopic topic) {
  if (topic == GuideTopic::MainWindow) return Window::MenuGEN;
  if (topic == GuideTopic::ScenarioWindow) return Window::Dati;
  return std::nullopt;
}

}  // namespace

GuideWindow::GuideWindow(const CellStore& cells)
    : cells_(cells),
      search_(new QLineEdit(this)),
      index_(new QListWidget(this)),
      page_(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("Guida"));
  setWindowTitle(Tr("Guida di Lorvane"));
  setWindowFlag(Qt::Window);
  resize(960, 640);

  search_->setObjectName(QStringLiteral("cerca"));
  search_->setPlaceholderText(Tr("Cerca nella guida"));
  search_->setAccessibleName(Tr("Cerca nella guida"));
  search_->setClearButtonEnabled(true);
  index_->setObjectName(QStringLiteral("indice"));
  index_->setAccessibleName(Tr("Argomenti della guida"));
  // Rows are added in the table's order, which is what lets a row number be cast to a topic and
  // back.
  for (const layout::GuideTopicRow& row : layout::kGuideTopics) {
    index_->addItem(Tr(row.title));
  }
  page_->setObjectName(QStringLiteral("pagina"));
  page_->setAccessibleName(Tr("Pagina della guida"));
  // The browser then only reports a click on a link; FollowLink chooses the page, since the pages
  // live in pages_ and are not loaded by address.
  page_->setOpenLinks(false);

  auto* side = new QVBoxLayout;
  side->addWidget(search_);
  side->addWidget(index_);
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(side);
  layout->addWidget(page_, 1);
  search_->setFixedWidth(kIndexWidth);
  index_->setFixedWidth(kIndexWidth);

  connect(index_, &QListWidget::currentRowChanged, this, [this](int row) {
    // The row is -1 when the index has no current item.
    if (row >= 0) ShowTopic(static_cast<GuideTopic>(row));
  });
  connect(page_, &QTextBrowser::anchorClicked, this, &GuideWindow::FollowLink);
  connect(search_, &QLineEdit::textChanged, this, &GuideWindow::Search);
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    // Enter goes to the first topic the search has left visible; setting the row makes the index
    // call ShowTopic. With no topic left nothing happens.
    for (int row = 0; row < index_->count(); ++row) {
      if (!index_->item(row)->isHidden()) return index_->setCurrentRow(row);
    }
  });
  FillPages();
}

void GuideWindow::Open(QWidget& owner, GuideTopic topic) {
  if (parentWidget() != &owner) {
    // In Qt a change of parent hides the window and can move it, so the flags are passed again to
    // keep it a window, the geometry is put back, and show() is needed below.
    const QRect frame = geometry();
    setParent(&owner, windowFlags());
    setGeometry(frame);
  }
  // Comes before ShowTopic, which does not set the page again when the topic is the one already
  // shown; FillPages does, so that page too gets the new figures.
  FillPages();
  // The topic asked for, not one that an earlier search would pick.
  search_->clear();
  ShowTopic(topic);
  show();
  raise();
  activateWindow();
}

const QString& GuideWindow::PageHtml(GuideTopic topic) const {
  return pages_[static_cast<std::size_t>(topic)];
}

void GuideWindow::FillPages() {
  const std::vector<ScenarioFigure> figures = ScenarioFigures(cells_);
  // Both lists are emptied and refilled together, one entry per topic, so that a position in one
  // is the same topic in the other.
  pages_.clear();
  plain_.clear();
  for (const layout::GuideTopicRow& row : layout::kGuideTopics) {
    QString html = QStringLiteral("<h2>") + TranslatedEscaped(row.title) + QStringLiteral("</h2>") +
                   WithFigures(ResourceText(row.topic), figures);
    if (const std::optional<Window> window = WindowOfPage(row.topic)) html += ControlTable(*window);
    // Passing the HTML through a document drops the tags, so a search for "table" does not hit
    // markup.
    QTextDocument document;
    document.setHtml(html);
    // The controls' texts are added to the searched copy and not to the page, so a topic can stay
    // in the index for a word that is not marked on its page.
    plain_.push_back(document.toPlainText() + ControlsExplainedBy(row.topic));
    pages_.push_back(std::move(html));
  }
  page_->setHtml(PageHtml(topic_));
}

void GuideWindow::ShowTopic(GuideTopic topic) {
  // Sets topic_ before the index is touched. Changing the row there calls ShowTopic again through
  // the signal; that inner call finds topic and row already right, marks the page and returns, so
  // the recursion stops after one step.
  if (topic != topic_) {
    topic_ = topic;
    page_->setHtml(PageHtml(topic));
  }
  const int row = static_cast<int>(topic);
  if (index_->currentRow() != row) index_->setCurrentRow(row);
  MarkOnPage(search_->text());
}

void GuideWindow::FollowLink(const QUrl& link) {
  // Only the last part of the address counts; a link that names no topic's page does nothing.
  if (const std::optional<GuideTopic> topic = TopicOfPage(link.fileName())) ShowTopic(*topic);
}

// Hides the rows whose text lacks the words, ignoring case. With an empty field every row comes
// back and the page stays. If the page shown no longer matches, the first topic that does replaces
// it; if none matches, the index is empty and the page stays where it is.
void GuideWindow::Search(const QString& text) {
  const QString wanted = text.trimmed();
  std::optional<GuideTopic> first;
  for (int row = 0; row < index_->count(); ++row) {
    const bool holds = wanted.isEmpty() ||
                       plain_[static_cast<std::size_t>(row)].contains(wanted, Qt::CaseInsensitive);
    index_->item(row)->setHidden(!holds);
    if (holds && !first) first = static_cast<GuideTopic>(row);
  }
  const bool shown_holds = !index_->item(static_cast<int>(topic_))->isHidden();
  if (!shown_holds && first) {
    // ShowTopic marks the page itself, from the text of the search field, so marking is needed
    // only in the other branch.
    ShowTopic(*first);
  } else {
    MarkOnPage(text);
  }
}

void GuideWindow::MarkOnPage(const QString& text) {
  QList<QTextEdit::ExtraSelection> marks;
  const QString wanted = text.trimmed();
  if (!wanted.isEmpty()) {
    QTextDocument& document = *page_->document();
    // Each search starts from the end of the match before, so the loop moves forward until the
    // cursor comes back null. It ignores case by default, as the search of the index does.
    for (QTextCursor found = document.find(wanted); !found.isNull();
         found = document.find(wanted, found)) {
      QTextEdit::ExtraSelection mark;
      mark.cursor = found;
      mark.format.setBackground(kMarkColour);
      marks.append(mark);
    }
    // Scrolls to the paragraph of the first match. A new cursor at its start is used because the
    // match's own would bring its selection along, drawn over the mark.
    if (!marks.isEmpty()) page_->setTextCursor(QTextCursor(marks.first().cursor.block()));
  }
  // Set even when the list is empty, which is what removes the marks of an earlier search.
  page_->setExtraSelections(marks);
}

}  // namespace lorvane::ui
