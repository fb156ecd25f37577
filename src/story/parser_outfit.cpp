// The saved outfit: data folder + "/Clothes.xml".
//
//   <OutfitInformation>
//     <OutfitMode>1</OutfitMode>
//     <Outfit>
//       <OutfitPart><Index>0</Index><Color>#FFFFFF</Color></OutfitPart>   x5
//     </Outfit>
//   </OutfitInformation>
//
// Five parts in slot order: dress, jacket, top, bottom, scarf. Written in
// UTF-8 without a byte-order mark, colours as "#" + six upper-case hex
// digits, always through a temporary file renamed into place.
//
// A damaged file (not XML, truncated, fewer than five parts, a value that
// does not parse) must never stop the game or undress the heroine: it is
// logged, kept beside as "Clothes.xml.damaged" (earlier copies are never
// replaced: "Clothes.xml.2.damaged", ...), and the default outfit is
// written anew and used.

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/data_folder.h"
#include "src/story/parser.h"
#include "src/story/text_values.h"

namespace velmora {
namespace {

constexpr int kParts = 5;
constexpr const char* kFileName = "Clothes.xml";

std::filesystem::path OutfitPath(const std::filesystem::path& dataFolder) {
  return dataFolder / kFileName;
}

void BuildDefault(pugi::xml_document& doc) {
  doc.reset();
  pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("OutfitInformation");
  root.append_child("OutfitMode").text().set(1);
  pugi::xml_node outfit = root.append_child("Outfit");
  for (int i = 0; i < kParts; ++i) {
    pugi::xml_node part = outfit.append_child("OutfitPart");
    part.append_child("Index").text().set(0);
    part.append_child("Color").text().set("#FFFFFF");
  }
}

bool Write(const std::filesystem::path& file, const pugi::xml_document& doc) {
  return engine::WriteXmlAtomically(file, doc);
}

// The outfit a document holds, or the reason it cannot be read.
struct Reading {
  ClothesData data;
  std::string fault;
};

// The text without the blanks an editor may leave around it (the index is
// read the same way by ParseInteger).
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

Reading Read(const pugi::xml_document& doc) {
  Reading r;
  const pugi::xml_node root = doc.child("OutfitInformation");
  if (!root) {
    r.fault = "no <OutfitInformation>";
    return r;
  }
  int parts = 0;
  for (const pugi::xml_node part : root.child("Outfit").children("OutfitPart")) {
    const auto index = ParseInteger(part.child_value("Index"));
    const auto color = ParseHtmlColor(Trimmed(part.child_value("Color")));
    if (!index || !color) {
      r.fault = "part " + std::to_string(parts) + " has a bad <Index> \"" +
                part.child_value("Index") + "\" or <Color> \"" + part.child_value("Color") + "\"";
      return r;
    }
    r.data.indexes.push_back(*index);
    r.data.colors.push_back(color->ToColor());
    ++parts;
  }
  if (parts < kParts) {
    r.fault = "only " + std::to_string(parts) + " of " + std::to_string(kParts) + " parts";
    return r;
  }
  const auto mode = ParseInteger(root.child_value("OutfitMode"));
  if (!mode) {
    r.fault = std::string("a bad <OutfitMode> \"") + root.child_value("OutfitMode") + "\"";
    return r;
  }
  r.data.outfitOption = *mode;
  return r;
}

// Moves a damaged file aside and writes the default outfit in its place.
void ReplaceDamaged(const std::filesystem::path& path, const std::string& fault,
                    pugi::xml_document& doc) {
  std::string why;
  const auto aside = engine::SetAsideDamaged(path, why);
  const std::string kept =
      aside ? "kept as " + aside->filename().string() : "it could not be kept aside: " + why;
  engine::LogError("Parser: " + path.string() + " is damaged (" + fault + "); " + kept +
                   "; the default outfit is written and used");
  BuildDefault(doc);
  Write(path, doc);
}

// The outfit document as it stands on disk: created with the default
// content when missing, replaced by it when damaged. `data` receives what
// it holds.
void LoadDocument(const std::filesystem::path& path, pugi::xml_document& doc, ClothesData& data) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    BuildDefault(doc);
    Write(path, doc);
  } else if (const pugi::xml_parse_result parsed = doc.load_file(path.c_str()); !parsed) {
    ReplaceDamaged(path, std::string("not valid XML: ") + parsed.description(), doc);
  } else if (Reading r = Read(doc); !r.fault.empty()) {
    ReplaceDamaged(path, r.fault, doc);
  } else {
    data = std::move(r.data);
    return;
  }
  data = Read(doc).data;
}

}  // namespace

void Parser::GenerateClothesState(const std::filesystem::path& dataFolder) {
  pugi::xml_document doc;
  BuildDefault(doc);
  Write(OutfitPath(dataFolder), doc);
}

ClothesData Parser::LoadClothes(const std::filesystem::path& dataFolder) {
  pugi::xml_document doc;
  ClothesData data;
  LoadDocument(OutfitPath(dataFolder), doc, data);
  return data;
}

void Parser::SaveOutfit(const std::filesystem::path& dataFolder, const ClothesData& cd) {
  const std::filesystem::path path = OutfitPath(dataFolder);
  pugi::xml_document doc;
  ClothesData stored;
  LoadDocument(path, doc, stored);
  pugi::xml_node root = doc.child("OutfitInformation");
  root.child("OutfitMode").text().set(cd.outfitOption);
  std::size_t i = 0;
  for (pugi::xml_node part : root.child("Outfit").children("OutfitPart")) {
    if (i >= cd.indexes.size() || i >= cd.colors.size()) {
      engine::LogError("Parser: SaveOutfit got " + std::to_string(i) +
                       " parts; the others keep their saved values");
      break;
    }
    part.child("Index").text().set(cd.indexes[i]);
    part.child("Color").text().set(("#" + ToHtmlStringRGB(cd.colors[i])).c_str());
    ++i;
  }
  Write(path, doc);
}

void Parser::SetOutfitOption(const std::filesystem::path& dataFolder, int option) {
  const std::filesystem::path path = OutfitPath(dataFolder);
  pugi::xml_document doc;
  ClothesData stored;
  LoadDocument(path, doc, stored);
  doc.child("OutfitInformation").child("OutfitMode").text().set(option);
  Write(path, doc);
}

}  // namespace velmora
