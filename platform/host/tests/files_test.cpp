#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/errno_mapping.h"
#include "platform/host/plot_directory.h"
#include "platform/host/printer_channel.h"
#include "platform/host/program_options.h"
#include "platform/host/text_line_reader.h"
#include "platform/machine/qz_error.h"
#include "testsupport/scratch_directory.h"

namespace qz {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> allLines(const std::string& text) {
  std::istringstream in(text);
  TextLineReader reader(in);
  std::vector<std::string> lines;
  while (auto line = reader.readLine()) lines.push_back(*line);
  return lines;
}

TEST(TextLineReader, LineEnds) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(allLines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(allLines("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(allLines("a\rb"), (Lines{"a", "b"}));
  EXPECT_EQ(allLines("a\r\n\r\n"), (Lines{"a", ""}));
  EXPECT_EQ(allLines("a\r\n\x1a junk"), (Lines{"a"}));
  EXPECT_EQ(allLines(""), Lines{});
}

class TempDir : public ::testing::Test {
 protected:
  void touch(const std::string& name) { std::ofstream(dir / name) << "x"; }
  testing::ScratchDirectory scratch;
  const fs::path dir = scratch.path();
};

TEST_F(TempDir, ListsPlotFilesSortedInByteOrder) {
  for (const char* name : {"yagi.plt", "Dipole.PLT", "beam.Plt", "notes.txt", ".plt", "a.plt.bak"}) touch(name);
  fs::create_directory(dir / "folder.plt");
  EXPECT_EQ(plotFileBaseNames(dir.string()), (std::vector<std::string>{"Dipole", "beam", "yagi"}));
}

TEST_F(TempDir, MissingDirectoryThrows) {
  EXPECT_THROW(plotFileBaseNames((dir / "nothing").string()), fs::filesystem_error);
}

TEST_F(TempDir, FindsNamesIgnoringCaseFirstInSortedOrder) {
  touch("Yagi.plt");
  touch("YAGI.plt");
  const std::string wanted = (dir / "yagi.plt").string();
  EXPECT_EQ(findFileIgnoringCase(wanted), (dir / "YAGI.plt").string());
  touch("yagi.plt");
  EXPECT_EQ(findFileIgnoringCase(wanted), wanted) << "a name that exists as given wins";
  EXPECT_EQ(findFileIgnoringCase((dir / "none.plt").string()), std::nullopt);
  EXPECT_EQ(findFileIgnoringCase((dir / "nodir" / "yagi.plt").string()), std::nullopt);
}

TEST(PrinterChannel, FullDeviceIsOutOfPaper) {
  DevicePrinterChannel printer("/dev/full");
  try {
    printer.send({1, 2, 3});
    FAIL();
  } catch (const QzError& error) {
    EXPECT_EQ(error.number(), errnum::outOfPaper);
    EXPECT_EQ(error.deviceName(), "LPT1");
  }
}

TEST_F(TempDir, PrinterAppendsEachStream) {
  DevicePrinterChannel printer((dir / "out.prn").string());
  printer.send({'a', 'b'});
  printer.send({'c'});
  std::ifstream in(dir / "out.prn");
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(content, "abc");
}

TEST_F(TempDir, PrinterThatIsADirectoryReportsItsOwnNumber) {
  DevicePrinterChannel printer(dir.string());
  try {
    printer.send({1});
    FAIL();
  } catch (const QzError& error) {
    EXPECT_EQ(error.number(), errnum::permissionDenied);
  }
}

TEST(ErrorNumbers, PrinterErrnoMapping) {
  EXPECT_EQ(printerErrorNumber(ENOSPC), 27);
  EXPECT_EQ(printerErrorNumber(EIO), 25);
  EXPECT_EQ(printerErrorNumber(ETIMEDOUT), 24);
  EXPECT_EQ(printerErrorNumber(EAGAIN), 24);
  EXPECT_EQ(printerErrorNumber(EBUSY), 24);
  EXPECT_EQ(fileErrorNumber(ENOSPC), 61);
  EXPECT_EQ(fileErrorNumber(EACCES), 70);
}

TEST(ProgramOptions, ParsesEveryOption) {
  const ProgramOptions options = parseProgramOptions(
      {"--headless", "--adapter", "cga", "--keys=P{Esc}", "--snap-dir", "out", "--printer", "p.prn", "dip"});
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.adapter, Adapter::Cga);
  EXPECT_EQ(options.keys, "P{Esc}");
  EXPECT_EQ(options.snapDirectory, "out");
  EXPECT_EQ(options.printer, "p.prn");
  EXPECT_EQ(options.plotFile, "dip");
  EXPECT_EQ(parseProgramOptions({"--", "--odd name "}).plotFile, "--odd name ");
  EXPECT_EQ(parseProgramOptions({"  lead"}).plotFile, "lead");
}

TEST(ProgramOptions, RejectsBadUse) {
  const std::vector<std::vector<std::string>> bad = {
      {"--nope"}, {"--adapter", "vga"}, {"--keys"}, {"--headless", "--keys", "a", "--keys-file", "f"},
      {"a", "b"}, {"--headless=1"}, {"--keys", "P"}};
  for (const auto& arguments : bad) EXPECT_THROW(parseProgramOptions(arguments), UsageError) << arguments[0];
}

}  // namespace
}  // namespace qz
