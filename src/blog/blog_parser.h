#pragma once
// BlogParser: the blog's readers and its state file — the Parser's blog
// steps, kept with the blog because they work on the game's own state (the
// preferences, the chosen language, the data folder), which the story
// readers of src/story/parser.h are handed instead.
//
// The state file (data folder + "/BlogState.xml"): element k of the root
// "Blogs" is post k's entry, its children `likes`, `comments`, `notif`
// (integers) and `date` (text). It is rewritten whole, atomically, after
// every change; a file that cannot be read is set aside as ".damaged" with
// a log line and the default file is written in its place. Counts only
// ever rise: a replay of an earlier chapter, or a chapter's fresh draw
// below the shown count, never takes likes or comments away.

#include <vector>

#include "src/blog/blog_data.h"

namespace velmora {

class BlogParser {
 public:
  // ---- Posts -------------------------------------------------------------------------
  // The posts of every chapter folder from 1 to BlogChapter() + 1, in the
  // chosen language ("_usa" where a folder has no file in it), titles,
  // texts and comments with the player's names filled in, in id order.
  static std::vector<BlogData> ReadXMLBlog();
  // The furthest chapter (list index) the player has reached: the stored
  // "currentChapter" (0 when absent) or the chapter after the last finished
  // one, whichever is later.
  static int BlogChapter();

  // ---- The state file -------------------------------------------------------------------
  // Unlocks the first three posts where the story has not ("Blog_" + i = i
  // for i = 0, 1, 2, only where the key is missing), then writes the
  // default blog state file.
  static void GenerateState();
  // Applies the blog state file to `posts`: entry k to the post with id k.
  static void ReadState(std::vector<BlogData>& posts);
  // Gives `post` its entry in the blog state file (zero counts, today's
  // date), padding the file with zero entries up to it; an entry it
  // already has is kept.
  static void AddNewState(const BlogData& post);
  // ChangeLikes(postCount).
  static void UpdateBlog(int postCount);
  // Draws new like and comment counts for every entry and, once per
  // chapter reached ("LastBlogEntry"), raises the stored counts to them.
  static void ChangeLikes(int postCount);
};

}  // namespace velmora
