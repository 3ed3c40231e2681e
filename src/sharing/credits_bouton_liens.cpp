/*
 * Registers the credits component; its empty handlers are defined inline in the header.
 */
#include "sharing/credits_bouton_liens.h"

#include "platform/engine/registry.h"

namespace pavo {

PAVO_REGISTER(_credits_bouton_liens);

} // namespace pavo
