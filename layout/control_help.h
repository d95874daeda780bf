// The help of every named control of both windows, as data: a short name
// ("Scorta Magazzino A"), the one-line tip shown over the control ("Scorta del
// Magazzino A a fine giornata, in pezzi"), its unit and the guide's topic
// that explains it. The windows set the tips from it as they create their
// controls, the guide lists it window by window; it is what an accessible
// name and description, or a translation, start from.
#ifndef LORVANE_LAYOUT_CONTROL_HELP_H_
#define LORVANE_LAYOUT_CONTROL_HELP_H_

#include <span>
#include <string_view>

#include "cell_catalog.h"
#include "guide_topics.h"

namespace lorvane::layout {

struct ControlHelp {
  std::string_view name;        // the control's name in its window
  std::string_view short_name;  // a few words, unique in the window
  std::string_view tip;         // one line: what it is, and its unit
  std::string_view unit;        // "pezzi", "€", "giorni", ...; empty for none
  GuideTopic topic;
};

// One row per named control of the window, by part of the window.
std::span<const ControlHelp> WindowHelp(Window window);

// The help of the control `name` of `window`; nullptr when it has none.
const ControlHelp* FindControlHelp(Window window, std::string_view name);

}  // namespace lorvane::layout

#endif  // LORVANE_LAYOUT_CONTROL_HELP_H_
