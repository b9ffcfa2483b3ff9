// qzview --export as a command: the picture written whole or not at all, and a
// message naming the file that could not be read or written.
#include "app/export_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "testsupport/plot_file_builder.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

// Each test gets its own scratch directory with three inputs: a.plt with an azimuth and an
// elevation cut, b.plt with the azimuth cut alone, and broken.plt, which stops after 60 bytes. The
// tests pass full paths, because the messages repeat the path as it was given.
class ExportCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    write("a.plt", testing::plotFileText("A", "FREE SPACE", 750, 360, 600, 360));
    write("b.plt", testing::plotFileText("B", "FREE SPACE", 400, 360));
    write("broken.plt", testing::plotFileText("Broken", "FREE SPACE", 750, 360).substr(0, 60));
  }
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
  std::string path(const std::string& name) const { return (dir / name).string(); }
  // Empties the stream first, so that errors holds the messages of the latest run only and can be
  // compared whole. The db argument takes the place of the DB setting.
  int run(std::vector<std::string> arguments, const std::string& db = "") {
    errors.str("");
    return runExport(parseProgramOptions(arguments), db, errors);
  }
  // The text starts as NUL bytes and keeps its length when the file is missing or shorter. A
  // failed export therefore shows as a mismatch, and callers may index up to length without a
  // check.
  std::string fileStart(const std::string& name, std::size_t length) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::string text(length, '\0');
    in.read(text.data(), static_cast<std::streamsize>(length));
    return text;
  }
  std::string wholeFile(const std::string& name) const { return scratch.contentOf(name); }
  testing::ScratchDirectory scratch;
  // Initialised from scratch, so it must stay declared after it: members are constructed in the
  // order of their declaration.
  const fs::path dir = scratch.path();
  std::ostringstream errors;
};

TEST_F(ExportCommand, WritesEachFormat) {
  // Four bytes are enough to tell the formats apart. The escape in the PNG signature ends before
  // the P, which is no hexadecimal digit. OUT.SVG shows that the case of the extension does not
  // matter.
  const std::pair<const char*, std::string> cases[] = {
      {"out.png", "\x89PNG"}, {"out.pdf", "%PDF"}, {"out.svg", "<?xm"}, {"OUT.SVG", "<?xm"}};
  for (const auto& [name, signature] : cases) {
    EXPECT_EQ(run({"--export", path(name), path("a.plt"), path("b.plt")}), 0) << name << errors.str();
    EXPECT_EQ(fileStart(name, 4), signature) << name;
    EXPECT_EQ(errors.str(), "") << name;
  }
}

// The good a.plt comes first on the command line, so a picture of the readable files alone would
// be noticed here. One unreadable file refuses the whole export, unlike a file that merely lacks
// the cut, which is left out.
TEST_F(ExportCommand, AFileThatCannotBeReadWritesNothing) {
  const std::pair<const char*, const char*> cases[] = {{"missing.plt", "File not found (No such file or directory)"},
                                                       {"broken.plt", "Error in plot file"}};
  for (const auto& [file, message] : cases) {
    EXPECT_EQ(run({"--export", path("out.png"), path("a.plt"), path(file)}), 1) << file;
    EXPECT_EQ(errors.str(), "qzview: " + path(file) + ": " + message + "\n");
    EXPECT_FALSE(fs::exists(dir / "out.png")) << file;
  }
  // A directory can exist under a plot file's name; it gets a reason of its own in the message.
  fs::create_directory(dir / "folder.plt");
  EXPECT_EQ(run({"--export", path("out.png"), path("folder.plt")}), 1);
  EXPECT_EQ(errors.str(), "qzview: " + path("folder.plt") + ": File not found (is a directory)\n");
}

TEST_F(ExportCommand, AFileThatMayNotBeReadSaysSo) {
  // With all permissions taken away the file still opens for root, so the refusal cannot be
  // provoked there.
  if (geteuid() == 0) GTEST_SKIP() << "root reads every file";
  fs::copy_file(dir / "a.plt", dir / "locked.plt");
  fs::permissions(dir / "locked.plt", fs::perms::none);
  EXPECT_EQ(run({"--export", path("out.png"), path("locked.plt")}), 1);
  EXPECT_EQ(errors.str(), "qzview: " + path("locked.plt") + ": File not found (Permission denied)\n");
}

