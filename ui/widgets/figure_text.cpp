/*
 * Turns ratios, plain values and money into Italian text through one shared locale, and an absent
 * ratio or value into the no-figure mark.
 */
#include "figure_text.h"

#include <QLocale>
#include <cstdlib>

namespace lorvane::ui {

namespace {

const QLocale& Italian() {
  static const QLocale locale(QLocale::Italian, QLocale::Italy);
  return locale;
}

constexpr int64_t kCountsPerCent = kCurrencyScale / 100;

}  // namespace

QString PercentText(std::optional<double> ratio) {
  if (!ratio) return kNoFigure;
  return Italian().toString(*ratio * 100, 'f', 1) + QStringLiteral(" %");
}

QString DecimalText(std::optional<double> value) {
  if (!value) return kNoFigure;
  return Italian().toString(*value, 'f', 1);
}

QString EuroText(Currency money) {
  // Negating after the cast to unsigned stays defined even for the lowest int64_t, which has no
  // positive counterpart.
  const uint64_t magnitude =
      money.count < 0 ? 0 - static_cast<uint64_t>(money.count) : static_cast<uint64_t>(money.count);
  // Half a cent is added before the truncating division; working on the magnitude makes halves
  // round away from zero for debts too.
  const uint64_t cents = (magnitude + kCountsPerCent / 2) / kCountsPerCent;
  // An amount below zero that rounds to 0 cents gets no minus sign.
  const QString sign = money.count < 0 && cents > 0 ? QStringLiteral("-") : QString();
  // 123457 cents split into 1234 and 57, giving "1.234,57 €"; a remainder of 5 is padded to "05".
  return sign + Italian().toString(static_cast<qulonglong>(cents / 100)) +
         Italian().decimalPoint() +
         QStringLiteral("%1 €").arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace lorvane::ui
