/*
 * Switches one object off while this component is enabled and on again once it is disabled.
 */
#include "src/actors/special_pants.h"

namespace velmora {

void SpecialPants::OnEnable() {
  if (noge) noge->SetActive(false);
}

void SpecialPants::OnDisable() {
  if (noge) noge->SetActive(true);
}

}  // namespace velmora
