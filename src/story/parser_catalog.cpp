// The appearance catalog reader ("Velmora/XML/EditorCharacter").
//
// A faulty catalog entry (a missing attribute, a channel that is no
// integer, an id already in its table) is logged with the file, the line
// and the entry, and skipped; the rest of the catalog is still read, so one
// slip does not leave the heroine without skin or hair. A hex colour that
// does not parse turns the entry black.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/resources.h"
#include "src/story/parser.h"
#include "src/story/text_values.h"

namespace velmora {
namespace {

// Where a fault is reported: the file being read and its text (for line
// numbers). The builders called on their own report without a file.
class Faults {
 public:
  // With no text to count in, messages made through this form carry no file name and no line
  // number.
  Faults() = default;
  // The text is borrowed, not copied, so it must outlive this object and stay unchanged while
  // faults are reported.
  Faults(std::string file, const std::string* text) : file_(std::move(file)), text_(text) {}

  void Error(std::string_view detail, const pugi::xml_node& node) const {
    engine::LogError(Format(detail, node));
  }

 private:
  std::string Format(std::string_view detail, const pugi::xml_node& node) const {
    std::string message = "Parser: ";
    if (!file_.empty()) message.append(file_).append(": ");
    message.append(detail);
    if (node) {
      message.append(" (<").append(node.name());
      if (const pugi::xml_attribute id = node.attribute("id"))
        message.append(" id=\"").append(id.value()).append("\"");
      message.append(">");
      // The offset is negative when the node has no known position in a parsed buffer; LineOf
      // casts it to an unsigned type, so it must not get there.
      if (text_ && node.offset_debug() >= 0)
        message.append(" at line ").append(std::to_string(LineOf(node)));
      message.append(")");
    }
    return message;
  }

  // Found among the line starts, which are listed in one pass over the
  // text at the first fault: a file with many faults costs no more.
  int LineOf(const pugi::xml_node& node) const {
    // An empty list means it has not been built yet, since building it always stores at least the
    // 0 of the first line.
    if (lineStarts_.empty()) {
      lineStarts_.push_back(0);
      for (std::size_t i = text_->find('\n'); i != std::string::npos; i = text_->find('\n', i + 1))
        lineStarts_.push_back(i + 1);
    }
    const auto offset = static_cast<std::size_t>(node.offset_debug());
    return static_cast<int>(std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset) -
                            lineStarts_.begin());
  }

