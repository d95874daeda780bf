// Work done on a thread of its own, so that the windows never wait for it:
// what it reports on the way and its outcome come back on the windows'
// thread; it can be cancelled at any time, and work started again replaces
// the work under way, whose answers then never arrive. Each thread is joined
// on the windows' thread as soon as its work has ended, replaced or not.
// Threads: Start, Cancel and the destructor on the thread that owns the job.
#ifndef LORVANE_UI_BACKGROUND_JOB_H_
#define LORVANE_UI_BACKGROUND_JOB_H_

#include <QObject>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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
  // The threads whose work has not yet been seen to end.
  std::size_t Threads() const { return threads_.size(); }

 protected:
  // Wakes on the job's thread to open the mailbox.
  void customEvent(QEvent* event) override;

 private:
  // What a work's thread leaves for the job's thread.
  struct Letter {
    unsigned started;              // the work that wrote it
    std::function<void()> answer;  // runs if that work still counts
    bool last = false;             // its thread has ended its work
  };

  // Called on a work's thread: the letter goes in under the lock, and only a
  // wake-up crosses the event queue, so that every answer is handed over
  // through the one lock.
  void Send(Letter letter);
  // Joins the thread of work `started`, which has ended its work.
  void Join(unsigned started);

  bool running_ = false;
  unsigned started_ = 0;  // the works started, the last of which counts
  std::shared_ptr<std::atomic<bool>> cancel_;
  // The threads of the works started, by their number, until each has ended.
  std::map<unsigned, std::thread> threads_;
  std::mutex mailbox_lock_;
  std::vector<Letter> mailbox_;  // guarded by mailbox_lock_
};

}  // namespace lorvane::ui

#endif  // LORVANE_UI_BACKGROUND_JOB_H_
