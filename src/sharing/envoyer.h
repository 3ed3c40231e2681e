#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/refs.h"
#include "platform/engine/services.h"

namespace pavo {

class _parentalGate;

/// The direct share on the main camera's object: behind the parental gate, a PNG of the
/// picture goes into the persistent data folder and an Android send intent carrying it,
/// with a subject and a text, is started from the host activity; a desktop, which has no
/// intents, hands it to its e-mail program instead, addressed to the current player when
/// the profile holds a plain address. The window manager's "envoyer" reaches it with
/// "partager".
class _envoyer : public Component {
    PAVO_COMPONENT(_envoyer)
public:
    /// Beginning of the picture's file name.
    static constexpr const char* kPrefixe = "share-";
    /// The intent's type: JPEG, as the intent has always been sent, although the file is a
    /// PNG; a receiver reads the picture itself from the stream.
    static constexpr const char* kType = "image/jpeg";

    std::string title;               ///< "send_message_title" in the language of the start
    std::string text;                ///< "send_message_text" in the language of the start
    ObjectRef menu;                  ///< "Menu", found at start
    ObjectRef fenetres;              ///< "Fenetres", found at start
    Ref<_parentalGate> parentalGate; ///< the gate of "ParentalGate", found at start
    std::string dernierFichier;      ///< the path of the last picture written; empty: none

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Takes the texts in the current language and finds its objects and the gate.
    void start() override;

    /// Starts a share: through the gate when it is closed, else `ShareAndroid`.
    void partager();
    /// The gate test: true when the gate is open; otherwise shows it over the share window
    /// with `fonctionApresOuverture` held back for this object, and false.
    bool parentaleGateTest(const std::string& fonctionApresOuverture);
    /// Through the gate when it is closed (held back as "ShareAndroid"); past it, at the end
    /// of this frame: writes the picture, starts the intent when there is an Android
    /// runtime or else offers the picture by e-mail, then `OnFinishedPostToService`.
    void ShareAndroid();
    /// Activates "Fenetres" and "Menu".
    void OnFinishedPostToService();

    /// The send intent for the picture at the absolute path `fichier`, its extras in the
    /// order Android receives them: the stream, the text, the subject.
    static Intent intentionDEnvoi(const std::string& fichier, const std::string& texte,
                                  const std::string& sujet);

private:
    void envoie(const std::string& fichier);
    /// The current profile's address when it is a plain one; empty otherwise.
    std::string adresseDuJoueur() const;
};

} // namespace pavo
