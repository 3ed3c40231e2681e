/*
 * Registers the credits component, whose two handlers are empty in its header.
 */
#include "sharing/credits_bouton_liens.h"

#include "platform/registry.h"

namespace pavo {

PAVO_REGISTER(_credits_bouton_liens);

} // namespace pavo
