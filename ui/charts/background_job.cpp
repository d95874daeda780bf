#include "background_job.h"

#include <QMetaObject>

namespace lorvane::ui {

BackgroundJob::BackgroundJob(QObject* parent) : QObject(parent) {}

BackgroundJob::~BackgroundJob() {
  if (cancel_) *cancel_ = true;
  for (std::thread& thread : threads_) thread.join();
}

void BackgroundJob::Start(Work work) {
  if (cancel_) *cancel_ = true;
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  running_ = true;
  const unsigned started = ++started_;
  // Answers reach the job through its event queue, and only while it lives
  // and this is still the work that counts.
  const Post post = [this, started](std::function<void()> answer) {
    QMetaObject::invokeMethod(
        this,
        [this, started, answer = std::move(answer)] {
          if (started == started_) answer();
        },
        Qt::QueuedConnection);
  };
  threads_.emplace_back([this, post, cancel = cancel_, work = std::move(work)] {
    std::function<void()> outcome = work(*cancel, post);
    post([this, outcome = std::move(outcome)] {
      running_ = false;
      outcome();
    });
  });
}

void BackgroundJob::Cancel() {
  if (cancel_) *cancel_ = true;
}

}  // namespace lorvane::ui
