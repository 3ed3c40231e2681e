#pragma once

#include "platform/component.h"
#include "platform/handle.h"

namespace pavo {

class Scene;

/// The translation manager: one instance, found in the scene or made from its template on
/// first use. It holds the current language's table of texts.
class TradManager : public Component {
    PAVO_COMPONENT(TradManager)
public:
    /// The instance in use, found by the object name "TradManager" or, when the scene has
    /// none, made from the template "Traductions/TradManager" and given that name; null
    /// when neither exists.
    static TradManager* GetInstance(Scene& scene);

private:
    static inline Ref<TradManager> Instance;
};

} // namespace pavo