  std::string file_;
  const std::string* text_ = nullptr;
  // Mutable because the list is filled on demand from const reporting methods.
  mutable std::vector<std::size_t> lineStarts_;
};

// Answers null only when the attribute is absent; one that is present but empty passes as an empty
// string. The pointer leads into the parsed document, so it must be copied before the document
// goes away.
const char* Require(const pugi::xml_node& node, const char* name, const Faults& faults) {
  const pugi::xml_attribute attribute = node.attribute(name);
  if (!attribute) {
    faults.Error(std::string("missing attribute \"") + name + "\"", node);
    return nullptr;
  }
  return attribute.value();
}

// Either failure logs exactly one line: Require reports an absent attribute, and this function
// reports one that does not parse.
std::optional<int> RequireInt(const pugi::xml_node& node, const char* name, const Faults& faults) {
  const char* value = Require(node, name, faults);
  if (!value) return std::nullopt;
  auto number = ParseInteger(value);
  if (!number)
    faults.Error(std::string("attribute \"") + name + "\" is no integer: \"" + value + "\"", node);
  return number;
}

// A channel 0..255; a value outside is clamped after an error line.
std::optional<int> RequireChannel(const pugi::xml_node& node, const char* name,
                                  const Faults& faults) {
  auto value = RequireInt(node, name, faults);
  if (value && (*value < 0 || *value > 255)) {
    faults.Error(std::string("channel \"") + name + "\" outside 0..255: " + std::to_string(*value),
                 node);
    // The entry survives with the nearest valid value: 300 becomes 255 and -5 becomes 0. Only a
    // missing or unparsable channel leaves the result empty.
    value = std::clamp(*value, 0, 255);
  }
  return value;
}

// ---- Checked builders: nothing when the entry must be skipped ----------------

std::optional<MyColor> BuildColor(const pugi::xml_node& node, const Faults& faults) {
  const char* id = Require(node, "id", faults);
  if (!id) return std::nullopt;
  MyColor color;
  // The presence of "red" alone picks the form: the entry then needs "green" and "blue" too, and a
  // "color" attribute beside them is ignored.
  if (node.attribute("red")) {
    // All three channels are read before the test, so an entry with several bad channels gets a
    // log line for each in one run.
    const auto r = RequireChannel(node, "red", faults);
    const auto g = RequireChannel(node, "green", faults);
    const auto b = RequireChannel(node, "blue", faults);
    if (!r || !g || !b) return std::nullopt;
    color = MyColor(id, *r, *g, *b);
  } else if (const pugi::xml_attribute hex = node.attribute("color")) {
    // The catalog writes the digits without the leading "#" that is put in front here: "FF8000" is
    // parsed as "#FF8000" and gives 255, 128, 0.
    const auto parsed = ParseHtmlColor(std::string("#") + hex.value());
    if (!parsed)
      faults.Error(
          std::string("colour \"") + hex.value() + "\" is no hex colour; the entry is black", node);
    // An unparsable colour still yields a record, so its id stays available. Only red, green and
    // blue are passed on; the fourth value is not used.
    const HtmlColor channels = parsed.value_or(HtmlColor{0, 0, 0, 255});
    color = MyColor(id, channels.r, channels.g, channels.b);
  } else {
    faults.Error("missing attribute \"red\" or \"color\"", node);
    return std::nullopt;
  }
  // Optional in both forms; without it the record keeps the shader it was constructed with.
  if (const pugi::xml_attribute shader = node.attribute("shader"))
    color.shader = std::string(shader.value());
  return color;
}

std::optional<HairType> BuildHair(const pugi::xml_node& node, const Faults& faults) {
  const char* id = Require(node, "id", faults);
  const char* back = Require(node, "back", faults);
  const char* front = Require(node, "front", faults);
  const char* side = Require(node, "side", faults);
  const char* headWear = Require(node, "headWear", faults);
  // Tested only after all five reads, so that every missing attribute is logged, not just the
  // first.
  if (!id || !back || !front || !side || !headWear) return std::nullopt;
  HairType hair;
  hair.idHairType = id;
  hair.back = back;
  hair.front = front;
  hair.side = side;
  hair.headWear = headWear;
  return hair;
}

// Entries of the form <x id="" name=""/>.
template <class Record>
std::optional<Record> BuildNamed(const pugi::xml_node& node, const Faults& faults,
                                 Record (*make)(std::string id, std::string name)) {
  const char* id = Require(node, "id", faults);
  const char* name = Require(node, "name", faults);
  if (!id || !name) return std::nullopt;
  return make(id, name);
}

// This and the two functions below are plain functions because BuildNamed takes a function pointer
// and deduces the record type from it.
ClothesType MakeClothes(std::string id, std::string name) {
  return ClothesType{std::move(id), std::move(name)};
}
EarringType MakeEarring(std::string id, std::string name) {
  return EarringType(std::move(id), std::move(name));
}
HairAccessories MakeAccessories(std::string id, std::string name) {
  return HairAccessories{std::move(id), std::move(name)};
}

// ---- The catalog's sections, in reading order -----------------------------------

using EntryReader = std::function<void(StoryBook&, const pugi::xml_node&, const Faults&)>;

// One row of the reading table: the element name of a block under the root, the element name of
// the entries inside it, and the function that stores one entry in the book.
struct Section {
  const char* section;
  const char* entry;
  EntryReader read;
};

void Repeated(const pugi::xml_node& node, const Faults& faults) {
  faults.Error("repeated id; the entry is skipped", node);
}

// Makes a reader for any colour table whose add method answers false when it refuses the record.
EntryReader ColorInto(bool (StoryBook::*add)(const MyColor&)) {
  // The member pointer is captured by value because the reader outlives this call, for instance in
  // the static table below.
  return [add](StoryBook& book, const pugi::xml_node& node, const Faults& faults) {
    if (auto color = BuildColor(node, faults); color && !(book.*add)(*color))
      Repeated(node, faults);
  };
}

// Built once, on the first call, and shared by later reads. A new kind of entry needs only a row
// here.
const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = {
      {"colorHair", "color",
       [](StoryBook& book, const pugi::xml_node& node, const Faults& faults) {
         auto color = BuildColor(node, faults);
         // BuildColor has already logged the reason, so nothing more is reported.
         if (!color) return;
         // Two records: the second hair colour keeps its own copy.
         if (!book.AddHairColor(*color) || !book.AddHairColor2(*color)) Repeated(node, faults);
       }},
      {"colorSkin", "color", ColorInto(&StoryBook::AddSkinColor)},
      {"colorClothes", "color", ColorInto(&StoryBook::AddClothesColor)},
      {"colorEye", "color", ColorInto(&StoryBook::AddEyeColor)},
      {"colorLips", "color", ColorInto(&StoryBook::AddLipsColor)},
      {"hairType", "hair",
       [](StoryBook& book, const pugi::xml_node& node, const Faults& faults) {
         // The first half of the condition keeps a failed build, already logged, from being
         // reported as a repeated id as well.
         if (auto hair = BuildHair(node, faults); hair && !book.AddHairType(*hair))
           Repeated(node, faults);
       }},
      {"clothesType", "clothes",
       [](StoryBook& book, const pugi::xml_node& node, const Faults& faults) {
         if (auto c = BuildNamed(node, faults, &MakeClothes); c && !book.AddClothesType(*c))
           Repeated(node, faults);
       }},
      {"earringsType", "earrings",
       [](StoryBook& book, const pugi::xml_node& node, const Faults& faults) {
         if (auto e = BuildNamed(node, faults, &MakeEarring); e && !book.AddEarringType(*e))
           Repeated(node, faults);
       }},
      {"hairAccessories", "accessories",
       [](StoryBook& book, const pugi::xml_node& node, const Faults& faults) {
         if (auto a = BuildNamed(node, faults, &MakeAccessories); a && !book.AddHairAccessories(*a))
           Repeated(node, faults);
       }},
  };
  return sections;
}

