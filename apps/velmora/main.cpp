// velmora: the game's command-line entry point.

#include <iostream>
#include <memory>

#include "apps/velmora/options.h"
#include "apps/velmora/text_reader.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "native/desktop/desktop_activity.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = velmora::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << error << (error.empty() || error.back() == '\n' ? "" : "\n");
    return 2;
  }
  engine::SetStderrVerbose(options->verbose);

  engine::RuntimeConfig config;
  config.contentRoot = velmora::app::ContentRoot(*options);
  config.dataFolder = options->data;
  config.seed = options->seed;
  engine::Runtime runtime(std::move(config));
  runtime.SetNativeActivity(std::make_unique<velmora::DesktopActivity>(runtime));

  velmora::GeneralGlobalVariables::SetStoryShop();
  velmora::GlobalVariables::SetStoryBook();
  velmora::app::TextReader reader(std::cin, std::cout);
  reader.Run();
  return 0;
}
