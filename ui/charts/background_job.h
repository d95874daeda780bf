// Work done on a thread of its own, so that the windows never wait for it:
// what it reports on the way and its outcome come back on the windows'
// thread; it can be cancelled at any time, and work started again replaces
// the work under way, whose answers then never arrive.
#ifndef LORVANE_UI_BACKGROUND_JOB_H_
#define LORVANE_UI_BACKGROUND_JOB_H_

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace lorvane::ui {

class BackgroundJob : public QObject {
 public:
  // Hands `answer` to the job's thread, where it runs while the work that
  // posted it is still the work that counts.
  using Post = std::function<void(std::function<void()> answer)>;
  // The work: it stops soon once `cancel` is set, reports through `post`, and
  // returns what runs on the job's thread once it is done.
  using Work =
      std::function<std::function<void()>(const std::atomic<bool>& cancel, const Post& post)>;

  explicit BackgroundJob(QObject* parent = nullptr);
  // Cancels the work and waits for every thread it started.
  ~BackgroundJob() override;
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Starts `work` on a thread of its own; work under way is cancelled, and
  // its answers never arrive.
  void Start(Work work);
  // Makes the work stop soon; its outcome still arrives.
  void Cancel();
  // From Start until the outcome has arrived.
  bool Running() const { return running_; }

 private:
  bool running_ = false;
  unsigned started_ = 0;  // the works started, the last of which counts
  std::shared_ptr<std::atomic<bool>> cancel_;
  // Threads of works cancelled before they ended: waited for only when the
  // job ends, so that starting again never waits.
  std::vector<std::thread> threads_;
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_BACKGROUND_JOB_H_
