// The words of a script line: separated by exactly one space, with no blank
// before the first or after the last, except that a command may take the whole
// rest of the line, blanks included, as its last argument.
#ifndef LORVANE_ENGINE_SCRIPT_WORDS_H_
#define LORVANE_ENGINE_SCRIPT_WORDS_H_

#include <stdexcept>
#include <string>
#include <string_view>

namespace lorvane {

// A line that is no valid command; the message says what is wrong.
class MalformedLine : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `text` with its control characters shown as \uXXXX, so that a message that
// quotes it stays one readable line.
std::string Shown(std::string_view text);

class ScriptWords {
 public:
  explicit ScriptWords(std::string_view line) : rest_(line) {}

  // The next word. Raises MalformedLine "missing WHAT" when the line has no
  // more words, and "extra blank" when a blank stands where a word should.
  std::string_view Next(std::string_view what);

  // Everything after the one space that follows the words read so far,
  // blanks included; empty when no space follows them.
  std::string_view Rest() const { return rest_; }

  // Raises MalformedLine unless the words read so far end the line.
  void ExpectEnd() const;

  // Whether the words read so far end the line.
  bool AtEnd() const { return !more_; }

 private:
  std::string_view rest_;
  bool more_ = true;  // a space followed the last word read (or nothing was read)
};

}  // namespace lorvane

#endif  // LORVANE_ENGINE_SCRIPT_WORDS_H_
