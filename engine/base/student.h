// Who played a run: the student's name and class, as they typed them, in
// the files, the exports and the reports of the run.
#ifndef LORVANE_ENGINE_STUDENT_H_
#define LORVANE_ENGINE_STUDENT_H_

#include <string>

namespace lorvane {

// Either may be empty.
struct Student {
  std::string name;
  std::string group;  // the class

  bool empty() const { return name.empty() && group.empty(); }
  bool operator==(const Student&) const = default;
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_STUDENT_H_
