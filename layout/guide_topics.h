// The topics of the guide "Guida di Lorvane", in the order of its index: each
// one a page of the guide, named after its file among the program's resources
// (the page "ordini" is guide/ordini.html), with its title.
#ifndef LORVANE_LAYOUT_GUIDE_TOPICS_H_
#define LORVANE_LAYOUT_GUIDE_TOPICS_H_

#include <array>
#include <cstddef>
#include <string_view>

#include "translation.h"

namespace lorvane::layout {

enum class GuideTopic {
  Chain,
  Day,
  Orders,
  Transit,
  Sales,
  Stocks,
  Accounts,
  OrderingCost,
  HoldingCost,
  EconomicQuantity,
  Scenario,
  Suggestion,
  MainWindow,
  ScenarioWindow,
  Debriefing,
  Tools,
  Guide,
};

struct GuideTopicRow {
  GuideTopic topic;
  std::string_view page;
  std::string_view title;
};

inline constexpr GuideTopicRow kGuideTopics[] = {
    {GuideTopic::Chain, "catena", LORVANE_TEXT("La catena di distribuzione")},
    {GuideTopic::Day, "giornata", LORVANE_TEXT("Come passa una giornata")},
    {GuideTopic::Orders, "ordini", LORVANE_TEXT("Ordinare la merce")},
    {GuideTopic::Transit, "viaggi", LORVANE_TEXT("La merce in viaggio")},
    {GuideTopic::Sales, "vendite", LORVANE_TEXT("Domanda e vendite")},
    {GuideTopic::Stocks, "scorte", LORVANE_TEXT("Le scorte")},
    {GuideTopic::Accounts, "conti", LORVANE_TEXT("Ricavi, costi e profitto")},
    {GuideTopic::OrderingCost, "costo-ordine", LORVANE_TEXT("Il costo d'ordine")},
    {GuideTopic::HoldingCost, "costo-mantenimento", LORVANE_TEXT("Il costo di mantenimento")},
    {GuideTopic::EconomicQuantity, "quantita-economica",
     LORVANE_TEXT("La quantità economica d'ordine (Om, Oa, Ob)")},
    {GuideTopic::Scenario, "scenario", LORVANE_TEXT("Lo scenario")},
    {GuideTopic::Suggestion, "suggerimento", LORVANE_TEXT("Il suggerimento degli ordini")},
    {GuideTopic::MainWindow, "finestra-principale",
     LORVANE_TEXT("La finestra principale, casella per casella")},
    {GuideTopic::ScenarioWindow, "finestra-scenario",
     LORVANE_TEXT("La finestra dello scenario, casella per casella")},
    {GuideTopic::Debriefing, "andamento", LORVANE_TEXT("L'andamento, il riepilogo e i consigli")},
    {GuideTopic::Tools, "strumenti", LORVANE_TEXT("Il menu Strumenti: file ed esportazioni")},
    {GuideTopic::Guide, "guida", LORVANE_TEXT("Come usare la guida")},
};

// Every topic once, in the order of the enumeration.
static_assert([] {
  for (std::size_t i = 0; i < std::size(kGuideTopics); ++i) {
    if (kGuideTopics[i].topic != static_cast<GuideTopic>(i)) return false;
  }
  return std::size(kGuideTopics) == static_cast<std::size_t>(GuideTopic::Guide) + 1;
}());

constexpr const GuideTopicRow& TopicRow(GuideTopic topic) {
  return kGuideTopics[static_cast<std::size_t>(topic)];
}

}  // namespace lorvane::layout

#endif  // LORVANE_LAYOUT_GUIDE_TOPICS_H_
