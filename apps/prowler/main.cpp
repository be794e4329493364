#include <CLI/CLI.hpp>
#include <iostream>

// The prowler tool. The scenario runner, console and scene checker land next; until then every
// subcommand reports that it is not built, so nothing passes by accident.
int main(int argc, char** argv) {
  CLI::App app{"Prowler: scenario runner, console and scene checker"};
  app.require_subcommand(1);
  for (const char* name : {"script", "console", "check"}) {
    auto* sub = app.add_subcommand(name);
    sub->allow_extras();
  }
  CLI11_PARSE(app, argc, argv);
  std::cerr << "prowler: " << app.get_subcommands().front()->get_name() << " is not built yet\n";
  return 1;
}
