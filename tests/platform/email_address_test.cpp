// Which addresses may be handed to a composer as they are.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/email_address.h"

namespace pavo {
namespace {

TEST(EmailAddress, OnlyPlainAddressesPass) {
    struct Case {
        std::string address;
        bool plain;
    };
    const Case cases[] = {
        {"lea@exemple.fr", true},
        {"Lea.Martin+dessins@mail.exemple.co.uk", true},
        {"j_p-2@a-b.org", true},
        {"", false},
        {"lea", false},
        {"lea@exemple", false},     // one label
        {"lea@exemple.f", false},   // a one-letter end
        {"lea@exemple.fr1", false}, // a digit in the end
        {"lea@@exemple.fr", false},
        {"lea@exemple@autre.fr", false},
        {".lea@exemple.fr", false},
        {"lea.@exemple.fr", false},
        {"le..a@exemple.fr", false},
        {"-lea@exemple.fr", false},       // read as an option
        {"--attach=x@exemple.fr", false}, // read as an option
        {"lea@-exemple.fr", false},
        {"lea@exemple-.fr", false},
        {"lea@exemple..fr", false},
        {"lea@.exemple.fr", false},
        {"lea@exemple.fr.", false},
        {"lea@exemple.fr?cc=x@y.fr", false}, // a header in a mailto link
        {"lea@exemple.fr&body=x", false},
        {"le%40a@exemple.fr", false},
        {"lea#x@exemple.fr", false},
        {"\"lea martin\"@exemple.fr", false},
        {"lea martin@exemple.fr", false},
        {"lea@exemple.fr\n", false},
        {"léa@exemple.fr", false},
        {"lea@exémple.fr", false},
        {"mailto:lea@exemple.fr", false},
        {std::string(250, 'a') + "@b.fr", false}, // past 254 bytes
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlainEmailAddress(c.address), c.plain) << "'" << c.address << "'";
    EXPECT_TRUE(isPlainEmailAddress(std::string(64, 'a') + "@" + std::string(63, 'b') + ".fr"));
    EXPECT_FALSE(isPlainEmailAddress("a@" + std::string(64, 'b') + ".fr")) << "a label of 64";
}

} // namespace
} // namespace pavo
