// velmora-art: looks at the shipped art without the game's window.
//
//   velmora-art svg IN.svg OUT.png [WIDTH HEIGHT]   one picture (default: its own size)
//   velmora-art grid OUT.png CELL_W CELL_H COLUMNS IN.svg...
//                                                   pictures side by side on grey
//   velmora-art actor OUT.png PREFAB [KEY=VALUE...]  a character from the prefabs, dressed:
//       hair, colour, hair2, skin, eyes, eyes2, lips, shade, brows (catalog ids),
//       outfit (ready-made id) or parts=D,J,T,B,S with colours=C,C,C,C,C,
//       earrings, glasses, necklace, accessory, emotion, scale, face=SCALE (the head only)
//   velmora-art montage OUT.png COLUMNS IN.png...      PNG files side by side

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "apps/art/doll_view.h"
#include "apps/art/look.h"
#include "apps/art/picture.h"
#include "apps/art/svg_check.h"

namespace {

// Keeps empty items, so positions hold: "1,,2" gives "1", "" and "2". The result has at least one
// item, as an empty string gives one empty item.
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const auto comma = s.find(',', start);
    out.push_back(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return out;
    start = comma + 1;
  }
}

// Here args[1] is the output file and args[2] the prefab. The settings are first gathered into
// look and view, and the actor is dressed once at the end, so their order rarely matters. The
// exception is face, which replaces the whole view including its scale: a scale given after it
// wins, one given before it is lost. An unknown setting ends with 2, an unknown prefab or a failed
// write with 1.
int DrawActor(const std::vector<std::string>& args) {
  const std::filesystem::path content = std::filesystem::path(VELMORA_SOURCE_DIR) / "content";
  art::Stage stage(content);
  engine::GameObject* actor = stage.Build(args[2]);
  if (!actor) return 1;
  art::Look look;
  art::View view;
  for (std::size_t i = 3; i < args.size(); ++i) {
    const auto eq = args[i].find('=');
    // Only the first "=" splits. Without one, eq is npos and eq + 1 wraps to 0, so key and value
    // are both the whole argument.
    const std::string key = args[i].substr(0, eq), value = args[i].substr(eq + 1);
    if (key == "hair")
      look.hair = value;
    else if (key == "colour")
      look.hairColour = value;
    else if (key == "hair2")
      look.hair2 = value;
    else if (key == "skin")
      look.skin = value;
    else if (key == "eyes")
      look.eyes = value;
    else if (key == "eyes2")
      look.eyes2 = value;
    else if (key == "lips")
      look.lips = value;
    else if (key == "shade")
      look.shade = value;
    else if (key == "brows")
      look.brows = value;
    else if (key == "outfit")
      look.outfit = value;
    else if (key == "earrings")
      look.earrings = value;
    else if (key == "glasses")
      look.glasses = value;
    else if (key == "necklace")
      look.necklace = value;
    else if (key == "accessory")
      look.accessory = value;
    else if (key == "emotion")
      look.emotion = value;
    else if (key == "scale")
      view.scale = std::strtof(value.c_str(), nullptr);
    else if (key == "face")
      view = art::View::FaceOf(*actor, std::strtof(value.c_str(), nullptr));
    else if (key == "parts" || key == "colours") {
      const auto items = Split(value);
      // A short list leaves the remaining entries at their defaults and extra items are ignored:
      // parts=3,0,7 sets dress 3, jacket 0 and top 7, and leaves bottom and scarf at 0.
      for (std::size_t k = 0; k < 5 && k < items.size(); ++k) {
        if (key == "parts")
          look.parts[k] = std::atoi(items[k].c_str());
        else
          look.colours[k] = items[k];
      }
    } else {
      std::fprintf(stderr, "velmora-art: unknown setting %s\n", key.c_str());
      return 2;
    }
  }
  stage.Wear(*actor, look);
  return art::WritePng(art::DrawCharacter(stage, *actor, view), args[1]) ? 0 : 1;
}

