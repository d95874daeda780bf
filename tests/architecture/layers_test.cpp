// The layers of the code as the source tree holds them: every file of a
// layer includes headers of its own layer and of the layers it may use, and
// no file includes another that, one include after the next, comes back to
// it. A wrong include fails here, and fails to build, as each layer's
// library sees only the headers of the layers below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace lorvane {
namespace {

namespace fs = std::filesystem;

struct Layer {
  const char* folder;
  std::set<std::string> uses;  // the layers below it, all of them
};

// The layers below each, built up from the engine's bottom.
const std::set<std::string> kEngineToRun = {"engine/base",    "engine/cells", "engine/rules",
                                            "engine/history", "engine/files", "engine/run"};
const std::set<std::string> kEngine = [] {
  std::set<std::string> all = kEngineToRun;
  all.insert({"engine/plan", "engine/grading"});
  return all;
}();

std::set<std::string> With(std::set<std::string> layers, std::initializer_list<const char*> more) {
  layers.insert(more.begin(), more.end());
  return layers;
}

const std::set<std::string> kWidgets = With(kEngineToRun, {"layout", "translations"});
const std::set<std::string> kCharts =
    With(kWidgets, {"engine/plan", "engine/grading", "ui/widgets"});
const std::set<std::string> kWindows =
    With(kCharts, {"ui/windows", "ui/charts", "ui/run_window", "ui/class_window", "ui/program"});

// Every folder of the code with the layers it may include, the engine's
// bottom first. Each folder's files include only these and their own.
const std::vector<Layer> kLayers = {
    {"engine/base", {}},
    {"engine/cells", {"engine/base"}},
    {"engine/rules", {"engine/base", "engine/cells"}},
    {"engine/history", {"engine/base", "engine/cells", "engine/rules"}},
    {"engine/files", {"engine/base", "engine/cells", "engine/rules"}},
    {"engine/run",
     {"engine/base", "engine/cells", "engine/rules", "engine/history", "engine/files"}},
    {"engine/plan", kEngineToRun},
    {"engine/grading", With(kEngineToRun, {"engine/plan"})},
    // The windows' controls as data, placed by the engine's vehicle placement.
    {"layout", {"engine/base", "engine/cells", "engine/rules"}},
    // The translation built in and its loader, for the windows and the runner.
    {"translations", {"engine/base"}},
    {"ui/widgets", kWidgets},
    {"ui/windows", With(kWidgets, {"ui/widgets"})},
    {"ui/charts", kCharts},
    {"ui/run_window", With(kCharts, {"ui/charts"})},
    {"ui/class_window", With(kCharts, {"ui/charts"})},
    {"ui/program", With(kCharts, {"ui/windows", "ui/charts", "ui/run_window", "ui/class_window"})},
    {"batch", With(kEngine, {"layout", "translations"})},
    {"app", With(kWindows, {"batch"})},
    {"fuzz", With(kEngine, {"layout", "translations", "batch"})},
    // What the tests and the benchmarks share: runs, hosts and class folders.
    {"tests/engine", With(kEngine, {"layout"})},
    {"tests/support", With(kEngine, {"layout", "tests/engine"})},
    {"bench", With(kWindows, {"batch", "tests/engine", "tests/support"})},
};

// Headers the build makes: no folder of the sources holds them.
const std::set<std::string> kGenerated = {"version.h"};

// The folders whose files may draw with Qt Charts.
const std::set<std::string> kChartFolders = {"ui/charts", "ui/run_window"};

// The folders that know no toolkit.
bool IsToolkitFree(const Layer& layer) {
  return std::string(layer.folder).starts_with("engine/") || std::string(layer.folder) == "layout";
}

// Whether some line of the file at `path` matches `pattern`; the line, if so.
std::string LineMatching(const fs::path& path, const std::regex& pattern) {
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (std::regex_search(line, pattern)) return line;
  }
  return {};
}

struct SourceFile {
  std::string layer;
  std::vector<std::string> includes;  // the quoted ones, as written
};

// Every file of every layer, by its path ("engine/base/numbers.h").
using Tree = std::map<std::string, SourceFile>;

