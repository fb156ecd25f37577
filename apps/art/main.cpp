// velmora-art: looks at the shipped art without the game's window.
//
//   velmora-art svg IN.svg OUT.png [WIDTH HEIGHT]   one picture (default: its own size)
//   velmora-art grid OUT.png CELL_W CELL_H COLUMNS IN.svg...
//                                                   pictures side by side on grey

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "apps/art/picture.h"
#include "apps/art/svg_check.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: velmora-art svg IN.svg OUT.png [WIDTH HEIGHT]\n"
               "       velmora-art grid OUT.png CELL_W CELL_H COLUMNS IN.svg...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "svg") {
    auto size = art::SvgFileSize(args[1]);
    int w = size ? int(size->width) : 0, h = size ? int(size->height) : 0;
    if (args.size() >= 5) w = std::atoi(args[3].c_str()), h = std::atoi(args[4].c_str());
    auto pixels = art::RasteriseSvgFile(args[1], w, h);
    if (!pixels || !art::WritePng(*pixels, args[2])) {
      std::fprintf(stderr, "velmora-art: cannot draw %s\n", args[1].c_str());
      return 1;
    }
    return 0;
  }
  if (args.size() >= 6 && args[0] == "grid") {
    const int cw = std::atoi(args[2].c_str()), ch = std::atoi(args[3].c_str());
    const int cols = std::max(1, std::atoi(args[4].c_str()));
    const int n = int(args.size()) - 5;
    const int rows = (n + cols - 1) / cols;
    art::Pixels sheet(cw * cols, ch * rows, {150, 150, 155, 255});
    const float white[4] = {1, 1, 1, 1};
    for (int i = 0; i < n; ++i) {
      const std::string& file = args[5 + std::size_t(i)];
      auto size = art::SvgFileSize(file);
      if (!size) continue;
      const float scale = std::min(cw / size->width, ch / size->height);
      const int w = std::max(1, int(size->width * scale)),
                h = std::max(1, int(size->height * scale));
      if (auto p = art::RasteriseSvgFile(file, w, h))
        art::DrawOver(sheet, *p, (i % cols) * cw + (cw - w) / 2, (i / cols) * ch + (ch - h) / 2,
                      white);
    }
    return art::WritePng(sheet, args[1]) ? 0 : 1;
  }
  return Usage();
}
