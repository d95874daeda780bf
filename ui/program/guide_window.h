// The guide "Guida di Lorvane": its pages, shipped among the program's
// resources, in a window of their own beside the simulation, with an index of
// topics, a search field that keeps in the index the topics holding what is
// typed and marks it on the page, and links between topics. The worked
// examples show the scenario's own figures, filled in each time the guide
// opens; the pages on the two windows list every control's help.
#ifndef LORVANE_UI_GUIDE_WINDOW_H_
#define LORVANE_UI_GUIDE_WINDOW_H_

#include <QString>
#include <QWidget>
#include <vector>

#include "cell_store.h"
#include "guide_topics.h"

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QUrl;

namespace lorvane::ui {

class GuideWindow : public QWidget {
 public:
  // The guide over the cells of `cells`, which must outlive it; not shown.
  explicit GuideWindow(const CellStore& cells);

  // Shows the guide at `topic`, raised and active, as a window of `owner`
  // (the window it was asked from: above a modal window it stays usable),
  // with the figures of the scenario as the cells hold them now and the
  // search cleared.
  void Open(QWidget& owner, layout::GuideTopic topic);

  layout::GuideTopic topic() const { return topic_; }
  // The HTML of a topic's page as shown, figures filled in.
  const QString& PageHtml(layout::GuideTopic topic) const;

  QLineEdit& search() { return *search_; }
  QListWidget& index() { return *index_; }
  QTextBrowser& page() { return *page_; }

 private:
  // Builds every page again from the resources and the cells.
  void FillPages();
  void ShowTopic(layout::GuideTopic topic);
  void FollowLink(const QUrl& link);
  // Keeps in the index the topics that hold `text`, shows the first of them
  // unless the page shown holds it, and marks it on the page.
  void Search(const QString& text);
  void MarkOnPage(const QString& text);

  const CellStore& cells_;
  std::vector<QString> pages_;  // in the order of the topics
  std::vector<QString> plain_;  // the same, as plain text to search
  layout::GuideTopic topic_ = layout::GuideTopic::Chain;
  QLineEdit* search_;
  QListWidget* index_;
  QTextBrowser* page_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_GUIDE_WINDOW_H_
