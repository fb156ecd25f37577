/*
 * Loads the blog's posts from per-chapter XML resources and keeps their like, comment and
 * notification counts in one local XML file. Posts are collected in a map keyed by id, while the
 * counts are a plain list whose position is the id, so the id is what ties a post's text to its
 * state. Both halves share the preferences, which hold the story's title choices, the post dates
 * and the finished chapters. ReadXMLBlog() builds the posts first, and ReadState() then lays the
 * stored counts and dates over them. Each change to the counts loads the whole list, edits it and
 * writes it back, and loading creates the file when it is absent.
 */
#include "src/blog/blog_parser.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/core/runtime.h"
#include "engine/platform/data_folder.h"
#include "engine/platform/device_locale.h"
#include "engine/platform/resources.h"
#include "src/localization/language_manager.h"
#include "src/localization/story_text.h"
#include "src/state/general_global_variables.h"
#include "src/state/global_variables.h"
#include "src/story/story_book.h"

namespace velmora {
namespace {

// The language folder tried when the chosen language has no file for a chapter.
constexpr std::string_view kFirstLanguage = "_usa";
// Shown for a post whose "BlogDate_" preference is missing, until ReadState() finds an entry with
// a date for it.
constexpr const char* kUndatedPost = "1.1.2019";

engine::Preferences& Prefs() { return engine::Runtime::Current().prefs(); }

std::string Key(std::string_view prefix, int id) {
  return std::string(prefix) + std::to_string(id);
}

// ---- The state file ----------------------------------------------------------------------

struct Entry {
  int likes = 0;
  int comments = 0;
  int notif = 0;
  std::string date;
};

std::filesystem::path StatePath() {
  return GeneralGlobalVariables::GetDataPath() / "BlogState.xml";
}

// The starting entries for posts 0, 1 and 2, the same three ids whose "Blog_" keys GenerateState()
// fills in. LoadEntries() also falls back on them when the file cannot be read.
const std::vector<Entry>& DefaultEntries() {
  static const std::vector<Entry> kDefault = {
      {250, 200, 0, "22.4.2019"}, {177, 150, 0, "29.4.2019"}, {150, 122, 0, "4.5.2019"}};
  return kDefault;
}

bool WriteEntries(const std::vector<Entry>& entries) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = doc.append_child("Blogs");
  // The entries carry no id in the file, so the order written here is the only link to the posts
  // and must not change.
  for (const Entry& e : entries) {
    pugi::xml_node blog = root.append_child("blog");
    blog.append_child("likes").text().set(e.likes);
    blog.append_child("comments").text().set(e.comments);
    blog.append_child("notif").text().set(e.notif);
    blog.append_child("date").text().set(e.date.c_str());
  }
  if (engine::WriteXmlAtomically(StatePath(), doc)) return true;
  engine::LogError("BlogParser: the blog state could not be written to " + StatePath().string());
  return false;
}

// Why the file at `path` cannot be read ("" when it can), its entries in `out`.
std::string ReadEntries(const std::filesystem::path& path, std::vector<Entry>& out) {
  pugi::xml_document doc;
  // The conversion to bool is false for a missing file as well as for malformed XML, so both end
  // up as a fault text for the caller.
  if (const pugi::xml_parse_result parsed = doc.load_file(path.c_str()); !parsed)
    return std::string("not valid XML: ") + parsed.description();
  const pugi::xml_node root = doc.child("Blogs");
  if (!root) return "no root element \"Blogs\"";
  // Cleared only once a root is found. When a later entry is faulty, `out` holds just the entries
  // before it, so a caller must not use it unless the answer is empty.
  out.clear();
  for (pugi::xml_node blog : root.children("blog")) {
    Entry e;
    // Pairs each tag name with the field it fills, so one loop parses all three numbers and the
    // fault text can name the tag. A single bad number rejects the whole file, because dropping
    // one entry would shift every later entry to the wrong post.
    for (auto [field, value] : {std::pair{"likes", &e.likes}, std::pair{"comments", &e.comments},
                                std::pair{"notif", &e.notif}}) {
      const char* text = blog.child(field).text().get();
      const auto number = engine::ParseInteger(text);
      if (!number)
        return "entry " + std::to_string(out.size()) + " has " + field + " \"" + text + "\"";
      *value = *number;
    }
    // The date is taken as it stands, without a check: a missing element gives an empty text, not
    // a fault.
    e.date = blog.child("date").text().get();
    out.push_back(std::move(e));
  }
  return {};
}

// The entries on disk: the default file when there is none, and when the
// one there cannot be read (it is set aside first).
std::vector<Entry> LoadEntries() {
  const std::filesystem::path path = StatePath();
  // With an error code the check reports trouble without throwing.
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    engine::Log("Generisem BlogState");
    BlogParser::GenerateState();
  }
  // A file just generated is read back the same way as an old one. If it could not be written, the
  // read fails and the branch below still answers with the default entries.
  std::vector<Entry> entries;
  const std::string fault = ReadEntries(path, entries);
  if (fault.empty()) return entries;
  std::string why;
  // The damaged file must be moved before GenerateState() runs, since that writes to the same path
  // and would replace the only copy.
  const auto aside = engine::SetAsideDamaged(path, why);
  engine::LogError(
      "BlogParser: " + path.string() + " is damaged (" + fault + "); " +
      (aside ? "set aside as " + aside->filename().string() : "it could not be set aside: " + why) +
      "; the default blog state is written and used");
  BlogParser::GenerateState();
  return DefaultEntries();
}

