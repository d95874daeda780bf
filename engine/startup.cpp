/*
 * Seeds the generator from the clock before the recording begins, because the recording takes its
 * seed from RandomSeed().
 */
#include "startup.h"

#include "numbers.h"
#include "random.h"
#include "run_recording.h"

namespace lorvane {

void StartProgram(Host& host) {
  SeedFromClock(host.ReadClock());
  if (RunRecording* recording = host.Recording()) recording->Begin(RandomSeed());
}

void FirstActivation(Host& host) {
  SetDecimalSeparator(',');
  host.SaveStartPositions();
  host.ShowScenarioModal(ScenarioMode::Startup);
}

}  // namespace lorvane
