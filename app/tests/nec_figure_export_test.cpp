// qzview --export --map and --export --geometry on small nec2c outputs: the
// picture of each format and its size, a page for each source in a PDF, and
// nothing written, with the reason, when a source lacks what the figure needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/export_command.h"
#include "testsupport/nec_structure_text.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

const std::vector<testing::TestWire> dipole = {{1, 10, -5, 0, 10, 5, 0, 10, 0.001}};

testing::TestFrequency frequency(const std::string& environment, const char* printedMhz = "1.4200E+01") {
  testing::TestFrequency f;
  f.printedMhz = printedMhz;
  f.environment = environment;
  f.sourceSegments = {5};
  f.currents = std::vector<double>{1e-3, 2e-3, 3e-3, 4e-3, 5e-3, 5e-3, 4e-3, 3e-3, 2e-3, 1e-3};
  f.sphereStepDeg = 2;
  return f;
}

class NecFigureExport : public ::testing::Test {
 protected:
  void SetUp() override {
    write("free.out", testing::necOutputWithStructure(dipole, {frequency("FREE SPACE")}));
    write("ground.out", testing::necOutputWithStructure(dipole, {frequency("PERFECT GROUND")}, true));
    write("sweep.out",
          testing::necOutputWithStructure(dipole, {frequency("FREE SPACE"), frequency("FREE SPACE", "1.4300E+01")}));
    write("bare.out", testing::necOutputWithStructure(dipole, {frequency("FREE SPACE")}, false, false));
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  int run(std::vector<std::string> arguments) {
    errors.str("");
    return runExport(parseProgramOptions(arguments), "", errors);
  }
  std::string wholeFile(const std::string& name) const { return scratch.contentOf(name); }
  testing::ScratchDirectory scratch;
  const fs::path dir = scratch.path();
  std::ostringstream errors;
};

// The width and height of a PNG, from its header.
std::pair<int, int> pngSize(const std::string& png) {
  const auto at = [&png](std::size_t i) {
    return static_cast<unsigned char>(png.at(i)) * 256 + static_cast<unsigned char>(png.at(i + 1));
  };
  return {at(18), at(22)};
}

std::size_t pdfPages(const std::string& pdf) {
  std::size_t pages = 0;
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    pages += pdf.compare(at, 12, "/Type /Pages") != 0;
  }
  return pages;
}

TEST_F(NecFigureExport, EachFormatAtItsSize) {
  const struct {
    std::vector<std::string> options;
    const char* source;
    const char* output;
    std::string signature;
    int width, height;  // of a PNG
  } cases[] = {
      {{"--map"}, "free.out", "map.png", "\x89PNG", 1000, 640},
      {{"--map"}, "ground.out", "ground.png", "\x89PNG", 1000, 420},
      {{"--map", "--size", "600x300", "--range", "20", "--dbi"}, "free.out", "small.png", "\x89PNG", 600, 300},
      {{"--map", "--frequency", "14.3"}, "sweep.out", "second.svg", "<?xm", 0, 0},
      {{"--map", "--polarization", "vertical", "--elevation", "10"}, "ground.out", "map.pdf", "%PDF", 0, 0},
      {{"--geometry"}, "free.out", "geometry.png", "\x89PNG", 800, 700},
      {{"--geometry", "--view", "270,90", "--size", "400x300"}, "ground.out", "above.png", "\x89PNG", 400, 300},
      {{"--geometry", "--title", "Dipole"}, "free.out", "geometry.svg", "<?xm", 0, 0},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--export", path(c.output)};
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    arguments.push_back(path(c.source));
    ASSERT_EQ(run(arguments), 0) << c.output << ": " << errors.str();
    EXPECT_EQ(errors.str(), "") << c.output;
    const std::string picture = wholeFile(c.output);
    EXPECT_EQ(picture.substr(0, 4), c.signature) << c.output;
    if (c.width > 0) {
      EXPECT_EQ(pngSize(picture), std::make_pair(c.width, c.height)) << c.output;
    }
  }
}

TEST_F(NecFigureExport, TheStructuresOfSeveralSourcesAreAPageEach) {
  ASSERT_EQ(
      run({"--export", path("booklet.pdf"), "--geometry", path("free.out"), path("ground.out"), path("sweep.out")}), 0)
      << errors.str();
  EXPECT_EQ(pdfPages(wholeFile("booklet.pdf")), 3u);
}

TEST_F(NecFigureExport, ASourceWithoutWhatTheFigureNeedsWritesNothing) {
  const struct {
    std::vector<std::string> arguments;
    const char* output;
    std::string message;
  } cases[] = {
      {{"--geometry", path("free.out"), path("bare.out")},
       "booklet.pdf",
       path("bare.out") + " has no segmentation data; nothing written"},
      {{"--geometry", path("missing.out")}, "missing.png", path("missing.out") + ": File not found"},
      {{"--map", "--polarization", "rhcp", path("free.out")},
       "rhcp.png",
       path("free.out") + ": the pattern has no E(theta) and E(phi) columns, which the RHCP gain is computed from"},
      {{"--map", "--frequency", "7.1", path("sweep.out")},
       "none.png",
       path("sweep.out") + ": there is no pattern at 7.1 MHz; there are patterns at 14.200, 14.300 MHz"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--export", path(c.output)};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    EXPECT_EQ(run(arguments), 1) << c.output;
    EXPECT_EQ(errors.str().rfind("qzview: " + c.message, 0), 0u) << errors.str();
    EXPECT_FALSE(fs::exists(dir / c.output)) << c.output;
  }
}

}  // namespace
}  // namespace qz
