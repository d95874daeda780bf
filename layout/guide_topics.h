// The topics of the guide "Guida di Lorvane", in the order of its index: each
// one a page of the guide, named after its file among the program's resources
// (the page "ordini" is guide/ordini.html), with its title.
#ifndef LORVANE_LAYOUT_GUIDE_TOPICS_H_
#define LORVANE_LAYOUT_GUIDE_TOPICS_H_

#include <array>
#include <cstddef>
#include <string_view>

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
    {GuideTopic::Chain, "catena", "La catena di distribuzione"},
    {GuideTopic::Day, "giornata", "Come passa una giornata"},
    {GuideTopic::Orders, "ordini", "Ordinare la merce"},
    {GuideTopic::Transit, "viaggi", "La merce in viaggio"},
    {GuideTopic::Sales, "vendite", "Domanda e vendite"},
    {GuideTopic::Stocks, "scorte", "Le scorte"},
    {GuideTopic::Accounts, "conti", "Ricavi, costi e profitto"},
    {GuideTopic::OrderingCost, "costo-ordine", "Il costo d'ordine"},
    {GuideTopic::HoldingCost, "costo-mantenimento", "Il costo di mantenimento"},
    {GuideTopic::EconomicQuantity, "quantita-economica",
     "La quantità economica d'ordine (Om, Oa, Ob)"},
    {GuideTopic::Scenario, "scenario", "Lo scenario"},
    {GuideTopic::Suggestion, "suggerimento", "Il suggerimento degli ordini"},
    {GuideTopic::MainWindow, "finestra-principale", "La finestra principale, casella per casella"},
    {GuideTopic::ScenarioWindow, "finestra-scenario",
     "La finestra dello scenario, casella per casella"},
    {GuideTopic::Debriefing, "andamento", "L'andamento, il riepilogo e i consigli"},
    {GuideTopic::Tools, "strumenti", "Il menu Strumenti: file ed esportazioni"},
    {GuideTopic::Guide, "guida", "Come usare la guida"},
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
