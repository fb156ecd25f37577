#pragma once
// The heroine's blog as the content files hold it: one BlogData per post,
// with its comments. What changes in play (likes, comments, notifications,
// the creation date) lives in the blog state file (blog_state.h); which
// posts are unlocked and which title the story chose, in the preference
// keys "Blog_" + post id.
//
// Post files: project + "/XML/" + n + "/" + language + "/Blog_" + n, one per
// chapter folder n:
//
//   <blogs>
//     <blog id="3">
//       <titles>
//         <title ind="0" default="1">Title the story has not chosen</title>
//         <title ind="1">Title for the value 2 of "Blog_3"</title>
//       </titles>
//       <content>The whole text.</content>
//       <comments><comment author="Nadia">One comment.</comment></comments>
//     </blog>
//   </blogs>
//
// Ids number the posts from 0 across all folders. "****" and "++++" stand
// for the heroine's and the dog's names.

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

struct Comment {
  std::string commenter;  // the comment's `author`, "" when it names none
  std::string commentContent;
};

struct BlogData {
  std::string num;  // the post's id, as the file writes it
  std::string title;
  std::string imageLoc;  // project + "/BlogTextures/Blog_" + (id + 1)
  std::string dateCreated;
  std::string content;  // the whole text
  std::int32_t notifCount = 0;
  std::int32_t likeCount = 0;
  std::int32_t commCount = 0;
  std::vector<Comment> comments;

  void AddComment(Comment cm) { comments.push_back(std::move(cm)); }
  // `num` as an integer (the files' ids are checked when read).
  int Id() const;
};

// The list entry's excerpt of a post's text: its first kExcerptCharacters
// characters (never half of one) and "...", or the whole text when it is no
// longer than that.
inline constexpr std::size_t kExcerptCharacters = 50;
std::string Excerpt(const std::string& content);

// The date shown for a post: its stored date without the time of day
// (stored dates carry "12:00:00 AM" or none at all).
std::string ShownDate(const std::string& date);

}  // namespace velmora
