/*
 * Measures SVG pictures and lists whatever in them falls outside a fixed set of elements,
 * attributes and style properties. It only reads the XML and draws nothing. SubsetProblems walks
 * the tree once, noting problems, gradient ids and the ids that paints refer to, and matches the
 * last two after the walk. It takes the size from the same SizeOf as the two size functions, so a
 * picture they cannot measure is also reported as a problem.
 */
#include "apps/art/svg_check.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <pugixml.hpp>
#include <set>

namespace art {
namespace {

// Names must match exactly, case and namespace prefix included. The transparent std::less<> allows
// a lookup by string_view without building a string.
const std::set<std::string, std::less<>> kElements = {
    "svg",  "g",        "defs",    "path",           "rect",           "circle", "ellipse",
    "line", "polyline", "polygon", "linearGradient", "radialGradient", "stop"};

// Presentation properties, usable as attributes and inside `style`.
const std::set<std::string, std::less<>> kProperties = {"fill",
                                                        "fill-opacity",
                                                        "fill-rule",
                                                        "stroke",
                                                        "stroke-width",
                                                        "stroke-opacity",
                                                        "stroke-linecap",
                                                        "stroke-linejoin",
                                                        "stroke-miterlimit",
                                                        "stroke-dasharray",
                                                        "stroke-dashoffset",
                                                        "opacity",
                                                        "stop-color",
                                                        "stop-opacity",
                                                        "display"};

// Consulted only after kProperties, so paint properties need no entry here. `style` is listed
// because it is allowed as an attribute, while its contents are checked one property at a time.
const std::set<std::string, std::less<>> kAttributes = {"xmlns",
                                                        "version",
                                                        "viewBox",
                                                        "id",
                                                        "style",
                                                        "transform",
                                                        "d",
                                                        "x",
                                                        "y",
                                                        "width",
                                                        "height",
                                                        "rx",
                                                        "ry",
                                                        "cx",
                                                        "cy",
                                                        "r",
                                                        "fx",
                                                        "fy",
                                                        "x1",
                                                        "y1",
                                                        "x2",
                                                        "y2",
                                                        "points",
                                                        "offset",
                                                        "gradientUnits",
                                                        "gradientTransform",
                                                        "spreadMethod"};

std::string Trim(std::string_view s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  // Blank input ends here, so the search from the back is sure to find a character.
  if (b == std::string_view::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

// The gradient id a paint refers to ("url(#sky)" -> "sky"), or "".
std::string PaintReference(std::string_view value) {
  // In "url(#sky)" the id starts after the 5 characters of "url(#" and ends before the bracket at
  // index 8, which leaves 3 characters. A plain colour or an unclosed bracket gives an empty
  // string, which checkPaint ignores.
  const std::string v = Trim(value);
  if (!v.starts_with("url(#")) return {};
  const auto close = v.find(')');
  return close == std::string::npos ? std::string() : v.substr(5, close - 5);
}

// The viewBox wins when it holds four numbers and a positive size: "0 0 24 32" and "0,0,24,32"
// both give 24 by 32. The separators are matched without being stored, so sscanf still counts 4. A
// missing attribute is null and is tested before the scan.
std::optional<SvgSize> SizeOf(const pugi::xml_node& svg) {
  if (std::string_view(svg.name()) != "svg") return std::nullopt;
  float x = 0, y = 0, w = 0, h = 0;
  if (const char* box = svg.attribute("viewBox").as_string(nullptr);
      box && std::sscanf(box, "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &x, &y, &w, &h) == 4 && w > 0 && h > 0)
    return SvgSize{w, h};
  // strtof stops at the first character that is not part of the number, so "24px" reads as 24, and
  // a missing attribute reads as 0 and fails the test below.
  w = std::strtof(svg.attribute("width").as_string("0"), nullptr);
  h = std::strtof(svg.attribute("height").as_string("0"), nullptr);
  if (w > 0 && h > 0) return SvgSize{w, h};
  return std::nullopt;
}

}  // namespace

// Text that is not well-formed gives no size, and so does a document whose root is something other
// than svg.
std::optional<SvgSize> SvgTextSize(std::string_view svg) {
  pugi::xml_document doc;
  if (!doc.load_buffer(svg.data(), svg.size())) return std::nullopt;
  return SizeOf(doc.document_element());
}

std::optional<SvgSize> SvgFileSize(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return SvgTextSize(text);
}

// Broken XML returns that single problem, since there is no dependable tree to walk. A missing
// size does not stop the check. The other problems follow in document order, with unmatched
// gradient references last.
std::vector<std::string> SubsetProblems(std::string_view svg) {
  std::vector<std::string> problems;
  pugi::xml_document doc;
  if (const auto parsed = doc.load_buffer(svg.data(), svg.size()); !parsed)
    return {std::string("not well-formed XML: ") + parsed.description()};
  pugi::xml_node root = doc.document_element();
  if (!SizeOf(root)) problems.push_back("the root is no <svg> with a size or viewBox");

  // Kept apart until the walk ends, because a shape may use a gradient that is defined further
  // down the file.
  std::set<std::string, std::less<>> gradients;
  std::vector<std::string> references;
  // Shared by attributes and `style`, so that a reference counts in either place. Only fill and
  // stroke can name a gradient here.
  auto checkPaint = [&](std::string_view name, std::string_view value) {
    if (name != "fill" && name != "stroke") return;
    if (std::string ref = PaintReference(value); !ref.empty()) references.push_back(ref);
  };
  // pugixml calls for_each for each node below the start, and returning true keeps the walk going.
  // The work sits in a std::function so that the lambda can reach the local lists.
  struct Walker : pugi::xml_tree_walker {
    std::function<void(pugi::xml_node)> visit;
    bool for_each(pugi::xml_node& node) override {
      visit(node);
      return true;
    }
  } walker;
  walker.visit = [&](pugi::xml_node node) {
    // Whitespace between tags is no problem; only visible text is reported, under the element that
    // holds it.
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      if (!Trim(node.value()).empty())
        problems.push_back(std::string("text inside <") + node.parent().name() + ">");
      return;
    }
    if (node.type() != pugi::node_element) return;
    const std::string_view element = node.name();
    if (!kElements.contains(element)) {
      problems.push_back("element <" + std::string(element) + "> is not drawn");
      // Skips only this element's attributes. The walk still goes into its children, so
      // <text>Hi</text> gives two problems, one for the element and one for the text inside it.
      return;
    }
    // A gradient without an id adds an empty string, which matches nothing, since empty references
    // are never stored.
    if (element == "linearGradient" || element == "radialGradient")
      gradients.insert(node.attribute("id").as_string());
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view name = a.name();
      if (kProperties.contains(name)) {
        checkPaint(name, a.value());
        continue;
      }
      if (!kAttributes.contains(name)) {
        problems.push_back("attribute " + std::string(name) + " on <" + std::string(element) +
                           "> is not drawn");
        continue;
      }
      if (name != "style") continue;
      const std::string style = a.value();
      std::size_t start = 0;
      // Cuts the style at semicolons. "fill:#fff; stroke:url(#sky)" gives fill with a plain
      // colour, then stroke, which records the reference sky. The last item needs no semicolon,
      // because the end of the string closes it.
      while (start < style.size()) {
        std::size_t end = style.find(';', start);
        if (end == std::string::npos) end = style.size();
        const std::string item = style.substr(start, end - start);
        // Moves on before any of the continues below, so that a blank or unknown item cannot hold
        // the loop in place.
        start = end + 1;
        if (Trim(item).empty()) continue;
        const auto colon = item.find(':');
        // Without a colon the whole item becomes the property name, and it is reported even if
        // that name is a known one.
        const std::string property = Trim(item.substr(0, colon));
        if (colon == std::string::npos || !kProperties.contains(property)) {
          problems.push_back("style property \"" + property + "\" is not drawn");
          continue;
        }
        checkPaint(property, item.substr(colon + 1));
      }
    }
  };
  if (root) {
    // traverse starts below the node it is called on, so the root's own name and attributes need
    // this separate visit.
    walker.visit(root);
    root.traverse(walker);
  }
  // A reference is reported each time it occurs, so two shapes using the same missing gradient
  // give two lines.
  for (const std::string& ref : references)
    if (!gradients.contains(ref)) problems.push_back("paint url(#" + ref + ") names no gradient");
  return problems;
}

}  // namespace art