// Today's local date with the time of day zero, as the device culture writes it.
std::string Today() {
  engine::Runtime& rt = engine::Runtime::Current();
  return engine::FormatLocalDateTime(engine::LocalMidnight(rt.Now(), rt.locale()), rt.locale());
}

// ---- The post files ------------------------------------------------------------------------

std::string PostFile(int folder, std::string_view language) {
  // Folder 2 in "_usa" gives the project name followed by "/XML/2/_usa/Blog_2"; the folder number
  // appears twice and there is no file extension.
  return GlobalVariables::projectName + "/XML/" + std::to_string(folder) + "/" +
         std::string(language) + "/Blog_" + std::to_string(folder);
}

// The title the story chose for post `id`, else its default, with the names filled in.
std::string PickTitle(const pugi::xml_node& titles, int id) {
  pugi::xml_node chosen, fallback;
  const std::string key = Key("Blog_", id);
  const bool stored = Prefs().HasKey(key);
  const int value = Prefs().GetInt(key);
  for (pugi::xml_node title : titles.children("title")) {
    // The stored choice counts from 1 and `ind` from 0: a stored 2 picks the title with ind "1". A
    // stored 0 looks for -1, which normally matches no title and leaves the default. The loop runs
    // to the end, so the last match wins.
    if (stored && engine::ParseInteger(title.attribute("ind").value()) == value - 1) chosen = title;
    if (engine::ParseInteger(title.attribute("default").value()) == 1) fallback = title;
  }
  // Falls back from the chosen title to the one marked default, then to the first. With no titles
  // at all the node is null, and pugixml reads its text as empty.
  if (!chosen) chosen = fallback ? fallback : titles.child("title");
  return StoryText::FillNames(chosen.text().get());
}