// Returns 2, as an unknown actor setting does, so that callers can tell a wrong command line from
// a picture that failed, which gives 1.
int Usage() {
  std::fprintf(stderr,
               "usage: velmora-art svg IN.svg OUT.png [WIDTH HEIGHT]\n"
               "       velmora-art grid OUT.png CELL_W CELL_H COLUMNS IN.svg...\n"
               "       velmora-art actor OUT.png PREFAB [KEY=VALUE...]\n"
               "       velmora-art montage OUT.png COLUMNS IN.png...\n");
  return 2;
}

}  // namespace

// The mode word counts among the arguments in each size test below. A mode with too few arguments
// matches no branch and ends in Usage.
int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() >= 3 && args[0] == "svg") {
    auto size = art::SvgFileSize(args[1]);
    // Fractions are cut off, so a width of 24.8 becomes 24. A file with no readable size gives 0
    // by 0, which RasteriseSvg refuses unless a size on the command line replaces it.
    int w = size ? int(size->width) : 0, h = size ? int(size->height) : 0;
    // The size needs both numbers; a width alone is ignored.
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
    // atoi gives 0 for text that is no number, and at least one column keeps the divisions below
    // valid.
    const int cols = std::max(1, std::atoi(args[4].c_str()));
    const int n = int(args.size()) - 5;
    // Rounds up so that a part-filled last row gets its space: 7 pictures in 3 columns need 3
    // rows.
    const int rows = (n + cols - 1) / cols;
    art::Pixels sheet(cw * cols, ch * rows, {150, 150, 155, 255});
    const float white[4] = {1, 1, 1, 1};
    for (int i = 0; i < n; ++i) {
      const std::string& file = args[5 + std::size_t(i)];
      auto size = art::SvgFileSize(file);
      // A picture that cannot be measured leaves its cell grey, and the others keep their places
      // because the cell comes from i.
      if (!size) continue;
      // The smaller ratio fits the whole picture without distorting it. A 400 by 100 picture in a
      // 200 by 100 cell is scaled by 0.5 to 200 by 50 and centred with 25 pixels above.
      const float scale = std::min(cw / size->width, ch / size->height);
      const int w = std::max(1, int(size->width * scale)),
                h = std::max(1, int(size->height * scale));
      if (auto p = art::RasteriseSvgFile(file, w, h))
        art::DrawOver(sheet, *p, (i % cols) * cw + (cw - w) / 2, (i / cols) * ch + (ch - h) / 2,
                      white);
    }
    return art::WritePng(sheet, args[1]) ? 0 : 1;
  }
  if (args.size() >= 3 && args[0] == "actor") return DrawActor(args);
  if (args.size() >= 4 && args[0] == "montage") {
    const int cols = std::max(1, std::atoi(args[2].c_str()));
    // Unreadable files are dropped before the layout, so later tiles move up and leave no gap,
    // unlike in the grid.
    std::vector<art::Pixels> tiles;
    for (std::size_t i = 3; i < args.size(); ++i)
      if (auto p = art::ReadPng(args[i])) tiles.push_back(std::move(*p));
    if (tiles.empty()) return 1;
    // The cell takes the largest width and the largest height, perhaps from different tiles: 100
    // by 300 and 200 by 150 make cells of 200 by 300. Tiles are not scaled and sit at the top left
    // of their cells.
    int cw = 0, ch = 0;
    for (const auto& t : tiles) cw = std::max(cw, t.width), ch = std::max(ch, t.height);
    const int rows = (int(tiles.size()) + cols - 1) / cols;
    art::Pixels sheet(cw * cols, ch * rows, {236, 232, 226, 255});
    const float white[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < tiles.size(); ++i)
      art::DrawOver(sheet, tiles[i], int(i % cols) * cw, int(i / cols) * ch, white);
    return art::WritePng(sheet, args[1]) ? 0 : 1;
  }
  return Usage();
}
