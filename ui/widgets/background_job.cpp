/*
 * Runs work on threads of its own and brings the answers back to the thread that owns the job. A
 * work's thread puts letters in the mailbox and posts an event; customEvent empties the mailbox,
 * runs answers of the latest work and joins threads that have ended. The mailbox is shared under
 * its lock, while running_, started_ and threads_ belong to the owning thread.
 */
#include "background_job.h"

#include <QCoreApplication>
#include <QEvent>

namespace lorvane::ui {
namespace {

const QEvent::Type kMailArrived = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob() {
  // The threads still use the mailbox and its lock, so they are joined before the members are
  // destroyed.
  if (cancel_) *cancel_ = true;
  for (auto& [started, thread] : threads_) thread.join();
}

void BackgroundJob::Start(Work work) {
  if (cancel_) *cancel_ = true;
  // A fresh flag, since resetting the old one would revive the work just cancelled; that thread
  // keeps its own share of it.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  running_ = true;
  const unsigned started = ++started_;
  const Post post = [this, started](std::function<void()> answer) {
    Send({started, std::move(answer)});
  };
  threads_.emplace(started,
                   std::thread([this, post, started, cancel = cancel_, work = std::move(work)] {
                     std::function<void()> outcome = work(*cancel, post);
                     // Clearing running_ inside the answer means a replaced work cannot mark its
                     // successor as finished.
                     post([this, outcome = std::move(outcome)] {
                       running_ = false;
                       outcome();
                     });
                     // Whatever became of the work: its thread ends here.
                     Send({started, nullptr, true});
                   }));
}

void BackgroundJob::Send(Letter letter) {
  {
    const std::lock_guard<std::mutex> lock(mailbox_lock_);
    mailbox_.push_back(std::move(letter));
  }
  QCoreApplication::postEvent(this, new QEvent(kMailArrived));
}

void BackgroundJob::customEvent(QEvent* event) {
  if (event->type() != kMailArrived) return QObject::customEvent(event);
  std::vector<Letter> letters;
  {
    const std::lock_guard<std::mutex> lock(mailbox_lock_);
    // Swapped out so that answers run without the lock and may call Start. One wake-up may take
    // several letters, leaving later ones an empty mailbox.
    letters.swap(mailbox_);
  }
  for (Letter& letter : letters) {
    if (letter.last) {
      Join(letter.started);
    } else if (letter.started == started_) {
      letter.answer();
    }
  }
}

void BackgroundJob::Join(unsigned started) {
  const auto found = threads_.find(started);
  if (found == threads_.end()) return;
  found->second.join();
  threads_.erase(found);
}

void BackgroundJob::Cancel() {
  if (cancel_) *cancel_ = true;
}

}  // namespace lorvane::ui
