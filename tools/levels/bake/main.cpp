// The level baker: searches seeds, checks them with the solver and charts the campaign. See docs/levels.md.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "platform/files.h"
#include "tools/levels/curve_chart.h"
#include "tools/levels/level_baker.h"
#include "tools/levels/level_check.h"
#include "tools/run_command.h"

namespace ZtGame {
namespace {

// Turns a list of faults into one exception with a line for each, so a single run shows them all.
// An empty list simply returns.
void Report(const std::vector<std::string>& faults) {
  if (!faults.empty()) throw std::runtime_error(fmt::to_string(fmt::join(faults, "\n")));
}

// Loads the content once for both checks. A fault in a map level throws before the challenge
// levels are looked at.
void Check(const BakeJob& job) {
  const LevelContent content(job.content);
  Report(CheckMapLevels(content, job.threads));
  Report(CheckChallengeLevels(content, job.threads));
  fmt::print("{} map levels and {} challenge levels are sound\n", content.levels.size(),
             content.challengeLevels.size());
}

int Run(int argc, char** argv) {
  // The thread count may be reported as 0 when it is unknown, hence the lower bound of 1.
  BakeJob job{.content = "content", .threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))};
  std::string chartFile;
  CLI::App app("Bakes and checks the levels of Tovanji");
  // Exactly one command is needed. Falling through lets the shared options follow it, as in "check
  // -j 2", and has to be set before the commands are added, since they take it over from the app.
  app.require_subcommand(1)->fallthrough();
  app.add_option("--content", job.content, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("-j,--threads", job.threads, "Threads to use")->check(CLI::PositiveNumber);
  // Callbacks run once the arguments are parsed, so the captured job already holds the chosen
  // levels, folder and threads.
  app.add_subcommand("bake", "Search boards for map levels")
      ->callback([&] { Report(BakeMapLevels(job)); })
      ->add_option("levels", job.levels, "The levels to bake; all by default");
  app.add_subcommand("bake-challenge", "Search boards for challenge levels")
      ->callback([&] { Report(BakeChallengeLevels(job)); })
      ->add_option("levels", job.levels, "The levels to bake; all by default");
  app.add_subcommand("check", "Let the solver play every board")->callback([&] { Check(job); });
  // The chart is drawn in full before the file is touched, so content that fails to load leaves an
  // older chart in place.
  app.add_subcommand("chart", "Draw the campaign's difficulty")
      ->callback([&] { platform::WriteFileAtomically(chartFile, DrawCurveChart(LevelContent(job.content))); })
      ->add_option("file", chartFile, "The SVG file to write")
      ->required();
  // Handles only parse errors and the help text, returning their exit code; exceptions from the
  // commands pass on to RunCommand.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace ZtGame

int main(int argc, char** argv) { return ZtGame::RunCommand(ZtGame::Run, argc, argv); }
