// The run's moving controls served from the main window's widgets: moving a
// control moves its widget. The lengths of the vehicles' tracks are measured
// on the window's shapes.
#ifndef LORVANE_UI_QT_POSITION_STORE_H_
#define LORVANE_UI_QT_POSITION_STORE_H_

#include <array>

#include "control_factory.h"
#include "position_store.h"
#include "vehicle_placement.h"

class QWidget;

namespace lorvane::ui {

class QtPositionStore : public PositionStore {
 public:
  // `main_window` must outlive the store. Raises std::out_of_range when a
  // moving control is missing.
  explicit QtPositionStore(const ControlMap& main_window);

  ControlPoint Position(std::size_t control) const override;
  void SetLeft(std::size_t control, int64_t left) override;
  void SetTop(std::size_t control, int64_t top) override;

 private:
  std::array<QWidget*, kMovingControlCount> widgets_{};  // in the order of kMovingControls
};

// The track lengths, measured on the shapes barra_N, barra_Ma and barra_Mb.
TrackLengths MeasureTracks(const ControlMap& main_window);

}  // namespace lorvane::ui

#endif  // LORVANE_UI_QT_POSITION_STORE_H_
