/*
 * Gives each share outcome its own name as text, and reads a value outside the enumeration as
 * NotDetermined.
 */
#include "platform/services.h"

namespace pavo {

const char* shareOutcomeName(ShareOutcome outcome) {
    switch (outcome) {
    case ShareOutcome::NotDetermined:
        return "NotDetermined";
    case ShareOutcome::Shared:
        return "Shared";
    case ShareOutcome::NotShared:
        return "NotShared";
    }
    return "NotDetermined";
}

} // namespace pavo
