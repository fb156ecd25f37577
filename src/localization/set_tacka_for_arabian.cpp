// GlobalVariables::SetTackaForArabian: the preparation of right-to-left story
// lines and answers before they are shaped. It lives with the shaper it
// prepares for.

#include "src/state/global_variables.h"

namespace velmora {

void GlobalVariables::SetTackaForArabian(std::string& resultStr) {
  // Leading full stops and exclamation marks would end up at the wrong end
  // once the line is reversed: up to three move to the end, as full stops.
  for (int round = 0; round < 3 && !resultStr.empty(); ++round) {
    if (resultStr.front() != '.' && resultStr.front() != '!') break;
    resultStr.erase(0, 1);
    resultStr += '.';
  }
}

}  // namespace velmora
