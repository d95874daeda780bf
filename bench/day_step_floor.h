// The least work a day step must do: the cell lookups and number conversions
// of one day step of BM_DayStep (the default scenario, shops sold out, no
// orders), recorded once with a counting cell store and kept here as data.
// Money texts are written with a decimal point, as std::from_chars reads them.
#ifndef LORVANE_BENCH_DAY_STEP_FLOOR_H_
#define LORVANE_BENCH_DAY_STEP_FLOOR_H_

namespace lorvane::bench {

// Describes a day step as a flat list of typed reads and writes, which the engine benchmark
// replays with a hash map and the standard conversions to get a lower bound on the time. The kind
// of an entry picks the conversion: quantities go through int32_t, money through double, and texts
// need only the lookup. The three read kinds must stay ahead of the write kinds, because the
// benchmark counts reads as kind <= kReadText. Before timing, it compares the numbers of reads and
// writes here with those of a real day step, and refuses to run if they differ.
enum FloorKind { kReadQuantity, kReadMoney, kReadText, kWriteQuantity, kWriteMoney, kWriteText };

struct FloorOp {
  FloorKind kind;
  // The benchmark uses this as its map key. A cell may appear many times: the map keeps the first
  // text it is given, while each entry converts its own.
  const char* cell;  // window and name
  // For a write, the benchmark parses this beforehand into the value it will format, so only the
  // formatting is timed. Quantities must fit int32_t; the horizon, 2147483647, is its largest
  // value.
  const char* text;  // the text read or written
};

// The entries stand in the order of the day's work, and the figures follow from one another. Shop
// 1 holds 0 and is asked for 4, so -4 is written and then replaced by 0; nothing is sold and
// Ric_N1 stays 2000. Warehouse A holds 120 pieces at 70 with a yearly rate of 0.21: 120 * 70 *
// 0.21 / 365 = 4.8329, which takes Mant_Ma from 48.329 to 53.1619. Mant_TN is 4 * 1.9178 + 2 *
// 53.1619 = 113.995, and Profitto is 8000 - 5600 - 0 - 113.995, listed as 2286.
inline constexpr FloorOp kDayStepOps[] = {
    {kReadQuantity, "MenuGEN.giorno", "10"},     {kReadQuantity, "Dati.durata", "2147483647"},
    {kWriteQuantity, "MenuGEN.giorno", "11"},    {kReadQuantity, "MenuGEN.gg_N1", "0"},
    {kReadQuantity, "MenuGEN.gg_N2", "0"},       {kReadQuantity, "MenuGEN.gg_N3", "0"},
    {kReadQuantity, "MenuGEN.gg_N4", "0"},       {kReadQuantity, "MenuGEN.gg_Ma", "0"},
    {kReadQuantity, "MenuGEN.gg_Mb", "0"},       {kReadQuantity, "MenuGEN.ordine_N1", "0"},
    {kReadQuantity, "MenuGEN.ordine_N2", "0"},   {kReadQuantity, "MenuGEN.ordine_N3", "0"},
    {kReadQuantity, "MenuGEN.ordine_N4", "0"},   {kReadQuantity, "MenuGEN.ordine_Ma", "0"},
    {kReadQuantity, "MenuGEN.ordine_Mb", "0"},   {kReadText, "Dati.TipoVendite", "fisse"},
    {kReadText, "Dati.venditemax", "4"},         {kWriteText, "MenuGEN.Ven_N1", "4"},
    {kWriteText, "MenuGEN.Ven_N2", "4"},         {kWriteText, "MenuGEN.Ven_N3", "4"},
    {kWriteText, "MenuGEN.Ven_N4", "4"},         {kReadQuantity, "MenuGEN.Pos_N1", "0"},
    {kReadQuantity, "MenuGEN.Ven_N1", "4"},      {kWriteQuantity, "MenuGEN.Pos_N1", "-4"},
    {kWriteText, "MenuGEN.Pos_N1", "0"},         {kReadQuantity, "MenuGEN.Pos_N2", "0"},
    {kReadQuantity, "MenuGEN.Ven_N2", "4"},      {kWriteQuantity, "MenuGEN.Pos_N2", "-4"},
    {kWriteText, "MenuGEN.Pos_N2", "0"},         {kReadQuantity, "MenuGEN.Pos_N3", "0"},
    {kReadQuantity, "MenuGEN.Ven_N3", "4"},      {kWriteQuantity, "MenuGEN.Pos_N3", "-4"},
    {kWriteText, "MenuGEN.Pos_N3", "0"},         {kReadQuantity, "MenuGEN.Pos_N4", "0"},
    {kReadQuantity, "MenuGEN.Ven_N4", "4"},      {kWriteQuantity, "MenuGEN.Pos_N4", "-4"},
    {kWriteText, "MenuGEN.Pos_N4", "0"},         {kReadQuantity, "MenuGEN.Ven_TN", "80"},
    {kWriteQuantity, "MenuGEN.Ven_TN", "80"},    {kWriteQuantity, "MenuGEN.Ven_TN", "80"},
    {kWriteQuantity, "MenuGEN.Ven_TN", "80"},    {kWriteQuantity, "MenuGEN.Ven_TN", "80"},
    {kReadMoney, "MenuGEN.Ric_N1", "2000"},      {kReadMoney, "Dati.R_pezzo", "100"},
    {kWriteMoney, "MenuGEN.Ric_N1", "2000"},     {kReadMoney, "MenuGEN.Ric_N2", "2000"},
    {kWriteMoney, "MenuGEN.Ric_N2", "2000"},     {kReadMoney, "MenuGEN.Ric_N3", "2000"},
    {kWriteMoney, "MenuGEN.Ric_N3", "2000"},     {kReadMoney, "MenuGEN.Ric_N4", "2000"},
    {kWriteMoney, "MenuGEN.Ric_N4", "2000"},     {kWriteMoney, "MenuGEN.Ric_TN", "8000"},
    {kReadMoney, "MenuGEN.Acq_N1", "1400"},      {kReadMoney, "Dati.C_pezzo", "70"},
    {kWriteMoney, "MenuGEN.Acq_N1", "1400"},     {kReadMoney, "MenuGEN.Acq_N2", "1400"},
    {kWriteMoney, "MenuGEN.Acq_N2", "1400"},     {kReadMoney, "MenuGEN.Acq_N3", "1400"},
    {kWriteMoney, "MenuGEN.Acq_N3", "1400"},     {kReadMoney, "MenuGEN.Acq_N4", "1400"},
    {kWriteMoney, "MenuGEN.Acq_N4", "1400"},     {kWriteMoney, "MenuGEN.Acq_TN", "5600"},
    {kReadMoney, "MenuGEN.Ord_Ma", "0"},         {kReadMoney, "MenuGEN.Ord_Mb", "0"},
    {kReadMoney, "MenuGEN.Ord_N1", "0"},         {kReadMoney, "MenuGEN.Ord_N2", "0"},
    {kReadMoney, "MenuGEN.Ord_N3", "0"},         {kReadMoney, "MenuGEN.Ord_N4", "0"},
    {kWriteMoney, "MenuGEN.Ord_TN", "0"},        {kReadMoney, "MenuGEN.Mant_N1", "1.9178"},
    {kReadMoney, "Dati.C_scorte_N1", "0.25"},    {kReadQuantity, "MenuGEN.inv_N1", "0"},
    {kReadQuantity, "MenuGEN.Pos_N1", "0"},      {kReadQuantity, "Dati.anno", "365"},
    {kWriteMoney, "MenuGEN.Mant_N1", "1.9178"},  {kReadMoney, "MenuGEN.Mant_N2", "1.9178"},
    {kReadMoney, "Dati.C_scorte_N2", "0.25"},    {kReadQuantity, "MenuGEN.inv_N2", "0"},
    {kReadQuantity, "MenuGEN.Pos_N2", "0"},      {kWriteMoney, "MenuGEN.Mant_N2", "1.9178"},
    {kReadMoney, "MenuGEN.Mant_N3", "1.9178"},   {kReadMoney, "Dati.C_scorte_N3", "0.25"},
    {kReadQuantity, "MenuGEN.inv_N3", "0"},      {kReadQuantity, "MenuGEN.Pos_N3", "0"},
    {kWriteMoney, "MenuGEN.Mant_N3", "1.9178"},  {kReadMoney, "MenuGEN.Mant_N4", "1.9178"},
    {kReadMoney, "Dati.C_scorte_N4", "0.25"},    {kReadQuantity, "MenuGEN.inv_N4", "0"},
    {kReadQuantity, "MenuGEN.Pos_N4", "0"},      {kWriteMoney, "MenuGEN.Mant_N4", "1.9178"},
    {kReadMoney, "MenuGEN.Mant_Ma", "48.329"},   {kReadMoney, "Dati.C_scorte_Ma", "0.21"},
    {kReadQuantity, "MenuGEN.inv_Ma", "0"},      {kReadQuantity, "MenuGEN.Pos_Ma", "120"},
    {kWriteMoney, "MenuGEN.Mant_Ma", "53.1619"}, {kReadMoney, "MenuGEN.Mant_Mb", "48.329"},
    {kReadMoney, "Dati.C_scorte_Mb", "0.21"},    {kReadQuantity, "MenuGEN.inv_Mb", "0"},
    {kReadQuantity, "MenuGEN.Pos_Mb", "120"},    {kWriteMoney, "MenuGEN.Mant_Mb", "53.1619"},
    {kWriteMoney, "MenuGEN.Mant_TN", "113.995"}, {kWriteMoney, "MenuGEN.Profitto", "2286"},
};

}  // namespace lorvane::bench

#endif  // LORVANE_BENCH_DAY_STEP_FLOOR_H_
