#pragma once

#include <memory>
#include <string>

#include "composition/dessin_de_forme.h"
#include "platform/engine/component.h"
#include "platform/engine/math.h"

namespace pavo {

class Texture;
class SpriteSheet;
class _formeDessin;
class ValeursOrientation;
struct FormeXML;

/// The drawing manager of one shape: builds the shape's recognition key from its kind,
/// its turn relative to the screen and its place relative to the horizon, and a short
/// wait later dresses the shape with the dictionary entry of that key (image animated as a
/// sprite sheet, pop, bonus drawings, sound). Lives on the shape object, beside `_forme`.
class _formeDessinManager : public DessinDeForme {
    PAVO_COMPONENT(_formeDessinManager)

public:
    /// Wait added to every scheduled display, seconds.
    static constexpr float kAttenteAffichage = 0.4f;
    /// The depths of the view's edges along the screen's up lie this far either side of 1.
    static constexpr float kDemiProfondeur = 5;

    const OpTable& operations() const override;
    void fields(FieldVisitor& f) override;
    /// Finds the drawing object with its components, the orientation manager and the
    /// empty image.
    void awake() override;
    /// Each frame: shows the pending display once the clock is strictly past its due time.
    void update() override;
    /// While it waits to show the drawing after a tap.
    bool needsFrames() const override { return timeClique > 0; }

    void chercheEtAfficheDessin(const std::string& forme, const std::string& couleur, int rotation,
                                bool tourne, bool apercu, float delay) override;
    /// Shows at once, silent and still, the drawing of a shape of kind `forme` at its own
    /// quarter turn `rotation` lying at `place` on a sheet whose horizon passes through
    /// `horizon` (both in the sheet's frame), the sheet read upright as it is laid out: the
    /// drawing that shape made there. For a shape on an album card: it stands upright on
    /// the card, whichever way the card is turned.
    void afficheDessinDApercu(const std::string& forme, int rotation, Vec2 place, Vec2 horizon);
    /// Looks key `nom` up and shows its drawing now; `comboNumero` -1 is the entry's own
    /// image (the only value used). A key without an entry leaves the shape bare.
    void afficheDessin(const std::string& nom, int comboNumero, bool apercu);
    void annuleAffichage() override;
    void effaceDessin(bool deplacement) override;
    /// Puts the empty image on the drawing object.
    void effaceDessinPrincipal();

    /// The drawing object, a child of the shape; found among the shape's children when the
    /// setting does not name one of them.
    ObjectRef dessin;
    Ref<_formeDessin> formeDessin;
    Ref<SpriteSheet> spriteSheet;
    /// The orientation manager on the main camera's object; empty when the scene has none.
    Ref<ValeursOrientation> orientationEcran;
    /// "Divers_png/vide", shown while the shape has no drawing.
    std::shared_ptr<Texture> textureVide;
    /// The entry found by the last display, or null; valid while the dictionary is loaded.
    const FormeXML* table = nullptr;
    /// The last recognition key built.
    std::string nom;
    /// "Haut" (above the horizon) or "Bas" (on or below it).
    std::string pos = "Bas";
    /// The last key's drawing is shown flipped left to right.
    bool symetrieHorizontal = false;
    /// The orientation number when the last key was built.
    int rotationEcran = 0;
    /// Wait of the pending display, seconds.
    float timeAvantAffichage = 0;
    /// Clock time (seconds) at which the pending display was scheduled; -1 when none is.
    double timeClique = -1;
    /// Scale from which the shape pops back when its drawing shows.
    float scaleEffetAffichage = 1.2f;
    /// The drawing image last named aloud and in a caption for this shape.
    std::string pngNomme;
    /// The next drawing shown is taken as named already: a picture put back on the sheet
    /// (reopened, or kept from the last time) was named when it was made.
    bool dejaNomme = false;
    /// The shape lies on an album card: its drawing is turned within the card, not the screen.
    bool dansUnApercu = false;

private:
    /// Names a drawing new to this shape: its caption, and its voice `apres` seconds on,
    /// once its own sound has played.
    void nommeLeDessin(const std::string& png, float apres);
    void trouveLesLiens();
    void situeParRapportALHorizon();
    void orienteLeDessin();
    void creerLesDessinsBonus();
    void demarreLAnimation(bool apercu);
    int orientationActuelle() const;
    /// Turns `o`, a child of the shape, upright: on the screen, or on the album card.
    void redresse(SceneObject& o, float tourSurLEcran) const;
};

} // namespace pavo