// Adds the posts of one file to `posts` (by id); answers false when there is no such file.
bool ReadFolder(int folder, std::string_view language, std::map<int, BlogData>& posts,
                int& position) {
  const std::string path = PostFile(folder, language);
  const std::optional<std::string> text = engine::Runtime::Current().resources().LoadText(path);
  if (!text) return false;
  engine::Log(path);
  pugi::xml_document doc;
  // Broken XML still answers true: the file exists, so the caller must not report it as absent or
  // read the fallback language in its place.
  if (const pugi::xml_parse_result parsed = doc.load_buffer(text->data(), text->size()); !parsed) {
    engine::LogError("BlogParser: " + path + " is not valid XML (" + parsed.description() +
                     "); its posts are left out");
    return true;
  }
  for (pugi::xml_node xml : doc.document_element().children("blog")) {
    // Advanced before the checks below, and carried from folder to folder by reference, so that a
    // skipped post still takes up a position and later ones are compared with their real place.
    const int at = position++;
    const std::optional<int> id = engine::ParseInteger(xml.attribute("id").value());
    if (!id || *id < 0) {
      engine::LogError("BlogParser: " + path + ": a post has the id \"" +
                       xml.attribute("id").value() + "\"; it is left out");
      continue;
    }
    // `posts` is shared by all folders, so an id already used in an earlier chapter counts as a
    // duplicate too. The first post read is kept.
    if (posts.contains(*id)) {
      engine::LogError("BlogParser: " + path + ": a second post has the id " + std::to_string(*id) +
                       "; it is left out");
      continue;
    }
    if (*id != at)
      engine::LogWarning("BlogParser: " + path + ": post " + std::to_string(*id) +
                         " is read as post " + std::to_string(at) +
                         "; its state and picture follow its id");
    BlogData post;
    post.num = std::to_string(*id);
    post.title = PickTitle(xml.child("titles"), *id);
    post.content = StoryText::FillNames(xml.child("content").text().get());
    // Picture names count from 1 while ids count from 0: post 0 uses "Blog_1".
    post.imageLoc = GlobalVariables::projectName + "/BlogTextures/Blog_" + std::to_string(*id + 1);
    post.dateCreated = Prefs().GetString(Key("BlogDate_", *id), kUndatedPost);
    for (pugi::xml_node comment : xml.child("comments").children("comment"))
      post.AddComment(
          {comment.attribute("author").value(), StoryText::FillNames(comment.text().get())});
    posts.emplace(*id, std::move(post));
  }
  return true;
}

}  // namespace

// ---- Posts -----------------------------------------------------------------------------------

int BlogParser::BlogChapter() {
  engine::Preferences& prefs = Prefs();
  // Without a loaded book only this stored value counts. With one, a stored 1 and a "Finished_3"
  // key give 3, even if "Finished_2" is missing.
  int furthest = prefs.GetInt("currentChapter", 0);
  // "Finished_" + n marks chapter n (counted from 1) finished: list index n is reached.
  if (const StoryBook* book = GlobalVariables::storyBook.get())
    for (int n = 1; n <= static_cast<int>(book->listChapter.size()); ++n)
      if (prefs.HasKey("Finished_" + std::to_string(n))) furthest = std::max(furthest, n);
  return furthest;
}

std::vector<BlogData> BlogParser::ReadXMLBlog() {
  // Used for the log line only; the folders read below depend on BlogChapter().
  const int chapter = Prefs().GetInt("currentChapter", 0);
  engine::Log("currentChapter: " + std::to_string(chapter));
  const int furthest = BlogChapter();
  std::map<int, BlogData> posts;
  if (furthest < 0) return {};
  const StoryBook* book = GlobalVariables::storyBook.get();
  const std::string language = LanguageManager::chosenLanguage;
  int position = 0;
  // Folders count from 1 and the reached chapter from 0, hence the + 1: a furthest index of 2
  // reads folders 1, 2 and 3. Without a book nothing ends the loop early.
  for (int n = 1; n <= furthest + 1; ++n) {
    // A chapter the book does not have, or its "coming soon" card, has no posts.
    if (book && (n > static_cast<int>(book->listChapter.size()) ||
                 book->listChapter[static_cast<std::size_t>(n - 1)].state == ChapterStatus::End))
      break;
    if (ReadFolder(n, language, posts, position)) continue;
    engine::LogError("NO FILE: " + PostFile(n, language));
    if (language != kFirstLanguage && ReadFolder(n, kFirstLanguage, posts, position))
      engine::Log("BlogParser: the posts of chapter " + std::to_string(n) + " are read in " +
                  std::string(kFirstLanguage));
  }
  std::vector<BlogData> list;
  list.reserve(posts.size());
  // The map iterates in ascending id, which gives the list its order whatever the order in the
  // files.
  for (auto& [id, post] : posts) list.push_back(std::move(post));
  return list;
}

