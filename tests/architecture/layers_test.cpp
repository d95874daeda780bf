// The layers of the code as the source tree holds them: every file of a
// layer includes headers of its own layer and of the layers it may use, and
// no file includes another that, one include after the next, comes back to
// it. A wrong include fails here, and fails to build, as each layer's
// library sees only the headers of the layers below it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

// Every layer with the layers it may include, the engine's bottom first.
const std::vector<Layer> kLayers = {
    {"engine/base", {}},
    {"engine/cells", {"engine/base"}},
    {"engine/rules", {"engine/base", "engine/cells"}},
    {"engine/history", {"engine/base", "engine/cells", "engine/rules"}},
    {"engine/files", {"engine/base", "engine/cells", "engine/rules"}},
    {"engine/run",
     {"engine/base", "engine/cells", "engine/rules", "engine/history", "engine/files"}},
    {"engine/plan",
     {"engine/base", "engine/cells", "engine/rules", "engine/history", "engine/files",
      "engine/run"}},
    // The translation built in and its loader, for the windows and the runner.
    {"translations", {"engine/base"}},
    {"ui/widgets",
     {"engine/base", "engine/cells", "engine/rules", "engine/history", "engine/files", "engine/run",
      "translations"}},
    {"ui/windows",
     {"engine/base", "engine/cells", "engine/rules", "engine/history", "engine/files", "engine/run",
      "translations", "ui/widgets"}},
    {"ui/charts",
     {"engine/base", "engine/cells", "engine/rules", "engine/history", "engine/files", "engine/run",
      "engine/plan", "translations", "ui/widgets"}},
    {"ui/program",
     {"engine/base", "engine/cells", "engine/rules", "engine/history", "engine/files", "engine/run",
      "engine/plan", "translations", "ui/widgets", "ui/windows", "ui/charts"}},
};

bool IsEngine(const Layer& layer) { return std::string(layer.folder).starts_with("engine/"); }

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
  std::vector<std::string> includes;  // the quoted ones, by file name
};

// Every file of every layer, by its name.
std::map<std::string, SourceFile> ReadTree() {
  std::map<std::string, SourceFile> files;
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
      EXPECT_TRUE(files.emplace(name, file).second) << name << " is in two layers";
    }
  }
  return files;
}

const Layer& LayerOf(const std::string& folder) {
  for (const Layer& layer : kLayers) {
    if (layer.folder == folder) return layer;
  }
  throw std::out_of_range(folder);
}

TEST(LayersTest, EveryFileIncludesOnlyItsOwnLayerAndTheLayersBelow) {
  const auto files = ReadTree();
  ASSERT_GT(files.size(), 50u);
  for (const auto& [name, file] : files) {
    const Layer& layer = LayerOf(file.layer);
    for (const std::string& include : file.includes) {
      const auto found = files.find(include);
      if (found == files.end()) continue;  // generated (version.h) or outside the layers
      const std::string& used = found->second.layer;
      EXPECT_TRUE(used == file.layer || layer.uses.contains(used))
          << file.layer << "/" << name << " includes " << used << "/" << include;
    }
  }
}

TEST(LayersTest, TheEngineIncludesNoToolkitAndOnlyTheChartsQtCharts) {
  const std::regex toolkit(R"(^\s*#\s*include\s*<Q)");
  const std::regex charts(R"(^\s*#\s*include\s*<Q(Chart|Chart\w*|\w*Series|\w*Axis)>)");
  for (const Layer& layer : kLayers) {
    for (const auto& entry : fs::directory_iterator(fs::path(LORVANE_SOURCE_DIR) / layer.folder)) {
      if (IsEngine(layer)) {
        EXPECT_EQ(LineMatching(entry.path(), toolkit), "") << entry.path();
      } else if (std::string(layer.folder) != "ui/charts") {
        EXPECT_EQ(LineMatching(entry.path(), charts), "") << entry.path();
      }
    }
  }
}

// Depth-first search for a way back to a file on the path being walked.
bool FindCycle(const std::map<std::string, SourceFile>& files, const std::string& name,
               std::map<std::string, int>& state, std::vector<std::string>& path) {
  state[name] = 1;  // on the path
  path.push_back(name);
  for (const std::string& include : files.at(name).includes) {
    if (!files.contains(include)) continue;
    if (state[include] == 1) {
      path.push_back(include);
      return true;
    }
    if (state[include] == 0 && FindCycle(files, include, state, path)) return true;
  }
  state[name] = 2;  // done
  path.pop_back();
  return false;
}

TEST(LayersTest, NoFileComesBackToItselfThroughItsIncludes) {
  const auto files = ReadTree();
  std::map<std::string, int> state;
  for (const auto& [name, file] : files) {
    std::vector<std::string> path;
    if (state[name] == 0 && FindCycle(files, name, state, path)) {
      std::string shown;
      for (const std::string& step : path) shown += step + " → ";
      ADD_FAILURE() << "include cycle: " << shown;
    }
  }
}

}  // namespace
}  // namespace lorvane