// The parsed asset at `path`, or an empty document after an error line.
struct LoadedXml {
  std::string text;
  pugi::xml_document doc;
  bool ok = false;
};

void LoadXml(const StorySource& source, const std::string& path, LoadedXml& out) {
  // Absent resources take the same path as an absent file and give the same error line.
  auto text = source.resources ? source.resources->LoadText(path) : std::nullopt;
  if (!text) {
    engine::LogError("Parser: " + path + ": the file is missing");
    return;
  }
  out.text = std::move(*text);
  // The parser works on its own copy of the buffer, so the kept text retains the line breaks that
  // LineOf counts.
  const pugi::xml_parse_result parsed = out.doc.load_buffer(out.text.data(), out.text.size());
  if (!parsed) {
    engine::LogError("Parser: " + path + ": not valid XML: " + parsed.description() +
                     " at offset " + std::to_string(parsed.offset));
    return;
  }
  // Set last, so each early return above leaves it false and the callers stop without touching the
  // book.
  out.ok = true;
}

std::string CatalogPath(const StorySource& source) {
  return source.projectName + "/XML/EditorCharacter";
}

}  // namespace

// ---- Catalog ----------------------------------------------------------------------------

void Parser::ReadEditorCharacter(StoryBook& book, const StorySource& source) {
  // Entries are stored in the order of the table, not of the file: for each row all matching
  // blocks under the root are read, even when a section occurs more than once. Elements the table
  // does not name are passed over silently.
  const std::string path = CatalogPath(source);
  LoadedXml xml;
  LoadXml(source, path, xml);
  if (!xml.ok) return;
  // Borrows the text held by the object declared above it, which is therefore destroyed after it.
  const Faults faults(path, &xml.text);
  const pugi::xml_node root = xml.doc.document_element();
  for (const Section& section : Sections())
    for (const pugi::xml_node block : root.children(section.section))
      for (const pugi::xml_node entry : block.children(section.entry))
        section.read(book, entry, faults);
}

// Reads the clothes colours alone, from the first such block only. Colours are added to those
// already in the book; a refused one is logged as repeated.
void Parser::LoadClothesColors(StoryBook& book, const StorySource& source) {
  const std::string path = CatalogPath(source);
  LoadedXml xml;
  LoadXml(source, path, xml);
  if (!xml.ok) return;
  const Faults faults(path, &xml.text);
  const EntryReader read = ColorInto(&StoryBook::AddClothesColor);
  for (const pugi::xml_node entry :
       xml.doc.document_element().child("colorClothes").children("color"))
    read(book, entry, faults);
}

// A failed build gives a default record, so the caller learns of the fault only from the log,
// where it appears without file or line. The builders below work the same way.
MyColor Parser::GetMyColor(const pugi::xml_node& xmlColor) {
  return BuildColor(xmlColor, Faults()).value_or(MyColor());
}

HairType Parser::GetHairType(const pugi::xml_node& xmlHair) {
  return BuildHair(xmlHair, Faults()).value_or(HairType());
}

ClothesType Parser::GetClothesType(const pugi::xml_node& xmlClothes) {
  return BuildNamed(xmlClothes, Faults(), &MakeClothes).value_or(ClothesType());
}

EarringType Parser::GetEarringType(const pugi::xml_node& xmlEarrings) {
  // The fallback here is spelled out: a record with the id "0" and no name.
  return BuildNamed(xmlEarrings, Faults(), &MakeEarring).value_or(EarringType("0", ""));
}

HairAccessories Parser::GetHairAccessories(const pugi::xml_node& xmlAccessories) {
  return BuildNamed(xmlAccessories, Faults(), &MakeAccessories).value_or(HairAccessories());
}

}  // namespace velmora
