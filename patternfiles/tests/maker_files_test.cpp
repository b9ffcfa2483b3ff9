// The makers' files of the shared corpus, read from the disk as a user's
// would be: each with its facts, its cuts' peaks where the file puts them, and
// an MSI file written from it that reads back as the same figures. The corpus
// lies beside the source tree (../shared/corpus/msi, or QZVIEW_MSI_CORPUS);
// where it is absent the test says that it is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "analysis/cut_figures.h"
#include "patternfiles/msi_cuts.h"
#include "patternfiles/msi_file.h"
#include "patternfiles/planner_files.h"

namespace qz::patternfiles {
namespace {

std::filesystem::path corpusDirectory() {
  if (const char* corpus = std::getenv("QZVIEW_MSI_CORPUS")) return corpus;
  const char* source = std::getenv("QZVIEW_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".") / ".." / "shared" / "corpus" / "msi";
}

struct MakerFile {
  std::string file;
  std::string name;
  double frequencyMhz;
  double gainDbi;
  std::size_t verticalPoints;
  double azimuthPeakDeg;  // qzview's azimuth: 360 less the file's horizontal angle
  double elevationPeakDeg;
  bool resampled;
};

const MakerFile makerFiles[] = {
    {"m1-huawei-AMB4520R8v06_05T.msi", "HUAWEI AMB4520R8v06_1845_X_CO_M45_05T_y1", 1845, 19.1, 360, 327, 355, false},
    {"m2-amphenol-B800A065-18-4E.pln", "B800A065-18-4E", 851, 15.75, 360, 356, 356, false},
    {"m3-sinclair-SV460-SF2SNM_0920_00T.msi", "Sinclair Technologies Inc. SV460-SF2SNM_0920", 920, 17.15, 360, 0, 359,
     false},
    {"m4-radioinnovation-RI763-vert459.msi", "RI- 763  MHz", 763, 18.5, 459, 359, 358.9, true},
    {"m5-tongyu-TQJ-8010-9011DT0_0791.msi", "TQJ-8010-9011DT0_0791_P45_00T", 791, 10, 360, 57, 90, false},
    {"m8-anonymous-perl-test.msi", "Anonymous-12345", 2450, 9.84, 360, 26, 0, false},
};

TEST(MakerFiles, EachReadsAsItsMakerWroteIt) {
  const std::filesystem::path corpus = corpusDirectory();
  if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "skipped: no makers' files at " << corpus.string();
  for (const MakerFile& maker : makerFiles) {
    const MsiFile file = readMsiFile((corpus / maker.file).string());
    EXPECT_EQ(file.name, maker.name) << maker.file;
    EXPECT_EQ(file.frequencyMhz, maker.frequencyMhz) << maker.file;
    ASSERT_TRUE(file.gain) << maker.file;
    EXPECT_EQ(file.gain->dbi(), maker.gainDbi) << maker.file;
    EXPECT_EQ(file.horizontal.points.size(), 360u) << maker.file;
    ASSERT_TRUE(file.vertical) << maker.file;
    EXPECT_EQ(file.vertical->points.size(), maker.verticalPoints) << maker.file;
    EXPECT_TRUE(file.warnings.empty()) << maker.file << ": " << file.warnings.front();

    const MsiCuts cuts = msiCuts(file);
    EXPECT_EQ(!gridStepOf(*cuts.elevation), maker.resampled) << maker.file;
    const CutFigures azimuth = cutFigures(cuts.azimuth, PatternCut::Azimuth);
    const CutFigures elevation = cutFigures(*cuts.elevation, PatternCut::Elevation);
    EXPECT_EQ(azimuth.peakDirectionDeg, maker.azimuthPeakDeg) << maker.file;
    EXPECT_EQ(elevation.peakDirectionDeg, maker.elevationPeakDeg) << maker.file;

    const PlannerPattern pattern{file.name, file.frequencyMhz, "", cuts.azimuth, cuts.elevation};
    const MsiCuts again = msiCuts(parseMsiFile(msiFileText(pattern)));
    const CutFigures azimuthAgain = cutFigures(again.azimuth, PatternCut::Azimuth);
    const CutFigures elevationAgain = cutFigures(*again.elevation, PatternCut::Elevation);
    EXPECT_EQ(azimuthAgain.peakDbi, azimuth.peakDbi) << maker.file;
    EXPECT_EQ(azimuthAgain.beam.has_value(), azimuth.beam.has_value()) << maker.file;
    if (azimuthAgain.beam && azimuth.beam) {
      EXPECT_EQ(azimuthAgain.beam->widthDeg, azimuth.beam->widthDeg) << maker.file;
    }
    if (!maker.resampled) {
      EXPECT_EQ(elevationAgain.peakDirectionDeg, elevation.peakDirectionDeg) << maker.file;
    }
  }
}

}  // namespace
}  // namespace qz::patternfiles