Tree ReadTree() {
  Tree files;
  const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
  for (const Layer& layer : kLayers) {
    for (const auto& entry : fs::directory_iterator(fs::path(LORVANE_SOURCE_DIR) / layer.folder)) {
      const std::string name = entry.path().filename().string();
      if (!name.ends_with(".h") && !name.ends_with(".cpp")) continue;
      SourceFile file{layer.folder, {}};
      std::ifstream in(entry.path());
      for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (std::regex_search(line, match, quoted)) file.includes.push_back(match[1]);
      }
      files.emplace(std::string(layer.folder) + "/" + name, file);
    }
  }
  return files;
}

// The path of the file that `include`, in a file of `layer`, names: its own
// folder's first, as the compiler looks; else the one file of that name.
// None when no folder holds it, and every such file when several do.
std::vector<std::string> Resolve(const Tree& files, const std::string& layer,
                                 const std::string& include) {
  if (files.contains(layer + "/" + include)) return {layer + "/" + include};
  std::vector<std::string> found;
  for (const auto& [path, file] : files) {
    if (path.ends_with("/" + include) && path.size() == file.layer.size() + 1 + include.size()) {
      found.push_back(path);
    }
  }
  return found;
}

const Layer& LayerOf(const std::string& folder) {
  for (const Layer& layer : kLayers) {
    if (layer.folder == folder) return layer;
  }
  throw std::out_of_range(folder);
}

TEST(LayersTest, EveryFileIncludesOnlyItsOwnLayerAndTheLayersBelow) {
  const Tree files = ReadTree();
  ASSERT_GT(files.size(), 50u);
  for (const auto& [path, file] : files) {
    const Layer& layer = LayerOf(file.layer);
    for (const std::string& include : file.includes) {
      const std::vector<std::string> found = Resolve(files, file.layer, include);
      if (found.empty()) {
        EXPECT_TRUE(kGenerated.contains(include))
            << path << " includes " << include << ", which no folder holds";
        continue;
      }
      EXPECT_EQ(found.size(), 1u) << path << " includes " << include << ", which " << found.size()
                                  << " folders hold";
      const std::string& used = files.at(found.front()).layer;
      EXPECT_TRUE(used == file.layer || layer.uses.contains(used))
          << path << " includes " << found.front();
    }
  }
}

TEST(LayersTest, TheEngineIncludesNoToolkitAndOnlyTheChartFoldersQtCharts) {
  const std::regex toolkit(R"(^\s*#\s*include\s*<Q)");
  const std::regex charts(R"(^\s*#\s*include\s*<Q(Chart|Chart\w*|\w*Series|\w*Axis)>)");
  for (const Layer& layer : kLayers) {
    for (const auto& entry : fs::directory_iterator(fs::path(LORVANE_SOURCE_DIR) / layer.folder)) {
      if (IsToolkitFree(layer)) {
        EXPECT_EQ(LineMatching(entry.path(), toolkit), "") << entry.path();
      } else if (!kChartFolders.contains(layer.folder)) {
        EXPECT_EQ(LineMatching(entry.path(), charts), "") << entry.path();
      }
    }
  }
}

// Depth-first search for a way back to a file on the path being walked.
bool FindCycle(const Tree& files, const std::string& path, std::map<std::string, int>& state,
               std::vector<std::string>& walked) {
  state[path] = 1;  // on the path
  walked.push_back(path);
  const SourceFile& file = files.at(path);
  for (const std::string& include : file.includes) {
    const std::vector<std::string> found = Resolve(files, file.layer, include);
    if (found.size() != 1) continue;
    const std::string& next = found.front();
    if (state[next] == 1) {
      walked.push_back(next);
      return true;
    }
    if (state[next] == 0 && FindCycle(files, next, state, walked)) return true;
  }
  state[path] = 2;  // done
  walked.pop_back();
  return false;
}

TEST(LayersTest, NoFileComesBackToItselfThroughItsIncludes) {
  const Tree files = ReadTree();
  std::map<std::string, int> state;
  for (const auto& [path, file] : files) {
    std::vector<std::string> walked;
    if (state[path] == 0 && FindCycle(files, path, state, walked)) {
      std::string shown;
      for (const std::string& step : walked) shown += step + " → ";
      ADD_FAILURE() << "include cycle: " << shown;
    }
  }
}

}  // namespace
}  // namespace lorvane