// ---- The state file --------------------------------------------------------------------------

void BlogParser::GenerateState() {
  engine::Preferences& prefs = Prefs();
  for (int i = 0; i < 3; ++i) {
    const std::string key = Key("Blog_", i);
    // Only missing keys are set, so a title the story has already chosen survives when the state
    // file has to be generated again.
    if (!prefs.HasKey(key)) prefs.SetInt(key, i);
    engine::Log(key + ": " + std::to_string(prefs.GetInt(key)));
  }
  prefs.Save();
  WriteEntries(DefaultEntries());
}

void BlogParser::ReadState(std::vector<BlogData>& posts) {
  const std::vector<Entry> entries = LoadEntries();
  for (BlogData& post : posts) {
    const int id = post.Id();
    // A post without an entry keeps the counts and the date it came with.
    if (id < 0 || id >= static_cast<int>(entries.size())) continue;
    const Entry& e = entries[static_cast<std::size_t>(id)];
    post.likeCount = e.likes;
    post.commCount = e.comments;
    post.notifCount = e.notif;
    post.dateCreated = e.date;
  }
}

void BlogParser::AddNewState(const BlogData& post) {
  const int id = post.Id();
  if (id < 0) {
    engine::LogError("BlogParser: a post with the id \"" + post.num + "\" gets no blog state");
    return;
  }
  std::vector<Entry> entries = LoadEntries();
  // Leaving here avoids rewriting the file when there is nothing to add.
  if (id < static_cast<int>(entries.size())) return;  // it has its entry, with its counts
  // Read once, so all entries added by the padding carry the same date. For id 5 and three stored
  // entries, the loop adds entries 3, 4 and 5.
  const std::string today = Today();
  while (static_cast<int>(entries.size()) <= id) entries.push_back({0, 0, 0, today});
  WriteEntries(entries);
}

void BlogParser::UpdateBlog(int postCount) { ChangeLikes(postCount); }

void BlogParser::ChangeLikes(int postCount) {
  std::vector<Entry> entries = LoadEntries();
  const int chapter = std::max(0, BlogChapter());
  // A missing key reads as 0, so at chapter 0 no counts are raised.
  const bool newChapter = Prefs().GetInt("LastBlogEntry", 0) != chapter;
  std::mt19937& random = engine::Runtime::Current().random();
  std::uniform_int_distribution<int> likesSpread(200, 249);
  std::uniform_int_distribution<int> commentShare(10, 49);
  for (std::size_t k = 0; k < entries.size(); ++k) {
    // Each step down the list is worth 100 likes less, so lower ids draw more. With 5 posts at
    // chapter 2, entry 0 gets 700 plus 200 to 249, and entry 1 gets 600 plus the same spread.
    const int likes = (postCount - static_cast<int>(k) + chapter) * 100 + likesSpread(random);
    // Between 60 and 99 percent of the likes, cut to a whole number: 920 likes with a share of 25
    // give 920 * 0.75 = 690 comments.
    const int comments = static_cast<int>(likes * (commentShare(random) / 100.0 + 0.5));
    // Checked after the draws, so the game's shared random generator is used in the same way
    // whether or not the counts are raised.
    if (!newChapter) continue;
    // Taking the larger value also covers entries far beyond `postCount`, whose formula can turn
    // negative.
    entries[k].likes = std::max(entries[k].likes, likes);
    entries[k].comments = std::max(entries[k].comments, comments);
  }
  WriteEntries(entries);
}

}  // namespace velmora
