// Feedback on a run: a few findings drawn from its own figures, each with the
// money it put at stake, for the debriefing to word. The rules find which
// shop sold out most often, which warehouse held its stock the longest, and
// which supply links were ordered much more or much less often than their
// reference (economic) order quantity implies. They take the run's history
// and, optionally, the history of a second plan of the same demand (the best
// plan with hindsight): how much more it made, and where the run left it.
#ifndef LORVANE_ENGINE_FEEDBACK_H_
#define LORVANE_ENGINE_FEEDBACK_H_

#include <cstddef>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "currency.h"
#include "day_record.h"
#include "numbers.h"
#include "scenario_prices.h"
#include "site_accounts.h"

namespace lorvane {

enum class FeedbackRule {
  SoldOut,         // the shop that sold out on the most days, and the revenue it lost
  LongHeldStock,   // the warehouse whose stock waited longest, and its holding cost
  FrequentOrders,  // orders under half the reference quantity: the shipments beyond the economic
                   // ones
  LargeOrders,     // orders over twice the reference quantity: the holding of the extra stock
  BestPlanGap,     // what a second plan of the same demand made more, and the site where the
                   // run left the most of it
};

struct SoldOutFigures {
  int days = 0;            // on which the shop sold out
  int64_t lost_units = 0;  // asked for beyond what the shop had
};

struct HeldStockFigures {
  double average_stock = 0;  // at the end of the days played
  // How long a unit waited on average before it left for a shop: the average
  // stock over the units sent a day; nothing when none was sent.
  std::optional<double> days_held;
  Quantity reference_quantity = 0;  // of the warehouse's link from the factory
};

struct OrderFigures {
  int orders = 0;  // days on which an order left on the link
  int64_t units = 0;
  double average_order = 0;
  double days_between = 0;  // the days played over the orders
  Quantity reference_quantity = 0;
  // The days a reference quantity lasts at the units the link carried a day.
  double economic_days_between = 0;
  // The orders of the reference quantity the same units needed.
  int64_t economic_orders = 0;
};

// How often and how much a site was supplied over the days played.
struct SupplyFigures {
  int orders = 0;  // days on which an order left for it
  int64_t units = 0;
  // The days played over the orders, and the units an order; nothing
  // without orders.
  std::optional<double> days_between;
  std::optional<double> average_order;
};

// How the site of kSites `site` was supplied over the days `played`, a day 0
// left out.
SupplyFigures SupplyOf(std::span<const DayRecord> played, std::size_t site);

struct BestPlanFigures {
  MoneyLeft at_site;   // what the run left at the finding's site, by category
  SupplyFigures run;   // the site's supply in the run
  SupplyFigures best;  // and in the second plan
};

struct Finding {
  FeedbackRule rule;
  std::size_t site;                   // in kSites
  std::optional<std::size_t> source;  // orders to a shop: the warehouse they left from
  // What the figures cost the run: the revenue lost, the holding paid, the
  // shipments beyond the economic ones, or the holding of the extra stock
  // that large orders kept (estimated on average stocks).
  Currency money;
  std::variant<SoldOutFigures, HeldStockFigures, OrderFigures, BestPlanFigures> figures;
};

inline constexpr std::size_t kMostFindings = 5;

// The findings on the run of `days`, weighed with `prices`, the biggest money
// first, kMostFindings at most; none before a day is played. `compared`, when
// given, is the history of a second plan of the same demand. A rule that
// meets figures it cannot work out (a year of no days) finds nothing; never
// fails.
std::vector<Finding> FindFeedback(std::span<const DayRecord> days, const ScenarioPrices& prices,
                                  std::span<const DayRecord> compared = {});

}  // namespace lorvane

#endif  // LORVANE_ENGINE_FEEDBACK_H_
