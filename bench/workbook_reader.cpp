// Time and memory of the workbook reader on what a player may drop: a set that LibreOffice saved,
// and the bad inputs it must refuse or pass over in bounded time and memory.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "questions/workbook_reader.h"
#include "support/workbook_files.h"

namespace {

long PeakKib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void Measure(const char* what, const std::string& bytes) {
  using Clock = std::chrono::steady_clock;
  const long peak_before = PeakKib();
  const auto start = Clock::now();
  const tallerion::SheetGrid grid = tallerion::ReadWorkbook(bytes);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-40s %8.3f s  peak +%6ld KiB  %s (goal: under 1 s, under 100 MiB)\n", what, seconds,
              PeakKib() - peak_before,
              grid.problem ? "refused" : (std::to_string(grid.rows.size()) + " rows").c_str());
}

}  // namespace

int main() {
  using namespace tallerion::testing;
  // The small ones first, so each peak is its own.
  Measure("own set saved by LibreOffice (.xlsx)", Fixture("own.xlsx"));
  Measure("own set saved by LibreOffice (.ods)", Fixture("own.ods"));
  std::string empty_rows;
  for (int row = 0; row < 1000000; ++row)
    empty_rows += "<row/>";
  Measure("a million empty rows (.xlsx)", Xlsx(empty_rows));
  Measure("a row of 7 cells repeated 1048576 times",
          Ods(R"(<table:table-row table:number-rows-repeated="1048576">)" + OdsCell("x", 7) +
              "</table:table-row>"));
  Measure("a part unpacking past 16 MiB", Xlsx(R"(<row><c t="inlineStr"><is><t>)" +
                                               std::string(64 << 20, 'x') + "</t></is></c></row>"));
  return 0;
}
