#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"

namespace pavo {

class _parentalGate;

/// A link button of the about window: released, it pops and then opens its address (or
/// runs an operation of the app), but only once an adult has passed the parental gate.
/// Only https addresses ever reach the device; anything else is refused with a log line.
class Bouton_url : public Component {
    PAVO_COMPONENT(Bouton_url)
public:
    /// Stands for the store page address in `url`.
    static constexpr const char* kRate = "#rate";
    /// Stands for the social page address in `url`.
    static constexpr const char* kFacebook = "#facebook";
    /// Factor of the rest size the pop grows to.
    static constexpr float kPop = 1.5f;

    std::string url;                 ///< address, "#rate", "#facebook" or an operation; scene
    bool animation_pop = true;       ///< pop before acting; scene
    bool in_app_button = false;      ///< `url` names an operation of the main camera's object
    std::string adresseDuStore;      ///< the store page, an https address; scene setting
    std::string adresseSociale;      ///< the maker's social page, an https address; scene setting
    float scale = 1;                 ///< rest size: the local scale x taken at a press
    float tweenSpeed = 0.05f;        ///< seconds of each half of the pop
    Ref<_parentalGate> parentalGate; ///< the gate of "ParentalGate", taken at start

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the parental gate.
    void start() override;
    /// The press that went down here was released: pop, then `action`.
    void onPointerUp() override;

    /// Asks the gate when it is closed; once it is open, runs the operation or opens the
    /// address. Reached after the pop or dispatched back by the gate when it is passed.
    void action();

    /// Whether `adresse` may be handed to the device: "https://" and a host, with no
    /// space or control character anywhere.
    static bool adresseAutorisee(const std::string& adresse);

private:
    void pop();
    void lanceOperation();
    void ouvreAdresse();
};

} // namespace pavo
