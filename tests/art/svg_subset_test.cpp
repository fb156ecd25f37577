// Every shipped SVG parses, keeps to the subset the game's rasteriser draws
// and draws something at its own size; the subset check refuses what the
// rasteriser would drop.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "apps/art/picture.h"
#include "apps/art/svg_check.h"
#include "tests/support/test_runtime.h"

namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory order is unspecified, so the paths are sorted to report failures in the same order on
// each run. The extension match is case-sensitive: "a.SVG" is not collected. A missing content
// folder throws.
std::vector<std::filesystem::path> ShippedSvgs() {
  std::vector<std::filesystem::path> out;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(testing_support::ShippedContentRoot()))
    if (e.is_regular_file() && e.path().extension() == ".svg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SvgSubset, RefusesWhatTheRasteriserDropsAndAcceptsTheRest) {
  const std::string head = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>";
  struct Case {
    const char* body;
    bool ok;
  };
  // The refused bodies cover elements, attributes and declarations inside `style`. The last one is
  // refused for its target, not its form: the accepted case also fills with a url, but defines the
  // gradient it points to.
  const Case cases[] = {
      {"<defs><linearGradient id='a'><stop offset='0' stop-color='#fff'/></linearGradient></defs>"
       "<g transform='translate(1,1)' opacity='0.5'><path d='M0,0 L5,5Z' fill='url(#a)'/>"
       "<rect width='2' height='2' style='fill:#f00;stroke:none'/><circle r='1'/>"
       "<ellipse rx='1' ry='2'/><polygon points='0,0 1,1 0,1'/></g>",
       true},
      {"<clipPath id='c'><rect width='5' height='5'/></clipPath>", false},
      {"<rect width='5' height='5' clip-path='url(#c)'/>", false},
      {"<mask id='m'/>", false},
      {"<use href='#a'/>", false},
      {"<text x='1' y='1'>Hi</text>", false},
      {"<image href='a.png' width='5' height='5'/>", false},
      {"<rect width='5' height='5' filter='url(#f)'/>", false},
      {"<rect width='5' height='5' style='fill:red;mask:url(#m)'/>", false},
      {"<rect width='5' height='5' fill='url(#missing)'/>", false},
  };
  // `head` supplies the namespace and a 10 x 10 view box, so a refusal comes from the body and not
  // from a missing size.
  for (const Case& c : cases)
    EXPECT_EQ(art::SubsetProblems(head + c.body + "</svg>").empty(), c.ok) << c.body;
  EXPECT_FALSE(art::SubsetProblems("<svg><rect").empty()) << "not well-formed";
  EXPECT_FALSE(art::SubsetProblems("<svg xmlns='http://www.w3.org/2000/svg'/>").empty())
      << "no size";
}

TEST(SvgSubset, EveryShippedSvgKeepsToTheSubsetAndDrawsAtItsSize) {
  const auto files = ShippedSvgs();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const std::string text = Read(file);
    for (const std::string& problem : art::SubsetProblems(text))
      ADD_FAILURE() << file.string() << ": " << problem;
    const auto size = art::SvgTextSize(text);
    // Stops the whole test, as the size is dereferenced next; the subset problems above are only
    // recorded.
    ASSERT_TRUE(size) << file;
    // Adding 0.5 before the cast rounds to the nearest pixel: 99.6 becomes 100, where the cast
    // alone would give 99.
    auto pixels = art::RasteriseSvg(text, int(size->width + 0.5f), int(size->height + 0.5f));
    ASSERT_TRUE(pixels) << file;
    EXPECT_GT(pixels->CountOpaque(), 0) << file << " draws nothing";
  }
}

}  // namespace
