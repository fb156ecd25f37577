#pragma once
// The device's clipboard: one text. Headless runs keep it in memory; a
// window front end may put the desktop's own clipboard in its place.

#include <string>

namespace engine {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string GetText() const { return text_; }
  virtual void SetText(std::string text) { text_ = std::move(text); }

 private:
  std::string text_;
};

}  // namespace engine