TEST_F(ExportCommand, ATargetThatCannotBeWrittenLeavesNoFile) {
  EXPECT_EQ(run({"--export", path("nowhere/out.svg"), path("a.plt")}), 1);
  // Searching backwards from position 0 can match only at the start, so this checks the beginning
  // of the message and leaves the reason after it open.
  EXPECT_EQ(errors.str().rfind("qzview: " + path("nowhere/out.svg") + ": cannot write", 0), 0u) << errors.str();
  EXPECT_FALSE(fs::exists(dir / "nowhere"));
  fs::create_directory(dir / "taken.pdf");
  EXPECT_EQ(run({"--export", path("taken.pdf"), path("a.plt")}), 1);
  EXPECT_NE(errors.str().find(path("taken.pdf")), std::string::npos) << errors.str();
  EXPECT_TRUE(fs::is_directory(dir / "taken.pdf")) << "a directory is never replaced";
  // Still empty: no partial picture was left inside the directory either.
  EXPECT_TRUE(fs::is_empty(dir / "taken.pdf"));
}

TEST_F(ExportCommand, AReadOnlyFolderRefusesThePicture) {
  fs::create_directory(dir / "locked");
  // Read and search permission remain, so the folder can be listed for the check below, but no
  // entry can be created in it.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  // Asks the system whether the permissions bind, after they are set; where writing is still
  // allowed the export would succeed and the test would mean nothing.
  if (::access(path("locked").c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind root";
  EXPECT_EQ(run({"--export", path("locked/out.png"), path("a.plt")}), 1);
  EXPECT_NE(errors.str().find(path("locked/out.png")), std::string::npos);
  EXPECT_TRUE(fs::is_empty(dir / "locked"));
}

// The default height grows with the rows of many traces; beyond what the
// format takes (14 043 pixels a side of a PNG, 14 400 points of a page) it is an
// error that writes nothing, never a failure of cairo's.
TEST_F(ExportCommand, AFigureTallerThanItsFormatTakesWritesNothing) {
  // The first two rows differ only in the number of files, 100 against 400, so the height alone
  // decides. The last row passes its limit by the legend without --figures, and its message must
  // then not advise leaving that option out.
  const struct {
    const char* name;
    std::size_t files;
    bool figures;
    const char* beyond;  // what the message says, or nothing for a figure that fits
  } cases[] = {
      {"fits.png", 100, true, nullptr},
      {"tall.png", 400, true,
       "pixels, larger than the 14043 a side and 140000000 pixels of a PNG; name fewer files, or "
       "leave out --figures; nothing written"},
      {"tall.pdf", 400, true,
       "points, larger than the 14400 points a side of a page; name fewer files, or leave out "
       "--figures; nothing written"},
      {"legend.svg", 1000, false,
       "points, larger than the 14400 points a side of a page; name fewer files; nothing "
       "written"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> arguments = {"--export", path(c.name)};
    if (c.figures) arguments.push_back("--figures");
    // The same plot file is named many times over; each mention counts as a trace of its own, as
    // the number in the message confirms.
    arguments.insert(arguments.end(), c.files, path("b.plt"));
    const int status = run(arguments);
    if (!c.beyond) {
      EXPECT_EQ(status, 0) << c.name << errors.str();
      continue;
    }
    EXPECT_EQ(status, 1) << c.name;
    // The size itself is left out of the comparison: the start is checked up to "would be", and
    // the limit and the advice are searched for separately.
    EXPECT_EQ(errors.str().rfind(
                  "qzview: " + path(c.name) + ": the figure of " + std::to_string(c.files) + " traces would be ", 0),
              0u)
        << errors.str();
    EXPECT_NE(errors.str().find(c.beyond), std::string::npos) << errors.str();
    EXPECT_FALSE(fs::exists(dir / c.name)) << c.name;
  }
}

TEST_F(ExportCommand, TheSizeAndTheUnitOfTheLegend) {
  ASSERT_EQ(run({"--export", path("sized.png"), "--size", "321x163", path("a.plt")}), 0) << errors.str();
  // The PNG header: width and height, big-endian, at bytes 16 and 20.
  const std::string header = fileStart("sized.png", 24);
  // Only the two low bytes of each four-byte number are read, enough for sizes below 65536: 321 is
  // 1 * 256 + 65. The casts matter for 163, which a signed char would turn into -93.
  EXPECT_EQ(static_cast<unsigned char>(header[18]) * 256 + static_cast<unsigned char>(header[19]), 321);
  EXPECT_EQ(static_cast<unsigned char>(header[22]) * 256 + static_cast<unsigned char>(header[23]), 163);
  ASSERT_EQ(run({"--export", path("dbi.png"), "--dbi", path("a.plt")}), 0);
  ASSERT_EQ(run({"--export", path("db.png"), path("a.plt")}, "DBI"), 0);
  ASSERT_EQ(run({"--export", path("dbd.png"), path("a.plt")}), 0);
  // Equal options must give files equal to the last byte, so nothing that changes from run to run
  // may enter a PNG. Comparing inside EXPECT_TRUE keeps the binary contents out of a failure's
  // message.
  EXPECT_TRUE(wholeFile("dbi.png") == wholeFile("db.png")) << "--dbi is DB=dbi";
  EXPECT_FALSE(wholeFile("dbi.png") == wholeFile("dbd.png")) << "the legend in dBd";
}

// Leaving a file out is only a warning, with status 0, as long as one trace remains. When none
// does, the status is 1 and no file appears, whatever the format.
TEST_F(ExportCommand, AFileWithoutTheCutIsLeftOutOrNothingIsWritten) {
  // b.plt has no elevation cut.
  ASSERT_EQ(run({"--export", path("some.png"), "--cut", "elevation", path("a.plt"), path("b.plt")}), 0);
  EXPECT_EQ(errors.str(), "qzview: " + path("b.plt") + ": No elevation data; left out of the figure\n");
  ASSERT_EQ(run({"--export", path("alone.png"), "--cut", "elevation", path("a.plt")}), 0);
  // Byte equality shows that b.plt leaves no trace at all, not even a row in the legend.
  EXPECT_TRUE(wholeFile("some.png") == wholeFile("alone.png")) << "the figure of a.plt alone";
  for (const char* name : {"none.png", "none.svg", "none.pdf"}) {
    EXPECT_EQ(run({"--export", path(name), "--cut", "elevation", path("b.plt"), path("b.plt")}), 1) << name;
    // One line for each mention on the command line, even of the same file, and then the refusal
    // that names the target.
    EXPECT_EQ(errors.str(), "qzview: " + path("b.plt") + ": No elevation data; left out of the figure\n" +
                                "qzview: " + path("b.plt") + ": No elevation data; left out of the figure\n" +
                                "qzview: " + path(name) + ": no plot file has an elevation cut; nothing written\n");
    EXPECT_FALSE(fs::exists(dir / name)) << name;
  }
  // Without --cut the azimuth is drawn, so the same file now passes without a message.
  EXPECT_EQ(run({"--export", path("azimuth.png"), path("b.plt")}), 0) << "the azimuth cut is there";
  EXPECT_EQ(errors.str(), "");
}

// With both cuts a file is dropped per plot, not from the whole picture, and the message says
// "elevation plot" where a single cut says "figure".
TEST_F(ExportCommand, BothCutsKeepAFileWithoutElevationInTheAzimuthPlot) {
  ASSERT_EQ(run({"--export", path("both.svg"), "--both-cuts", path("a.plt"), path("b.plt")}), 0);
  EXPECT_EQ(errors.str(), "qzview: " + path("b.plt") + ": No elevation data; left out of the elevation plot\n");
  EXPECT_TRUE(fs::exists(dir / "both.svg"));
}

}  // namespace
}  // namespace qz
